#pragma once

#include "viewModels/HumidityProfile.h"

#include <QList>
#include <QString>

// What the fresh-air screen shows and writes for one activity, while heating (`venthtg`,
// `ventspdhtg`) or while cooling (`ventclg`, `ventspdclg`): the ventilator off, or running at a
// speed of the manual or the auto list. It touches only those two children of its profile.
//
// Both speed steppers are loaded from the stored speed once per visit, before anything is written:
// each shows it when its list holds it, else its first item. So a change of mode keeps a speed
// set at the wall control whenever the new mode's list holds it.
class FreshAirViewModel final {
public:
    struct Speed {
        QString value;
        QString label;
        bool operator==(const Speed &other) const = default;
    };
    using Speeds = QList<Speed>;

    FreshAirViewModel(bool isHumidification, const QString &activity);

    bool isHumidification() const { return m_heating; }
    const QString &activity() const { return m_profile.activity(); }
    // The format text with the activity's name in lower case.
    QString title() const;
    QString helpId() const;
    static QString analyticsTitle() { return QStringLiteral("Fresh Air Settings"); }
    QString analyticsType() const;
    QString analyticsActivity() const { return HumidityProfile::analyticsName(activity()); }

    static Speeds autoSpeeds();
    static Speeds manualSpeeds();
    // The "freshAir." text of a speed value; empty for any other value.
    static QString speedLabel(const QString &speed);

    // Fills from the profile (the first call of a visit also loads both steppers).
    // Without a configuration record (a reload under way) it keeps what it shows.
    void load();

    // "off", "manual", "auto", or empty when the stored mode is none of them (no choice selected,
    // the manual stepper shown; a step then writes the speed alone).
    const QString &mode() const { return m_mode; }
    bool editorsVisible() const { return m_mode != QLatin1String("off"); }
    bool offWarningVisible() const { return !editorsVisible(); }
    bool autoEditorVisible() const { return m_mode == QLatin1String("auto"); }
    bool manualEditorVisible() const { return editorsVisible() && !autoEditorVisible(); }
    const QString &autoSpeed() const { return m_autoSpeed; }
    const QString &manualSpeed() const { return m_manualSpeed; }

    // The user's choices; a value the list or the choice does not hold is ignored.
    void chooseMode(const QString &mode);
    void selectAutoSpeed(const QString &speed);
    void selectManualSpeed(const QString &speed);

private:
    void loadEditors();
    void write() const;

    bool m_heating;
    HumidityProfile m_profile;
    bool m_isInitializing = true;
    QString m_mode;
    QString m_autoSpeed;
    QString m_manualSpeed;
};
