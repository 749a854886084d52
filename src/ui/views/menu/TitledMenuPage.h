#pragma once

#include <QWidget>

class MySolvaneList;
class QLabel;

// The body of a feature's menu screen: a title over a list of rows, the list as tall as the rows it
// shows. Centred: the title centred over a separator and a list of fixed width; CentredPlain: the
// same without the separator, the list closer to the title. FullWidth: the title at the left over a
// list as wide as the screen, whose rows show their highlight.
class TitledMenuPage final : public QWidget {
    Q_OBJECT
public:
    enum class Layout { Centred, CentredPlain, FullWidth };
    TitledMenuPage(const QString &objectName, const QString &titleKey, QWidget *parent = nullptr);
    TitledMenuPage(Layout layout, const QString &objectName, const QString &titleKey,
                   QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    MySolvaneList *list() const { return m_list; }
    // The box holds its rows and no empty space below them.
    void fitListTo(int rows);

private:
    QLabel *m_titleLabel;
    MySolvaneList *m_list;
};
