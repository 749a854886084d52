/*
 * Lays out a feature's menu page: title on top, list below, spare height at the bottom. The
 * shorter constructor forwards to the one that takes a layout, which picks margins, spacing, list
 * width and separator. The page does not fill the list; its owner does so through list() and may
 * then call fitListTo() with the number of rows.
 */
#include "TitledMenuPage.h"

#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int LIST_WIDTH = 560;
constexpr int LIST_FRAME = 2;
} // namespace

TitledMenuPage::TitledMenuPage(const QString &objectName, const QString &titleKey, QWidget *parent)
    : TitledMenuPage(Layout::Centred, objectName, titleKey, parent)
{
}

TitledMenuPage::TitledMenuPage(Layout layout, const QString &objectName, const QString &titleKey,
                               QWidget *parent)
    : QWidget(parent), m_titleLabel(new QLabel), m_list(new MySolvaneList)
{
    setObjectName(objectName);
    auto *box = new QVBoxLayout(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // Plain text keeps characters such as < in a title from being read as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    // Without a key the screen sets the title itself.
    if (!titleKey.isEmpty())
        m_titleLabel->setText(Texts::content(titleKey));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_list->setObjectName(QStringLiteral("list"));
    // The label and the list are created without a parent; adding them to the box makes the page
    // their owner.
    box->addWidget(m_titleLabel);
    if (layout == Layout::FullWidth) {
        box->setContentsMargins(0, 4, 0, 12);
        box->setSpacing(12);
        m_list->setShowHighlight(true);
        box->addWidget(m_list);
    } else {
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_list->setFixedWidth(LIST_WIDTH);
        if (layout == Layout::Centred) {
            box->setContentsMargins(24, 8, 24, 24);
            box->setSpacing(14);
            auto *separator = new QFrame;
            separator->setObjectName(QStringLiteral("separator"));
            // As wide as the list and centred like it, so their edges line up.
            separator->setFixedSize(LIST_WIDTH, 1);
            StyleSheet::setStyleName(separator, QStringLiteral("menuSeparator"));
            box->addWidget(separator, 0, Qt::AlignHCenter);
        } else {
            box->setContentsMargins(12, 4, 12, 24);
            box->setSpacing(16);
        }
        box->addWidget(m_list, 0, Qt::AlignHCenter);
    }
    // Takes the leftover height, so the title and the list stay at the top.
    box->addStretch(1);
}

void TitledMenuPage::fitListTo(int rows)
{
    // The frame is added once, not per row: 3 rows give 3 * ROW_HEIGHT + 2, and 0 rows leave 2.
    m_list->setFixedHeight(rows * ItemRenderer::ROW_HEIGHT + LIST_FRAME);
}
