// A period time step on the weekly schedule editor in demo mode: from the tap on the time editor's
// later or earlier control (press and release through the window; the day's validation and the
// write of its five periods included) to the repainted screen, against one repaint of the
// unchanged editor screen. Prints both medians and their ratio.

#include "ScreenFrame.h"
#include "ViewNavigator.h"
#include "components/PeriodEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "views/schedule/ScheduleView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int WARM_UP = 20;
constexpr int RUNS = 301;

double median(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return double(samples[samples.size() / 2]) / 1000.0;
}

template <typename F> double medianMicroseconds(F &&step)
{
    for (int i = 0; i < WARM_UP; ++i)
        step(i);
    std::vector<qint64> samples;
    samples.reserve(RUNS);
    QElapsedTimer timer;
    for (int i = 0; i < RUNS; ++i) {
        timer.start();
        step(i);
        samples.push_back(timer.nsecsElapsed());
    }
    return median(std::move(samples));
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StyleSheet::applyToApplication();
    Model::initDemoData();
    Model::setZoneIndex(1);
    ScreenFrame frame;
    frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
    frame.navigator()->pushView(ViewNavigator::factory<ScheduleView>());
    auto *view = frame.top<ScheduleView>();
    if (!view)
        return 1;
    PeriodEditor *editor = view->editor(1);
    ScreenFrame::click(editor->timeButton());
    QWidget *window = frame.window();
    window->repaint();
    if (view->currentState() != ScheduleView::STATE_SELECTED)
        return 1;

    const double repaint = medianMicroseconds([window](int) { window->repaint(); });
    // Later and earlier in turn, so the period stays where it is in the day.
    const double step = medianMicroseconds([window, editor](int i) {
        QWidget *arrow = i % 2 == 0 ? editor->upButton() : editor->downButton();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          arrow->mapTo(window, arrow->rect().center()));
        QCoreApplication::processEvents();
        window->repaint();
    });
    if (!view->viewHasChanges())
        return 1;
    std::printf("schedule editor repaint (unchanged): median %.1f us\n", repaint);
    std::printf("period time step, tap to repainted screen: median %.1f us\n", step);
    std::printf("ratio step / repaint: %.2f (target <= 2)\n", step / repaint);
    return 0;
}
