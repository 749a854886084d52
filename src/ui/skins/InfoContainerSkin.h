#pragma once

#include <QFrame>

class ArtButton;
class QLabel;
class QTextEdit;

// The look of the help pop-up: a bordered panel with the page title, the scrolling body, the page
// buttons and the page count.
class InfoContainerSkin final : public QFrame {
    Q_OBJECT
public:
    explicit InfoContainerSkin(QWidget *parent = nullptr);

    QLabel *titleDisplay() const { return m_titleDisplay; }
    QTextEdit *bodyDisplay() const { return m_bodyDisplay; }
    ArtButton *previous() const { return m_previous; }
    ArtButton *next() const { return m_next; }
    QLabel *pageDisplay() const { return m_pageDisplay; }

    // "normal" when the host is enabled, else "disabled".
    QString currentState() const;
    // Shows where the reader is: the page count, and the page buttons off at the ends.
    void showPage(int pageIndex, int pageCount);

private:
    QLabel *m_titleDisplay = nullptr;
    QTextEdit *m_bodyDisplay = nullptr;
    ArtButton *m_previous = nullptr;
    ArtButton *m_next = nullptr;
    QLabel *m_pageDisplay = nullptr;
};
