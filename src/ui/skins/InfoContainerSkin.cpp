/*
 * Builds a framed panel from top to bottom: a title, a body that takes the spare height, and a bar
 * with two arrow buttons around a page count. The constructor creates and owns the parts, and
 * callers fill in title and body through the accessors. showPage alone decides which page controls
 * are visible and enabled; it does not change the title or body.
 */
#include "InfoContainerSkin.h"

#include "StyleSheet.h"
#include "components/ArtButton.h"
#include "components/TouchScrolling.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Builds the art names from one stem: "previous" gives "info_previous", "info_previous_down" and
// "info_previous_disabled". There is no entry for hovering.
QHash<QString, QString> arrowArt(const QString &direction)
{
    const QString base = QStringLiteral("info_") + direction;
    return {{QStringLiteral("up"), base},
            {QStringLiteral("down"), base + QStringLiteral("_down")},
            {QStringLiteral("disabled"), base + QStringLiteral("_disabled")}};
}

} // namespace

InfoContainerSkin::InfoContainerSkin(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("infoContainerSkin"));
    StyleSheet::setStyleName(this, QStringLiteral("popupFrame"));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 170));
    // The widget takes ownership of the effect, and setting another one later would delete this
    // one.
    setGraphicsEffect(shadow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 14);
    layout->setSpacing(10);

    m_titleDisplay = new QLabel(this);
    m_titleDisplay->setObjectName(QStringLiteral("titleDisplay"));
    StyleSheet::setStyleName(m_titleDisplay, QStringLiteral("infoTitle"));
    m_titleDisplay->setTextFormat(Qt::PlainText);
    m_titleDisplay->setWordWrap(true);
    layout->addWidget(m_titleDisplay);

    m_bodyDisplay = new QTextEdit(this);
    m_bodyDisplay->setObjectName(QStringLiteral("bodyDisplay"));
    StyleSheet::setStyleName(m_bodyDisplay, QStringLiteral("infoBody"));
    m_bodyDisplay->setReadOnly(true);
    m_bodyDisplay->setAcceptRichText(false);
    // Without text interaction a drag over the body does not start a text selection.
    m_bodyDisplay->setTextInteractionFlags(Qt::NoTextInteraction);
    m_bodyDisplay->setFrameShape(QFrame::NoFrame);
    m_bodyDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Leaves the viewport unfilled so the panel's own background shows behind the text.
    m_bodyDisplay->viewport()->setAutoFillBackground(false);
    // Removes the document's built-in margin so the body text lines up with the title's left edge.
    m_bodyDisplay->document()->setDocumentMargin(0);
    TouchScrolling::enable(m_bodyDisplay);
    // The stretch of 1 gives the body all height the title and the bar do not need.
    layout->addWidget(m_bodyDisplay, 1);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(12);
    m_previous = new ArtButton(this);
    m_previous->setObjectName(QStringLiteral("previous"));
    m_previous->setArtTable(arrowArt(QStringLiteral("previous")));
    m_previous->setFixedSize(40, 40);
    m_next = new ArtButton(this);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setArtTable(arrowArt(QStringLiteral("next")));
    m_next->setFixedSize(40, 40);
    m_pageDisplay = new QLabel(this);
    m_pageDisplay->setObjectName(QStringLiteral("pageDisplay"));
    StyleSheet::setStyleName(m_pageDisplay, QStringLiteral("infoPage"));
    m_pageDisplay->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_previous);
    bar->addStretch();
    bar->addWidget(m_pageDisplay);
    bar->addStretch();
    bar->addWidget(m_next);
    layout->addLayout(bar);
    // Must come after the three page controls exist, since it uses them all. With no pages they
    // start hidden.
    showPage(0, 0);
}

QString InfoContainerSkin::currentState() const
{
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

// The index counts from zero and the text from one: page 0 of 3 shows "1 / 3" with only next
// enabled, and page 2 of 3 shows "3 / 3" with only previous enabled. With one page or none, the
// buttons and the count are hidden.
void InfoContainerSkin::showPage(int pageIndex, int pageCount)
{
    m_previous->setEnabled(pageIndex > 0);
    m_next->setEnabled(pageIndex + 1 < pageCount);
    const bool paged = pageCount > 1;
    m_previous->setVisible(paged);
    m_next->setVisible(paged);
    m_pageDisplay->setVisible(paged);
    m_pageDisplay->setText(QStringLiteral("%1 / %2").arg(pageIndex + 1).arg(pageCount));
}
