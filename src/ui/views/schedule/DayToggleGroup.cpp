#include "DayToggleGroup.h"

#include "components/SkinnableButton.h"
#include "skins/StyleSheet.h"
#include "skins/ToggleButtonGridSkin.h"
#include "text/Texts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QStringList DAY_BUTTON_NAMES = {QStringLiteral("sunButton"), QStringLiteral("monButton"),
                                      QStringLiteral("tueButton"), QStringLiteral("wedButton"),
                                      QStringLiteral("thuButton"), QStringLiteral("friButton"),
                                      QStringLiteral("satButton")};

QPushButton *choiceButton(const QString &name, const QString &key)
{
    auto *button = new QPushButton(Texts::content(key));
    button->setObjectName(name);
    button->setMinimumSize(180, 46);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    StyleSheet::setStyleName(button, QStringLiteral("secondaryButton"));
    return button;
}
} // namespace

DayToggleGroup::DayToggleGroup(QWidget *parent)
    : QWidget(parent),
      m_allButton(choiceButton(QStringLiteral("allButton"), QStringLiteral("schedule.allDays"))),
      m_weekButton(choiceButton(QStringLiteral("weekButton"), QStringLiteral("schedule.weekdays")))
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("dayToggles"));
    StyleSheet::setStyleName(panel, QStringLiteral("dialogBackground"));
    auto *days = new QHBoxLayout(panel);
    days->setContentsMargins(4, 4, 4, 4);
    days->setSpacing(4);
    const QStringList labels = ScheduleCopy::dayToggleLabels();
    for (int day = 0; day < ScheduleCopy::DAY_COUNT; ++day) {
        if (day > 0) {
            // The lines between the days, as between the zones of the zone grid.
            auto *line = new QFrame(panel);
            line->setFixedWidth(1);
            StyleSheet::setStyleName(line, QStringLiteral("scheduleDaySeparator"));
            days->addWidget(line);
        }
        auto *toggle = new SkinnableButton(new ToggleButtonGridSkin, panel);
        toggle->setObjectName(DAY_BUTTON_NAMES.at(day));
        toggle->setCheckable(true);
        toggle->setMinimumSize(96, 56);
        toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        toggle->setText(labels.value(day));
        days->addWidget(toggle);
        m_dayButtons.append(toggle);
    }

    auto *choices = new QHBoxLayout;
    choices->setSpacing(16);
    choices->addStretch(1);
    choices->addWidget(m_allButton);
    choices->addWidget(m_weekButton);
    choices->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(panel);
    column->addLayout(choices);

    connect(m_allButton, &QPushButton::clicked, this, [this] { setToggles(ScheduleCopy::allDays()); });
    connect(m_weekButton, &QPushButton::clicked, this, [this] { setToggles(ScheduleCopy::weekdays()); });
}

ScheduleCopy::DayToggles DayToggleGroup::toggles() const
{
    ScheduleCopy::DayToggles on{};
    for (int day = 0; day < ScheduleCopy::DAY_COUNT; ++day)
        on[day] = m_dayButtons.at(day)->isChecked();
    return on;
}

void DayToggleGroup::setToggles(const ScheduleCopy::DayToggles &toggles)
{
    for (int day = 0; day < ScheduleCopy::DAY_COUNT; ++day)
        m_dayButtons.at(day)->setChecked(toggles[day]);
}

SkinnableButton *DayToggleGroup::dayButton(int day) const
{
    return day >= 0 && day < m_dayButtons.size() ? m_dayButtons.at(day) : nullptr;
}
