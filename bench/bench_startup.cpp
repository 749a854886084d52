// Start-up cost: from process start to the first paint of the application's first screen (the
// sign-in screen, nothing remembered), against a minimal Qt Widgets window of the same binary
// measured in the same run, and the resident memory of each once painted. Run without arguments;
// it starts itself as a child in each mode several times, alternating them, and prints medians.
// Run it in a session with a keyring (tests/support/run-isolated.sh) to count the encrypted store,
// under QT_QPA_PLATFORM=offscreen (the default here) or xcb on a display.

#include "MySolvane.h"
#include "Seams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int RUNS = 15;

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Reports once, after the first paint pass of the window (of one that shows the widget with that
// object name, when one is given) has been handled. A pass paints the window before its children,
// so the report's timer is queued before anything the painted widgets queue themselves.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window, const QString &name = QString()) : m_window(window), m_name(name)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window && shows()) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::printf("painted %lld\n", static_cast<long long>(residentKb()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool shows() const
    {
        if (m_name.isEmpty())
            return true;
        const QWidget *named = m_window->findChild<QWidget *>(m_name);
        return named && named->isVisible();
    }

    QWidget *m_window;
    QString m_name;
    bool m_done = false;
};

int child(int argc, char *argv[], const QByteArray &mode)
{
    QApplication app(argc, argv);
    if (mode != "app") {
        QWidget window;
        window.resize(960, 540);
        // The same window with one line of text: what loading the fonts costs.
        if (mode == "label")
            (new QLabel(QStringLiteral("MySolvane"), &window))->move(20, 20);
        FirstPaint watch(&window);
        window.show();
        return app.exec();
    }
    // Nothing leaves the machine: the collector is a closed loopback port.
    Seams::setAnalyticsCollectorUrl(QStringLiteral("http://127.0.0.1:9/collect"));
    MySolvane window;
    // The sign-in screen's form, not the window's background before the screen is in place.
    FirstPaint watch(&window, QStringLiteral("loginForm"));
    window.show();
    return app.exec();
}

struct Sample {
    double ms = 0;
    qint64 kb = 0;
};

Sample runOnce(const QString &mode, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    Sample sample;
    while (process.waitForReadyRead(20000)) {
        const QByteArray line = process.readLine();
        if (line.startsWith("painted")) {
            sample.ms = timer.nsecsElapsed() / 1e6;
            sample.kb = line.mid(8).trimmed().toLongLong();
            break;
        }
    }
    process.waitForFinished(10000);
    return sample;
}

template <typename T> T fastest(const QList<T> &values)
{
    return *std::min_element(values.begin(), values.end());
}

template <typename T> T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv, QByteArray(argv[2]));

    QCoreApplication core(argc, argv);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());

    QList<double> appMs, plainMs, labelMs;
    QList<qint64> appKb, plainKb, labelKb;
    // Alternate the two, so both meet the same state of the machine.
    for (int i = 0; i < RUNS; ++i) {
        const Sample plain = runOnce(QStringLiteral("plain"), env);
        const Sample app = runOnce(QStringLiteral("app"), env);
        const Sample label = runOnce(QStringLiteral("label"), env);
        labelMs << label.ms;
        labelKb << label.kb;
        plainMs << plain.ms;
        plainKb << plain.kb;
        appMs << app.ms;
        appKb << app.kb;
    }
    const double a = median(appMs), p = median(plainMs);
    const qint64 ak = median(appKb), pk = median(plainKb);
    std::printf(
        "first paint (median of %d): application %.1f ms, plain window %.1f ms, ratio %.2f (target <= 1.5)\n",
        RUNS, a, p, p > 0 ? a / p : 0.0);
    std::printf("resident memory once painted: application %lld kB, plain window %lld kB, difference %.1f MB "
                "(target <= 15)\n",
                static_cast<long long>(ak), static_cast<long long>(pk), (ak - pk) / 1024.0);
    std::printf("fastest runs: application %.1f ms, plain window %.1f ms, ratio %.2f\n", fastest(appMs),
                fastest(plainMs), fastest(appMs) / std::max(fastest(plainMs), 0.001));
    std::printf("for comparison, the window with one label: %.1f ms (application ratio %.2f), %lld kB\n",
                median(labelMs), median(labelMs) > 0 ? a / median(labelMs) : 0.0,
                static_cast<long long>(median(labelKb)));
    return 0;
}
