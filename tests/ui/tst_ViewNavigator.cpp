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
    // The names of the screens started, in order.
    inline static QStringList started;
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
        started.append(name);
        sawDataAtCreation = data() != nullptr;
        returnedAtCreation = returnedObject();
        changesAtCreation = viewHasChanges();
    }
};

ScreenFactory makeScreen(const QString &name)
{
    return [name] { return new RecordingScreen(name); };
}

// The screen on top, once the changes asked for so far are built.
RecordingScreen *active(ViewNavigator &navigator)
{
    navigator.settle();
    return static_cast<RecordingScreen *>(navigator.activeView());
}

// A navigator holding screens of these names, the last one built and on top.
void fill(ViewNavigator &navigator, const QStringList &names, const QHash<QString, ViewData> &data = {})
{
    navigator.setFirstView(makeScreen(names.first()), data.value(names.first()));
    for (const QString &name : names.mid(1))
        navigator.pushView(makeScreen(name), data.value(name));
    navigator.settle();
    RecordingScreen::started.clear();
}

// A data object that says only its name.
class NamedData : public IViewData {
public:
    explicit NamedData(QString name) : name(std::move(name)) {}
    const QString name;
};

ViewData object(const QString &label)
{
    return std::make_shared<NamedData>(label);
}

QString nameOf(const ViewData &data)
{
    const auto named = std::dynamic_pointer_cast<NamedData>(data);
    return named ? named->name : QString();
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_ViewNavigator : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ViewNavigator::setTransitionsEnabled(false);
        RecordingScreen::started.clear();
    }
    void cleanup()
    {
        flushDeletes();
        QCOMPARE(RecordingScreen::alive, 0);
    }

    void stackRecordsWhatWasReturned()
    {
        ViewStack stack;
        QVERIFY(!stack.pop(ViewData()));
        QVERIFY(stack.popTo(1, nullptr).isEmpty());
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
        QCOMPARE(nameOf(stack.top()->data), QStringLiteral("c"));

        // Popping several: each removed entry hands its return to the one below, so the entry left
        // on top holds what the entry just above it gave; an entry not built gives its data or a
        // new empty object, never null.
        stack.push(nullptr, nullptr);
        stack.push(nullptr, object("d"));
        stack.push(nullptr, object("e"));
        QStringList asked;
        const auto removed = stack.popTo(2, [&](const ViewStack::Entry &entry) -> std::optional<ViewData> {
            asked << (entry->data ? nameOf(entry->data) : QStringLiteral("none"));
            // "e" stands for a live screen that returns nothing.
            if (entry->data && nameOf(entry->data) == QLatin1String("e"))
                return ViewData();
            return ViewStack::defaultReturn(entry);
        });
        QCOMPARE(asked, QStringList({"e", "d", "none"}));
        QCOMPARE(removed.size(), 3);
        QCOMPARE(stack.length(), 2);
        QVERIFY(stack.top()->returnedObject.has_value());
        QVERIFY(stack.top()->returnedObject->get()); // the data-less entry gave an empty object
        QVERIFY(std::dynamic_pointer_cast<EmptyViewData>(ViewStack::defaultReturn(nullptr)));
        QCOMPARE(stack.popTo(0, nullptr).size(), 1); // one entry always stays
        QCOMPARE(stack.length(), 1);

        // Left alone: every entry goes, the new one is fresh.
        stack.push(nullptr, nullptr);
        QCOMPARE(stack.resetTo(nullptr, object("login")).size(), 2);
        QCOMPARE(stack.length(), 1);
        QCOMPARE(nameOf(stack.top()->data), QStringLiteral("login"));
        QVERIFY(!stack.top()->returnedObject);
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

        // By default a live screen hands back its data object; without data that is a null record.
        navigator.pushView(makeScreen("bare"));
        QCOMPARE(active(navigator)->name, QStringLiteral("bare"));
        navigator.popView();
        QVERIFY(active(navigator)->returnedAtCreation.has_value());
        QVERIFY(!active(navigator)->returnedAtCreation->get());
        navigator.pushView(makeScreen("withData"), childData);
        QCOMPARE(active(navigator)->name, QStringLiteral("withData"));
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

        // Over two screens the first reads what the live screen returns.
        const ViewData fromTop = object("top");
        active(navigator)->returnsOwn = true;
        active(navigator)->returnOnPop = fromTop;
        complete.clear();
        navigator.popToFirstView();
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(active(navigator)->name, QStringLiteral("home"));
        QCOMPARE(active(navigator)->returnedAtCreation.value(), fromTop);
        QCOMPARE(complete.count(), 1);

        // Over more, what the screen just above it returns: that one was never built, so its data.
        const ViewData aData = object("a");
        navigator.pushView(makeScreen("a"), aData);
        navigator.pushView(makeScreen("b"));
        active(navigator)->returnsOwn = true;
        active(navigator)->returnOnPop = fromTop;
        complete.clear();
        navigator.popToFirstView();
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(active(navigator)->name, QStringLiteral("home"));
        QCOMPARE(active(navigator)->returnedAtCreation.value(), aData);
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
        QVERIFY(!active(navigator)->data()->viewHasChanges()); // not kept in the data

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

    void changesAskedForInOneTurnBuildOnlyTheScreenOnTop_data()
    {
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("reads");
        // reads: the object the screen left on top was given ("-" for none, "empty" for a new empty
        // object, else the name of a data object).
        QTest::newRow("pop and push")
            << QStringList{"S1", "S2"} << "pop push:N" << QStringList{"S1", "N"} << "-";
        QTest::newRow("pop to two of five")
            << QStringList{"S1", "S2", "S3", "S4", "S5"} << "popTo:2" << QStringList{"S1", "S2"} << "S3";
        QTest::newRow("pop, pop") << QStringList{"S1", "S2", "S3"} << "pop pop" << QStringList{"S1"} << "S2";
        QTest::newRow("push and pop back")
            << QStringList{"S1", "S2"} << "push:N pop" << QStringList{"S1", "S2"} << "empty";
        QTest::newRow("pop to first, replace")
            << QStringList{"S1", "S2", "S3"} << "first replace:L" << QStringList{"L"} << "-";
        QTest::newRow("leave alone") << QStringList{"S1", "S2", "S3"} << "alone:L" << QStringList{"L"} << "-";
        QTest::newRow("replace twice")
            << QStringList{"S1"} << "replace:A replace:B" << QStringList{"B"} << "-";
    }
    void changesAskedForInOneTurnBuildOnlyTheScreenOnTop()
    {
        QFETCH(QStringList, stack);
        QFETCH(QString, changes);
        QFETCH(QStringList, left);
        QFETCH(QString, reads);
        ViewNavigator navigator;
        QSignalSpy complete(&navigator, &ViewNavigator::viewChangeComplete);
        // Every screen but the first carries a data object of its own name; pushed ones carry none.
        QHash<QString, ViewData> data;
        for (const QString &name : stack.mid(1))
            data.insert(name, object(name));
        fill(navigator, stack, data);
        QPointer<RecordingScreen> old = active(navigator);
        complete.clear();

        for (const QString &change : changes.split(u' ')) {
            const QString verb = change.section(u':', 0, 0);
            const QString arg = change.section(u':', 1);
            if (verb == "pop")
                navigator.popView();
            else if (verb == "push")
                navigator.pushView(makeScreen(arg));
            else if (verb == "popTo")
                navigator.popTo(arg.toInt());
            else if (verb == "first")
                navigator.popToFirstView();
            else if (verb == "replace")
                navigator.replaceView(makeScreen(arg));
            else if (verb == "alone")
                navigator.leaveAlone(makeScreen(arg));
            // The stack follows at once; the screen that was on top takes no more input.
            QVERIFY(navigator.isChangePending());
            QVERIFY(!old->isActiveScreen());
            QVERIFY(!navigator.activeView());
        }
        QCOMPARE(navigator.length(), left.size());
        QVERIFY(RecordingScreen::started.isEmpty()); // nothing is built before the event loop

        QTRY_VERIFY(!navigator.isChangePending());
        QCOMPARE(RecordingScreen::started, QStringList{left.last()});
        QCOMPARE(complete.count(), 1);
        RecordingScreen *top = active(navigator);
        QCOMPARE(top->name, left.last());
        QVERIFY(top->isActiveScreen());
        if (reads == "-") {
            QVERIFY(!top->returnedAtCreation);
        } else {
            QVERIFY(top->returnedAtCreation.has_value());
            QVERIFY(top->returnedAtCreation->get());
            QCOMPARE(nameOf(top->returnedAtCreation.value()), reads == "empty" ? QString() : reads);
        }
        flushDeletes();
        QCOMPARE(RecordingScreen::alive, 1);
    }

    void aScreenThatMovesOnWhileCreatedGivesWayAtOnce()
    {
        // A screen that moves on as soon as it is created (as the sign-in screen does once connected).
        class Forwarding : public RecordingScreen {
        public:
            Forwarding() : RecordingScreen(QStringLiteral("forwarding")) {}

        protected:
            void creationComplete() override
            {
                RecordingScreen::creationComplete();
                navigator()->replaceView(makeScreen("next"));
                // The replace is made at once: this screen is no longer the active one.
                QVERIFY(!isActiveScreen());
                QCOMPARE(navigator()->length(), 1);
            }
        };
        ViewNavigator navigator;
        QSignalSpy complete(&navigator, &ViewNavigator::viewChangeComplete);
        navigator.setFirstView([] { return new Forwarding; });
        QCOMPARE(active(navigator)->name, QStringLiteral("next"));
        QCOMPARE(RecordingScreen::started, QStringList({"forwarding", "next"}));
        QCOMPARE(navigator.length(), 1);
        QCOMPARE(complete.count(), 1); // only the screen shown is reported
        flushDeletes();
        QCOMPARE(RecordingScreen::alive, 1);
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
        navigator.settle();
        QCOMPARE(complete.count(), 1);

        QElapsedTimer timer;
        timer.start();
        navigator.pushView(makeScreen("child"));
        navigator.settle();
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
        QVERIFY(active(navigator));
        QVERIFY(navigator.isTransitionRunning());
        QVERIFY(active(navigator)->x() < 0); // going back: the screen comes in from the left
        navigator.pushView(makeScreen("other"));
        navigator.settle();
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
