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
    FakeCloud cloud;
    if (!cloud.start(quint16(parser.value(QStringLiteral("port")).toUInt()))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%s\n",
                     qPrintable(parser.value(QStringLiteral("port"))));
        return 1;
    }
    std::printf("fake cloud on %s\n", qPrintable(cloud.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
