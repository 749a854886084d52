#include "ScheduleActivityPopup.h"

#include "components/SkinnableButton.h"
#include "data/MySolvaneSystemData.h"
#include "skins/ActivityButtonSkins.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"

#include <QHBoxLayout>

namespace {
constexpr int GAP = 6;
constexpr int MARGIN = 8;
constexpr int BUTTON_WIDTH = 132;
constexpr int BUTTON_HEIGHT = 44;

QString buttonName(const QString &activity)
{
    return QStringLiteral("changeActivity") + activity.left(1).toUpper() + activity.mid(1) +
           QStringLiteral("Button");
}
} // namespace

ScheduleActivityPopup::ScheduleActivityPopup(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("activityPopup"));
    StyleSheet::setStyleName(this, QStringLiteral("popupFrame"));
    // Taps on the pop-up are its own: only a tap beside it closes it.
    setProperty("stopsTap", true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    for (const QString &activity : activities()) {
        auto *choice = new SkinnableButton(this);
        choice->setObjectName(buttonName(activity));
        choice->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        ActivityButtonSkins::dress(choice, activity, ActivityButtonSkins::Place::PeriodEditor);
        connect(choice, &QAbstractButton::clicked, this, [this, activity] { emit chosen(activity); });
        row->addWidget(choice);
        m_buttons.insert(activity, choice);
    }
    hide();
}

QStringList ScheduleActivityPopup::activities()
{
    return {MySolvaneSystemData::ACTIVITY_HOME, MySolvaneSystemData::ACTIVITY_AWAY,
            MySolvaneSystemData::ACTIVITY_SLEEP, MySolvaneSystemData::ACTIVITY_WAKE};
}

void ScheduleActivityPopup::showBeside(QWidget *row, QWidget *control)
{
    QWidget *host = parentWidget();
    if (!host || !row || !control)
        return;
    const QSize size = sizeHint();
    const QRect line(row->mapTo(host, QPoint(0, 0)), row->size());
    QPoint at(control->mapTo(host, QPoint(0, 0)).x(), line.bottom() + 1 + GAP);
    if (at.y() + size.height() > host->height() - MARGIN)
        at.setY(line.top() - GAP - size.height());
    at.setX(qBound(MARGIN, at.x(), qMax(MARGIN, host->width() - MARGIN - size.width())));
    at.setY(qBound(MARGIN, at.y(), qMax(MARGIN, host->height() - MARGIN - size.height())));
    setGeometry(QRect(at, size));
    show();
    raise();
}
