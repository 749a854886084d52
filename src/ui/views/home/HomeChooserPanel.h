#pragma once

#include "events/MySolvaneEvent.h"
#include "views/home/TargetItem.h"

#include <QObject>
#include <QString>
#include <functional>

class HomeView;
class PopoverTileSkin;
class QFrame;
class QLabel;
class QPushButton;

// The home screen's location, system and zone chooser: the location toggle with its drop-down, the
// frame's system and zone buttons, and the tile list that switches between them.
class HomeChooserPanel final : public QObject {
    Q_OBJECT
public:
    explicit HomeChooserPanel(HomeView *home);

    QFrame *locationDropdown() const { return m_locationDropdown; }
    QPushButton *currentLocationButton() const { return m_currentLocationButton; }
    QPushButton *currentSystemButton() const { return m_currentSystemButton; }
    QPushButton *currentZoneButton() const { return m_currentZoneButton; }
    QFrame *locationSystemSeparator() const { return m_locationSystemSeparator; }
    QFrame *systemZoneSeparator() const { return m_systemZoneSeparator; }
    PopoverTileSkin *targetList() const { return m_targetList; }
    QLabel *selectZoneLabel() const { return m_selectZoneLabel; }
    // What the tile list offers: "locations", "systems" or "zones".
    QString targetSelectionMode() const { return m_targetSelectionMode; }

    // The drop-down's entries: each opens the tile list of its kind.
    void currentLocationClickHandler();
    void currentSystemClickHandler();
    void currentZoneClickHandler();

private:
    void updateLocationDropdown();
    void updateTargetSelectionList();
    void locationClickHandler();
    void targetListClickHandler(const TargetItem &item);
    void loadLocationCompleteHandler();
    void loadLocationErrorHandler(const MySolvaneEvent &event);
    void loadSystemCompleteHandler();
    void loadSystemErrorHandler(const MySolvaneEvent &event);
    void openTargetList(const QString &mode);
    // Posts pending edits (the screen's or the model's) before a switch; the switch goes on only
    // when that post succeeded.
    bool switchNeedsPost() const;
    void postBeforeSwitch(std::function<void()> then);
    void showChangeError(const QString &siteCode, const MySolvaneEvent &event);
    void updateLocationButtonEnabled();
    // The system button: shown for a location with several systems, captioned with the loaded
    // system's name (it replaces the frame's step of that name).
    void updateSystemButtonCaption();
    void updateZoneButtonReacts();

    HomeView *m_home;
    QString m_targetSelectionMode = QStringLiteral("zones");
    QFrame *m_locationDropdown = nullptr;
    QPushButton *m_currentLocationButton = nullptr;
    QPushButton *m_currentSystemButton = nullptr;
    QPushButton *m_currentZoneButton = nullptr;
    QFrame *m_locationSystemSeparator = nullptr;
    QFrame *m_systemZoneSeparator = nullptr;
    PopoverTileSkin *m_targetList = nullptr;
    QLabel *m_selectZoneLabel = nullptr;
};
