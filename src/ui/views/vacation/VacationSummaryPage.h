#pragma once

#include <QWidget>

class QLabel;
class VacationSummaryDisplay;

// The body of the summary and of the review before Save: a centred title over the vacation at a
// glance.
class VacationSummaryPage final : public QWidget {
    Q_OBJECT
public:
    explicit VacationSummaryPage(const QString &titleKey, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    VacationSummaryDisplay *display() const { return m_display; }

private:
    QLabel *m_titleLabel;
    VacationSummaryDisplay *m_display;
};
