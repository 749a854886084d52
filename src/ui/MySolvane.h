#pragma once

#include <QWidget>

// The application's window: one stack of screens under the application look.
class MySolvane : public QWidget {
    Q_OBJECT
public:
    explicit MySolvane(QWidget *parent = nullptr);
};
