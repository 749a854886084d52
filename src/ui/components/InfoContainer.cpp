/*
 * Cuts a marked-up help text into pages and steps a skin's title and body displays through them.
 * setContent() replaces the page list and the count, then goes to the first page through
 * turnToPage(), the path that both buttons take too. The setters write their field first, then
 * refresh the skin where it shows the value, and emit propertyChange() only when the value
 * differs.
 */
#include "InfoContainer.h"

#include "ArtButton.h"
#include "skins/InfoContainerSkin.h"

#include <QLabel>
#include <QTextEdit>

namespace {
// Room around the panel for its shadow.
constexpr int SHADOW_MARGIN = 14;
} // namespace

InfoContainer::InfoContainer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("infoPopup"));
    setAttribute(Qt::WA_TranslucentBackground);
    setProperty("stopsTap", true);
    m_skin = new InfoContainerSkin(this);
    connect(m_skin->previous(), &ArtButton::clicked, this, [this] { turnToPage(m_pageIndex - 1); });
    connect(m_skin->next(), &ArtButton::clicked, this, [this] { turnToPage(m_pageIndex + 1); });
}

// For example "{Setup}", "Plug in", "Wait", "{Use}", "Press" on five lines give a page "Setup"
// with the body "Plug in\nWait" and a page "Use" with "Press". Body lines before the first "{"
// form a page without a title.
QList<InfoContainer::Page> InfoContainer::parse(const QString &text)
{
    QList<Page> pages;
    std::optional<QString> title;
    QStringList body;
    const auto addPage = [&] {
        if (!body.isEmpty())
            pages.append(Page{title, body.join(QLatin1Char('\n'))});
        body.clear();
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('{'))) {
            // The finished page must be added before title is overwritten, as addPage() reads
            // title by reference.
            addPage();
            title = line.mid(1, line.size() - 2);
        } else {
            body.append(line);
        }
    }
    addPage();
    return pages;
}

void InfoContainer::setContent(const QString &text)
{
    m_pages = text.isEmpty() ? QList<Page>() : parse(text);
    setPageCount(int(m_pages.size()));
    turnToPage(0);
    // With no pages turnToPage() returns before it reaches the skin, so the zero count is passed
    // on here.
    m_skin->showPage(m_pageIndex, m_pageCount);
}

void InfoContainer::turnToPage(int index)
{
    // The buttons pass the index before or after the current one unchecked; at either end it is
    // dropped here.
    if (m_pageCount == 0 || index < 0 || index >= m_pageCount)
        return;
    setPageIndex(index);
    const Page &page = m_pages.at(index);
    setTitle(page.title.value_or(QString()));
    setBody(page.body);
    m_skin->showPage(m_pageIndex, m_pageCount);
}

void InfoContainer::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    const QString old = m_title;
    m_title = title;
    m_skin->titleDisplay()->setText(title);
    m_skin->titleDisplay()->setVisible(!title.isEmpty());
    emit propertyChange(QStringLiteral("title"), old, title);
}

void InfoContainer::setBody(const QString &body)
{
    if (body == m_body)
        return;
    const QString old = m_body;
    m_body = body;
    m_skin->bodyDisplay()->setPlainText(body);
    emit propertyChange(QStringLiteral("body"), old, body);
}

void InfoContainer::setPageIndex(int index)
{
    if (index == m_pageIndex)
        return;
    const int old = m_pageIndex;
    m_pageIndex = index;
    emit propertyChange(QStringLiteral("pageIndex"), old, index);
}

void InfoContainer::setPageCount(int count)
{
    if (count == m_pageCount)
        return;
    const int old = m_pageCount;
    m_pageCount = count;
    emit propertyChange(QStringLiteral("pageCount"), old, count);
}

QSize InfoContainer::sizeHint() const
{
    return QSize(560, 340);
}

void InfoContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A panel of 560 by 340 leaves the skin 532 by 312, at (14, 14).
    m_skin->setGeometry(rect().adjusted(SHADOW_MARGIN, SHADOW_MARGIN, -SHADOW_MARGIN, -SHADOW_MARGIN));
}
