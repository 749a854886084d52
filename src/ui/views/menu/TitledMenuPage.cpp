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
    : QWidget(parent), m_titleLabel(new QLabel), m_separator(new QFrame), m_list(new MySolvaneList)
{
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 8, 24, 24);
    layout->setSpacing(14);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(titleKey));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedSize(LIST_WIDTH, 1);
    StyleSheet::setStyleName(m_separator, QStringLiteral("menuSeparator"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setFixedWidth(LIST_WIDTH);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_separator, 0, Qt::AlignHCenter);
    layout->addWidget(m_list, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

void TitledMenuPage::fitListTo(int rows)
{
    m_list->setFixedHeight(rows * ItemRenderer::ROW_HEIGHT + LIST_FRAME);
}
