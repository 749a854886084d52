#include "NavigatorScreen.h"
#include "ViewNavigator.h"
#include "ViewStack.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A screen that records what the navigator gave it and returns what the test tells it to.
class RecordingScreen : public NavigatorScreen {
public:
    inline static int alive = 0;
    inline static QList<RecordingScreen *> built;
    QString name;
    ViewData returnOnPop;
    bool returnsOwn = false;
    bool handlesBack = false;
    bool sawDataAtCreation = false;
    std::optional<ViewData> returnedAtCreation;
    bool changesAtCreation = false;

    explicit RecordingScreen(const QString &n) : name(n)
    {
        ++alive;
        built.append(this);
    }
    ~RecordingScreen() override
    {
        --alive;
        built.removeAll(this);
    }
    ViewData createReturnObject() override
    {
        return returnsOwn ? returnOnPop : NavigatorScreen::createReturnObject();
    }
    bool backKeyPressed() override { return handlesBack; }
    using NavigatorScreen::returnedObject;

protected:
    void creationComplete() override
    {
        sawDataAtCreation = data() != nullptr;
        returnedAtCreation = returnedObject();
        changesAtCreation = viewHasChanges();
    }
};

ScreenFactory makeScreen(const QString &name)
{
    return [name] { return new RecordingScreen(name); };
}

RecordingScreen *active(ViewNavigator &navigator)
{
    return static_cast<RecordingScreen *>(navigator.activeView());
}

ViewData object(const QString &label)
{
    auto o = std::make_shared<QObject>();
    o->setObjectName(label);
    return o;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_ViewNavigator : public QObject {
    Q_OBJECT
private slots:
    void init() { ViewNavigator::setTransitionsEnabled(false); }
    void cleanup()
    {
        flushDeletes();
        QCOMPARE(RecordingScreen::alive, 0);
    }

    void stackRecordsWhatWasReturned()
    {
        ViewStack stack;
        QVERIFY(!stack.pop(ViewData()));
        QVERIFY(stack.popToFirst(ViewData()).isEmpty());
        const auto first = stack.push(nullptr, object("a"));
        QVERIFY(!first->returnedObject);
        stack.push(nullptr, nullptr);
        stack.pop(ViewData()); // a screen that returned nothing still leaves a record
        QVERIFY(first->returnedObject.has_value());
        QVERIFY(!first->returnedObject->get());
        stack.push(nullptr, nullptr); // covering the entry again forgets the record
        QVERIFY(!first->returnedObject);
        QCOMPARE(stack.replace(nullptr, object("c"))->data, nullptr);
        QCOMPARE(stack.length(), 2);
        QCOMPARE(stack.top()->data->objectName(), QStringLiteral("c"));
    }

    void pushAndPopRebuildTheCoveredScreenWithItsData()
    {
        ViewNavigator navigator;
        QSignalSpy complete(&navigator, &ViewNavigator::viewChangeComplete);
        const ViewData homeData = object("home");
        navigator.setFirstView(makeScreen("home"), homeData);
        QPointer<RecordingScreen> home = active(navigator);
        QCOMPARE(home->name, QStringLiteral("home"));
        QCOMPARE(home->data(), homeData);
        QVERIFY(home->sawDataAtCreation);
        QVERIFY(!home->returnedAtCreation);
        QCOMPARE(complete.count(), 1);

        const ViewData childData = object("child");
        navigator.pushView(makeScreen("child"), childData);
        QCOMPARE(navigator.length(), 2);
        QCOMPARE(active(navigator)->data(), childData);
        QVERIFY(!active(navigator)->returnedAtCreation);
        flushDeletes();
        QVERIFY(!home); // only the top screen is alive
        QCOMPARE(RecordingScreen::alive, 1);
        QCOMPARE(complete.count(), 2);

        const ViewData answer = object("answer");
        active(navigator)->returnsOwn = true;
        active(navigator)->returnOnPop = answer;
        navigator.popView();
        RecordingScreen *rebuilt = active(navigator);
        QCOMPARE(rebuilt->name, QStringLiteral("home"));
        QCOMPARE(rebuilt->data(), homeData); // the very same data object
        QCOMPARE(rebuilt->returnedAtCreation.value(), answer);
        QCOMPARE(navigator.poppedViewReturnedObject().value(), answer);
        QCOMPARE(complete.count(), 3);

        // By default a screen hands back its data object; without data that is a null record.
        navigator.pushView(makeScreen("bare"));
        navigator.popView();
        QVERIFY(active(navigator)->returnedAtCreation.has_value());
        QVERIFY(!active(navigator)->returnedAtCreation->get());
        navigator.pushView(makeScreen("withData"), childData);
        navigator.popView();
        QCOMPARE(active(navigator)->returnedAtCreation.value(), childData);
    }

    void replaceAndPopToFirst()
    {
        ViewNavigator navigator;
        QSignalSpy complete(&navigator, &ViewNavigator::viewChangeComplete);
        navigator.setFirstView(makeScreen("home"));
        navigator.setFirstView(makeScreen("ignored")); // only for an empty stack
        navigator.pushView(makeScreen("menu"));
        const ViewData settingsData = object("settings");
        navigator.replaceView(makeScreen("settings"), settingsData);
        QCOMPARE(navigator.length(), 2);
        QCOMPARE(active(navigator)->name, QStringLiteral("settings"));
        QCOMPARE(active(navigator)->data(), settingsData);
        QVERIFY(!active(navigator)->returnedAtCreation);
        QVERIFY(!navigator.poppedViewReturnedObject());

        navigator.pushView(makeScreen("a"));
        navigator.pushView(makeScreen("b"));
        const ViewData fromTop = object("top");
        active(navigator)->returnsOwn = true;
        active(navigator)->returnOnPop = fromTop;
        complete.clear();
        navigator.popToFirstView();
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(active(navigator)->name, QStringLiteral("home"));
        QCOMPARE(active(navigator)->returnedAtCreation.value(), fromTop);
        QCOMPARE(complete.count(), 1);
        flushDeletes();
        QCOMPARE(RecordingScreen::alive, 1);

        navigator.popToFirstView(); // nothing above the first screen
        QCOMPARE(complete.count(), 1);
        navigator.replaceView(makeScreen("login"), nullptr, ViewNavigator::Transition::SlideRight);
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(active(navigator)->name, QStringLiteral("login"));
    }

    void pendingChangesSurviveTheTripToAChild()
    {
        ViewNavigator navigator;
        navigator.setFirstView(makeScreen("home"));
        navigator.pushView(makeScreen("editor"), object("editorData"));
        active(navigator)->setViewHasChanges(true);
        navigator.pushView(makeScreen("child"));
        QVERIFY(!active(navigator)->viewHasChanges()); // a fresh screen starts clean
        active(navigator)->returnsOwn = true;
        active(navigator)->returnOnPop = object("childResult"); // says nothing about changes
        navigator.popView();
        QCOMPARE(active(navigator)->name, QStringLiteral("editor"));
        QVERIFY(active(navigator)->changesAtCreation);
        QVERIFY(active(navigator)->viewHasChanges());
        QVERIFY(!active(navigator)->data()->property("viewHasChanges").isValid()); // not kept in the data

        // Cleared on the rebuilt screen, it stays cleared after the next trip.
        active(navigator)->setViewHasChanges(false);
        navigator.pushView(makeScreen("child"));
        navigator.popView();
        QVERIFY(!active(navigator)->viewHasChanges());

        // Popped and pushed again, or replaced, the screen starts without changes.
        active(navigator)->setViewHasChanges(true);
        navigator.popView();
        navigator.pushView(makeScreen("editor"));
        QVERIFY(!active(navigator)->viewHasChanges());
        active(navigator)->setViewHasChanges(true);
        navigator.replaceView(makeScreen("editor"));
        QVERIFY(!active(navigator)->viewHasChanges());
    }

    void backKeyGoesToTheScreenFirst()
    {
        ViewNavigator navigator;
        navigator.setFirstView(makeScreen("home"));
        QVERIFY(!navigator.handleBackKey()); // a single screen is left to the system
        navigator.pushView(makeScreen("modal"));
        active(navigator)->handlesBack = true;
        QVERIFY(navigator.handleBackKey());
        QCOMPARE(navigator.length(), 2);
        active(navigator)->handlesBack = false;
        navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        navigator.activateWindow();
        navigator.setFocus();
        QTest::keyClick(&navigator, Qt::Key_Back);
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(active(navigator)->name, QStringLiteral("home"));
    }

    void changesAskedForDuringAChangeRunAfterIt()
    {
        // A screen that moves on as soon as it is created (as the sign-in screen does once connected).
        class Forwarding : public RecordingScreen {
        public:
            Forwarding() : RecordingScreen(QStringLiteral("forwarding")) {}

        protected:
            void creationComplete() override
            {
                navigator()->replaceView(makeScreen("next"));
                // The replace waits: this screen is still the active one here.
                QCOMPARE(navigator()->activeView(), this);
            }
        };
        ViewNavigator navigator;
        QSignalSpy complete(&navigator, &ViewNavigator::viewChangeComplete);
        navigator.setFirstView([] { return new Forwarding; });
        QCOMPARE(active(navigator)->name, QStringLiteral("next"));
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(complete.count(), 2);
    }

    void slidesTakeTheTransitionTime()
    {
        ViewNavigator::setTransitionsEnabled(true);
        ViewNavigator navigator;
        navigator.resize(400, 300);
        navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        QSignalSpy complete(&navigator, &ViewNavigator::viewChangeComplete);
        navigator.setFirstView(makeScreen("home")); // the first screen does not slide
        QCOMPARE(complete.count(), 1);

        QElapsedTimer timer;
        timer.start();
        navigator.pushView(makeScreen("child"));
        QVERIFY(navigator.isTransitionRunning());
        QCOMPARE(complete.count(), 1);
        QCOMPARE(RecordingScreen::alive, 2); // both slide
        QVERIFY(active(navigator)->x() > 0); // the new screen comes in from the right
        QVERIFY(complete.wait(2000));
        QVERIFY(timer.elapsed() >= 450);
        QCOMPARE(active(navigator)->geometry(), navigator.rect());
        flushDeletes();
        QCOMPARE(RecordingScreen::alive, 1);

        // A change during a slide ends that slide at once, then slides itself.
        navigator.popView();
        QVERIFY(navigator.isTransitionRunning());
        QVERIFY(active(navigator)->x() < 0); // going back: the screen comes in from the left
        navigator.pushView(makeScreen("other"));
        QCOMPARE(complete.count(), 3);
        QVERIFY(navigator.isTransitionRunning());
        QVERIFY(complete.wait(2000));
        QCOMPARE(complete.count(), 4);
        QCOMPARE(active(navigator)->name, QStringLiteral("other"));
        QCOMPARE(navigator.length(), 2);
    }
};

QTEST_MAIN(tst_ViewNavigator)
#include "tst_ViewNavigator.moc"
