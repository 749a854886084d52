#include "MySolvane.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MySolvane"));
    QApplication::setOrganizationName(QStringLiteral("mySolvane"));
    MySolvane window;
    window.show();
    return app.exec();
}
