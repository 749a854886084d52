#pragma once

#include "events/MySolvaneEvent.h"

#include <QObject>

class HomeView;
class QFrame;
class QLabel;
class QPushButton;
class SkinnableButton;

// The home screen's utility-event alert: the idle button, the control screen's label, the pop-up
// that explains the event, and the override that is posted at once.
class HomeUtilityEventAlert final : public QObject {
    Q_OBJECT
public:
    explicit HomeUtilityEventAlert(HomeView *home);

    SkinnableButton *utilityEventButton() const { return m_utilityEventButton; }
    QLabel *utilityEventLabel() const { return m_utilityEventLabel; }
    QFrame *utilityEventPopup() const { return m_utilityEventPopup; }
    QLabel *utilityTitleLabel() const { return m_utilityTitleLabel; }
    QLabel *utilityTextArea() const { return m_utilityTextArea; }
    QPushButton *acceptButton() const { return m_acceptButton; }
    QPushButton *overrideButton() const { return m_overrideButton; }

    // Opens the pop-up that explains the event.
    void utilityClickHandler();

private:
    void updateUtilityEvent();
    void updateUtilityEventLabel();
    void updateUtilityEventPopup();
    void overrideClickHandler();
    void syncUtilityEventsDataCompleteHandler();
    void syncUtilityEventsDataErrorHandler(const MySolvaneEvent &event);

    HomeView *m_home;
    SkinnableButton *m_utilityEventButton = nullptr;
    QLabel *m_utilityEventLabel = nullptr;
    QFrame *m_utilityEventPopup = nullptr;
    QLabel *m_utilityTitleLabel = nullptr;
    QLabel *m_utilityTextArea = nullptr;
    QPushButton *m_acceptButton = nullptr;
    QPushButton *m_overrideButton = nullptr;
};
