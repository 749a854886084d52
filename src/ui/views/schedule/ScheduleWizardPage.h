#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The layout every schedule wizard screen shares: a title (titleLabel), an optional prompt under
// it (promptLabel, hidden while empty) and the step's own controls, centred in the content area.
class ScheduleWizardPage final : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleWizardPage(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *promptLabel() const { return m_promptLabel; }
    void setTitle(const QString &text);
    void setPrompt(const QString &text);

    // The step's controls, in order under the texts, each centred.
    void addBody(QWidget *widget);

private:
    QLabel *m_titleLabel;
    QLabel *m_promptLabel;
    QVBoxLayout *m_body;
};
