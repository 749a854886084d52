#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// A depth-first walk over the elements below a container, each container handed out before its own
// elements, the root never. It is stepped like an enumeration: nextStep(0) starts over, nextStep(n)
// gives step n + 1 (0 when the walk is over), valueAt(n) and nameAt(n) read the current step.
// The containers' element lists are read as they are at each step.
class VisualElementContainerProxy {
public:
    // Throws std::invalid_argument for no container.
    explicit VisualElementContainerProxy(QWidget *container);

    int nextStep(int step);
    QString nameAt(int step) const;
    QWidget *valueAt(int step) const;

    // A container of elements: any widget but a control (buttons hold only their look).
    static bool isContainer(const QWidget *widget);
    // A container's elements in layout order (nested layouts flattened); without a layout, its child
    // widgets in order.
    static QList<QWidget *> elementsOf(const QWidget *container);

private:
    struct Resume {
        QPointer<QWidget> container;
        int position;
    };

    void checkCurrent(int step) const;

    QPointer<QWidget> m_root;
    QPointer<QWidget> m_current;
    int m_position = 0;
    QList<Resume> m_stack;
    QPointer<QWidget> m_lastValue;
    int m_lastStep = 0;
};
