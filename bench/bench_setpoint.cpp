// A set-point step on the home screen in demo mode: from the tap on an arrow of the cool editor
// (press and release through the window) to the repainted screen, against one repaint of the
// unchanged home screen. Prints both medians and their ratio.

#include "ScreenFrame.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "views/home/HomeHoldsPanel.h"
#include "views/home/HomeSetPointsPanel.h"
#include "views/home/HomeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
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
    // The clock pinned as in the home screen's tests, so every run steps the same hold.
    ScreenFrame frame;
    Model::initDemoData();
    HomeView *home = frame.openHome();
    if (!home)
        return 1;
    frame.tapBackground();
    SetPointEditor *cool = home->setPoints()->coolEditor();
    // The first edit puts the zone on hold: take the proposed end, so later steps stay on screen.
    ScreenFrame::click(cool->setPointUpButton());
    ScreenFrame::click(home->holds()->holdUntilDoneButton());
    QWidget *window = frame.window();
    window->repaint();
    if (home->currentState() != HomeView::STATE_ACTIVE)
        return 1;

    const double repaint = medianMicroseconds([window](int) { window->repaint(); });
    const double step = medianMicroseconds([window, cool](int i) {
        QWidget *arrow = i % 2 == 0 ? cool->setPointDownButton() : cool->setPointUpButton();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          arrow->mapTo(window, arrow->rect().center()));
        QCoreApplication::processEvents();
        window->repaint();
    });
    std::printf("home screen repaint (unchanged): median %.1f us\n", repaint);
    std::printf("set-point step, tap to repainted screen: median %.1f us\n", step);
    std::printf("ratio step / repaint: %.2f (target <= 2)\n", step / repaint);
    return 0;
}
