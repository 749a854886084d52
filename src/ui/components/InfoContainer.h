#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

class InfoContainerSkin;

// A screen's paged help: the help text is split into pages at lines that begin with "{" (the page
// title), and the previous and next buttons turn them. Taps inside it go no further.
class InfoContainer final : public QWidget {
    Q_OBJECT
public:
    struct Page {
        std::optional<QString> title;
        QString body;
        bool operator==(const Page &other) const = default;
    };

    explicit InfoContainer(QWidget *parent = nullptr);

    // Splits a help text into pages: lines split at "\n" (a "\r" stays part of its line), empty
    // lines skipped, a line starting with "{" starts a page titled by the line less its first and
    // last characters; a title with no body line gives no page.
    static QList<Page> parse(const QString &text);

    // Replaces the pages by those of the text and shows the first.
    void setContent(const QString &text);
    void turnToPage(int index);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString body() const { return m_body; }
    void setBody(const QString &body);
    int pageIndex() const { return m_pageIndex; }
    int pageCount() const { return m_pageCount; }
    QList<Page> pages() const { return m_pages; }

    InfoContainerSkin *skin() const { return m_skin; }
    QSize sizeHint() const override;

signals:
    // A bindable property changed ("title", "body", "pageIndex", "pageCount").
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setPageIndex(int index);
    void setPageCount(int count);

    InfoContainerSkin *m_skin = nullptr;
    QList<Page> m_pages;
    QString m_title;
    QString m_body;
    int m_pageIndex = 0;
    int m_pageCount = 0;
};
