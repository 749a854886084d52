#include "MySolvane.h"

#include "data/Model.h"

MySolvane::MySolvane(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("MySolvane"));
    resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
    setStyleSheet(QStringLiteral("background: black;"));
}
