/*
 * Runs the fake cloud as a command-line program until its event loop ends, exiting with 2 for a
 * bad port and 1 when listening fails.
 */
#include "FakeCloud.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."), QStringLiteral("N"),
                      QStringLiteral("8080")});
    parser.process(app);
    bool ok = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&ok);
    // Checked before the cast to quint16, which would wrap 65536 to 0.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "--port needs a number from 0 to 65535\n");
        return 2;
    }
    FakeCloud cloud;
    if (!cloud.start(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%s\n",
                     qPrintable(parser.value(QStringLiteral("port"))));
        return 1;
    }
    std::printf("fake cloud on %s\n", qPrintable(cloud.baseUrl()));
    // Piped output is buffered, and exec() blocks, so a waiting parent process would not see the
    // address without this.
    std::fflush(stdout);
    return app.exec();
}
