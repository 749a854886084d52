#pragma once

#include "analytics/AnalyticsViewData.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class NavigatorScreen;
class ViewNavigator;

// Usage analytics: one screen-view hit (Measurement Protocol version 1, an HTTP GET with the
// variables form-encoded in the query) for the screen on top after each completed screen change of
// the navigator. Screens describe themselves through IAnalyticsView; other screens send nothing.
// Only the newest tracker reports. Nothing waits for a hit and a lost hit is not sent again.
class AnalyticsTracker final : public QObject {
    Q_OBJECT
public:
    inline static const QString CLIENT_ID_KEY = QStringLiteral("clientId");

    // The tracking ids of the build brand (the third brand has no production id).
    static QString PROD_TRACKING_ID();
    static QString STAGING_TRACKING_ID();
    // The collector address (Seams::analyticsCollectorUrl()).
    static QString TRACKING_URL();

    // Chooses the tracking id (production when the session's API address equals the production API
    // base, in any letter case), gets the client id and makes the tracker for the navigator. The
    // tracker made before stops reporting.
    static AnalyticsTracker *init(ViewNavigator *navigator);
    // The current tracker, or null.
    static AnalyticsTracker *instance();

    // Becomes the current tracker; it lives as a child of the navigator.
    AnalyticsTracker(const QString &trackingUrl, const QString &trackingId, const QString &clientId,
                     ViewNavigator *navigator);
    ~AnalyticsTracker() override;

    // The stored client id; a new one is made and stored first when there is none.
    static QString getClientId();

    // Sends a hit for the view (with the given data, else the view's own). Throws std::logic_error
    // without a tracker and std::invalid_argument without a view.
    static void trackView(NavigatorScreen *view, const std::optional<AnalyticsViewData> &data = std::nullopt);

    // The application name of the build brand.
    static QString appNameForBrand(const QString &brand);
    // The user agent of a hit: built from the device's build properties when it has them, else
    // empty (the HTTP layer's own).
    static QString userAgent();

    QString trackingUrl() const { return m_trackingUrl; }
    ViewNavigator *navigator() const;
    QString trackingId() const { return m_trackingId; }
    QString clientId() const { return m_clientId; }
    QString appName() const { return m_appName; }
    QString screenResolution() const { return m_screenResolution; }
    QString userLanguage() const { return m_userLanguage; }

private:
    void viewChangeCompleteHandler();
    void sendHit(NavigatorScreen *view, const std::optional<AnalyticsViewData> &data);

    QString m_trackingUrl;
    QPointer<ViewNavigator> m_navigator;
    QString m_trackingId;
    QString m_clientId;
    QString m_appName;
    QString m_screenResolution;
    QString m_userLanguage;
};
