#pragma once

#include <QWidget>

class MySolvaneList;
class QFrame;
class QLabel;

// The body of a feature's menu screen: a centred title, a separator and a list of rows, the list
// as tall as the rows it shows.
class TitledMenuPage final : public QWidget {
    Q_OBJECT
public:
    TitledMenuPage(const QString &objectName, const QString &titleKey, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    MySolvaneList *list() const { return m_list; }
    // The box holds its rows and no empty space below them.
    void fitListTo(int rows);

private:
    QLabel *m_titleLabel;
    QFrame *m_separator;
    MySolvaneList *m_list;
};
