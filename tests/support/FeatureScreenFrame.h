#pragma once

#include "FakeClock.h"
#include "ScreenFrame.h"
#include "ViewStack.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class FakeCloud;
class MySolvaneSystemData;
class ViewNavigator;

// The set-up of a feature screen test: the clock pinned, the stand-in home screen first
// in a ScreenFrame, the model from the demo documents (optionally with another system record in
// place) or signed in to a started FakeCloud whose system document a test may edit first.
class FeatureScreenFrame {
public:
    FeatureScreenFrame();
    ~FeatureScreenFrame();
    FeatureScreenFrame(const FeatureScreenFrame &) = delete;
    FeatureScreenFrame &operator=(const FeatureScreenFrame &) = delete;

    // Demo mode; a record given replaces the demo system (saves complete at once, no request).
    bool startDemo(const std::shared_ptr<MySolvaneSystemData> &system = nullptr);
    // A fake cloud with the default scenario; edit changes the first system's document before the
    // sign-in and load. The requests of the load are cleared once it has settled.
    bool startCloud(const std::function<void(MySolvaneSystemData &)> &edit = {});

    ScreenFrame &frame() { return *m_frame; }
    ViewNavigator *navigator() const { return m_frame->navigator(); }
    QWidget *window() { return m_frame->window(); }
    FakeCloud *cloud() const { return m_cloud.get(); }
    FakeClock &clock() { return m_clock; }

    // Pushes the screen under test and returns it, built.
    template <typename T> T *push(ViewData data = nullptr)
    {
        pushFactory([] { return new T; }, std::move(data));
        return m_frame->top<T>();
    }
    void pushFactory(ScreenFactory factory, ViewData data = nullptr);

    // The first system of the default scenario: its document path and its configuration route.
    static QString systemPath();
    static QString configPath();
    // The configuration posts received so far, and the last one as a record (empty when none).
    int configPosts() const;
    std::shared_ptr<MySolvaneSystemData> lastPostedConfig() const;
    // Replaces the first system's document on the fake (a new ETag: the model's next post is stale).
    void editServerSystem(const std::function<void(MySolvaneSystemData &)> &edit);

    // The XML text of a child element of a zone (its activities, its program), and the text of a
    // child; "" when missing.
    static QString zoneChildXml(const MySolvaneSystemData &system, int zone, const QString &name);
    static QString activitiesText(const MySolvaneSystemData &system, int zone)
    {
        return zoneChildXml(system, zone, QStringLiteral("activities"));
    }
    static QString zoneChildText(const MySolvaneSystemData &system, int zone, const QString &name);
    // The whole document of a record as text, to tell whether anything changed.
    static QString documentText(const MySolvaneSystemData &system);

private:
    // The model and the seams start clean, before the clock is pinned.
    struct CleanModel {
        CleanModel();
    };
    CleanModel m_clean;
    FakeClock m_clock;
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<ScreenFrame> m_frame;
};
