/*
 * Lets the user step the continuous fan speed of the current zone for the activity it is running.
 * init() fills the stepper, builds the title and notes the fan speed on entry; update() selects
 * the speed held in the status cache. A step is written to both the configuration record and the
 * cache. Since the two are separate, applyRestorePoint() puts the cached speed back itself.
 */
#include "FanView.h"

#include "StatusCache.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QLabel>
#include <QVBoxLayout>

FanView::FanView(QWidget *parent) : MySolvaneModalView(parent)
{
    setObjectName(QStringLiteral("FanView"));
    setTitle(QStringLiteral("Set Continuous Fan Speed"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("fanContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 12, 24, 24);
    layout->setSpacing(18);
    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("fanTitle"));
    m_setPointEditor = new SetPointEditor;
    m_setPointEditor->setObjectName(QStringLiteral("setPointEditor"));
    m_setPointEditor->setFixedWidth(200);
    layout->addStretch(1);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_setPointEditor, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    setContent({root});

    connect(m_setPointEditor, &SetPointEditor::change, this, &FanView::setPointEditorChangeHandler);
}

// Zone and activity are looked up at the time of the call, not remembered from entry.
AnalyticsViewData FanView::getAnalyticsData() const
{
    const ZoneStatus status = Model::statusCache().getStatus(Model::zoneIndex());
    return AnalyticsViewData(QStringLiteral("Set Continuous Fan Speed"),
                             {{QStringLiteral("zoneIndex"), QString::number(Model::zoneIndex())},
                              {QStringLiteral("activity"), status.currentActivity}});
}

void FanView::init()
{
    MySolvaneModalView::init();
    QList<std::pair<QVariant, QVariant>> entries;
    // Labels and FAN_MODES are paired by position, so both must keep the same order. There are
    // four labels, and a fifth mode would need a label here too, since at() requires a valid
    // index.
    const QStringList labels = {Texts::content(QStringLiteral("auto")), Texts::content(QStringLiteral("low")),
                                Texts::content(QStringLiteral("med")),
                                Texts::content(QStringLiteral("high"))};
    for (int i = 0; i < MySolvaneSystemData::FAN_MODES.size(); ++i)
        entries.append({labels.at(i).toUpper(), MySolvaneSystemData::FAN_MODES.at(i)});
    m_setPointEditor->setDataProvider(SetPointItem::list(entries));

    const int zone = Model::zoneIndex();
    const ZoneStatus status = Model::statusCache().getStatus(zone);
    // Kept for applyRestorePoint(), so it has to be read before a step can overwrite the cached
    // speed.
    m_enteredFan = status.fan;
    // The activity's text stands between two fixed texts. With zoning enabled the zone's name
    // follows on a second line, as the speed applies to that zone only.
    QString title = Texts::content(QStringLiteral("fantitle")) + QLatin1Char(' ') +
                    Texts::content(status.currentActivity) + QLatin1Char(' ') +
                    Texts::content(QStringLiteral("activity"));
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    if (system && system->zoningEnabled())
        title += QLatin1Char('\n') + system->getZoneName(zone);
    m_titleLabel->setText(title);

    m_setPointEditor->setLabel(QString());
    m_setPointEditor->setCurrentState(SetPointEditor::STATE_SELECTED);
    // Without wrapping, a step back from the first item, the automatic fan, does not jump to the
    // high speed at the other end.
    m_setPointEditor->setWrapValues(false);
    m_setPointEditor->setPointButton()->setEnabled(false);
}

void FanView::update()
{
    const QString fan = Model::statusCache().getStatus(Model::zoneIndex()).fan;
    // A fan that matches no item leaves the automatic fan selected.
    if (MySolvaneSystemData::FAN_MODES.contains(fan))
        m_setPointEditor->setSelectedValue(fan);
}

void FanView::setPointEditorChangeHandler()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    const int zone = Model::zoneIndex();
    const QString fan = m_setPointEditor->selectedValue().toString();
    // The record keeps fan speeds by zone and activity, so the activity is needed to name the
    // entry that is written.
    const QString activity = Model::statusCache().getStatus(zone).currentActivity;
    // Without a configuration there is nothing to write into, and nothing to save.
    if (!system)
        return;
    system->setZoneActivityFan(zone, activity, fan);
    // update() selects from the cache, so without this write the next update would put the stepper
    // back to the old speed.
    Model::statusCache().setFan(zone, fan);
    // Set only after both writes; it tells applyRestorePoint() that there is a cached speed to
    // undo.
    m_fanChanged = true;
    setViewHasChanges(true);
}

// The entry speed goes back into the cache only after a step was made. Without that condition,
// cancelling an untouched screen could overwrite a newer speed that reached the cache while the
// screen was open.
void FanView::applyRestorePoint()
{
    MySolvaneModalView::applyRestorePoint();
    if (m_fanChanged)
        Model::statusCache().setFan(Model::zoneIndex(), m_enteredFan);
}
