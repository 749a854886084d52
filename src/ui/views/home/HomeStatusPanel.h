/*
 * Declares the object that builds the status widgets inside the home screen and keeps them up to
 * date. The constructor places the widgets and registers the private update methods as the home
 * view's refresh steps; from then on the home view drives them, while the click handlers send
 * state changes, syncs and screen pushes back to it. The accessors expose the widgets and the two
 * disconnection flags without changing anything.
 */
#pragma once

#include <QObject>

class Alert;
class FeaturesButton;
class FloatingPointLabel;
class HomeView;
class QFrame;
class QLabel;
class QWidget;
class SkinnableButton;
class VectorImage;

// The home screen's status display: indoor temperature, weather summary, occupancy, the features
// pop-up with fan, humidity and status time, and the disconnection icon with its banner.
class HomeStatusPanel final : public QObject {
    Q_OBJECT
public:
    explicit HomeStatusPanel(HomeView *home);

    // The returned pointers stay owned by the widget tree; callers must not delete them.
    FloatingPointLabel *indoorTempValue() const { return m_indoorTempValue; }
    VectorImage *occupancyStatus() const { return m_occupancyStatus; }
    QWidget *weatherGroup() const { return m_weatherGroup; }
    VectorImage *weatherIconSprite() const { return m_weatherIconSprite; }
    QLabel *weatherMessage() const { return m_weatherMessage; }
    QLabel *outdoorTemp() const { return m_outdoorTemp; }
    QLabel *weatherPop() const { return m_weatherPop; }
    SkinnableButton *featuresButton() const { return m_featuresButton; }
    QFrame *featuresPopup() const { return m_featuresPopup; }
    FeaturesButton *fanButton() const { return m_fanButton; }
    FeaturesButton *humidityButton() const { return m_humidityButton; }
    SkinnableButton *statusTimeButton() const { return m_statusTimeButton; }
    QFrame *statusTimeSeparator() const { return m_statusTimeSeparator; }
    QWidget *disconnectedIcon() const { return m_disconnectedIcon; }
    Alert *disconnectedAlert() const { return m_disconnectedAlert; }
    bool isDisconnected() const { return m_isDisconnected; }
    bool disconnectedIconClicked() const { return m_disconnectedIconClicked; }

private:
    // These run as named refresh steps and can be repeated at any time, since each one sets its
    // widgets outright from the model.
    void updateIndoorTempValue();
    void updateWeather();
    void updateOccupancyStatus();
    void updateFeatures();
    void updateStatus();
    void updateDisconnectedStatus();
    void featuresClickHandler();
    void fanClickHandler();
    void syncClickHandler();
    void weatherClickHandler();
    void onDisconnectedIconClicked();

    // The parent of this object and the target of its navigation; it must not be null.
    HomeView *m_home;
    FloatingPointLabel *m_indoorTempValue = nullptr;
    VectorImage *m_occupancyStatus = nullptr;
    QWidget *m_weatherGroup = nullptr;
    VectorImage *m_weatherIconSprite = nullptr;
    QLabel *m_weatherMessage = nullptr;
    QLabel *m_outdoorTemp = nullptr;
    QLabel *m_weatherPop = nullptr;
    SkinnableButton *m_featuresButton = nullptr;
    QFrame *m_featuresPopup = nullptr;
    FeaturesButton *m_fanButton = nullptr;
    FeaturesButton *m_humidityButton = nullptr;
    SkinnableButton *m_statusTimeButton = nullptr;
    QFrame *m_statusTimeSeparator = nullptr;
    QWidget *m_disconnectedIcon = nullptr;
    Alert *m_disconnectedAlert = nullptr;
    // Kept apart from the alert because its text and wrapping change with the home state.
    QLabel *m_disconnectedBody = nullptr;
    // The last state a status reported; it survives refreshes without a status.
    bool m_isDisconnected = false;
    // True after an odd number of taps on the icon, which means the banner is hidden.
    bool m_disconnectedIconClicked = false;
};
