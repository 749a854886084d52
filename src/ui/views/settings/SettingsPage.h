#pragma once

#include <QString>
#include <Qt>

class QLabel;
class QVBoxLayout;
class QWidget;

// The content of the display, reminder and zone-name screens: a title over an optional prompt and
// the screen's controls, standing a little above the middle of the screen. The container is a
// plain widget, so a tap between the controls reaches the screen as a tap on its background.
class SettingsPage final {
public:
    SettingsPage();

    // What the screen hands to setContent.
    QWidget *root() const { return m_root; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *promptLabel() const { return m_prompt; }

    // Shown as plain text: titles can carry zone names.
    void setTitle(const QString &text);
    // An empty prompt takes no room.
    void setPrompt(const QString &text);

    // The controls, in order below the prompt.
    void addWidget(QWidget *widget, Qt::Alignment alignment = Qt::AlignHCenter);
    void addSpacing(int height);

private:
    QWidget *m_root;
    QVBoxLayout *m_body;
    QLabel *m_title;
    QLabel *m_prompt;
};
