/*
 * Walks the widget tree below a root, one element per nextStep() call and without recursion.
 * m_current and m_position name the next place to read, while m_stack holds where to go on in each
 * outer container. Callers start with 0, pass back each step they get and stop when they get 0.
 * Any other step that is not the latest one throws, here and in the two readers.
 */
#include "VisualElementContainerProxy.h"

#include <QAbstractButton>
#include <QLayout>
#include <stdexcept>

namespace {

const char *const OUT_OF_ORDER = "Enumeration index called out of order.";

// Items that are neither widget nor layout, such as spacers, are skipped.
void collect(const QLayout *layout, QList<QWidget *> &out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            out.append(widget);
        else if (const QLayout *inner = item->layout())
            collect(inner, out);
    }
}

} // namespace

VisualElementContainerProxy::VisualElementContainerProxy(QWidget *container) : m_root(container)
{
    if (!container)
        throw std::invalid_argument("The container must be an element container.");
}

bool VisualElementContainerProxy::isContainer(const QWidget *widget)
{
    return widget && !qobject_cast<const QAbstractButton *>(widget);
}

QList<QWidget *> VisualElementContainerProxy::elementsOf(const QWidget *container)
{
    QList<QWidget *> elements;
    if (!container)
        return elements;
    if (const QLayout *layout = container->layout()) {
        collect(layout, elements);
        return elements;
    }
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Child windows, such as dialogs, belong to the container but do not appear inside it.
        if (widget && !widget->isWindow())
            elements.append(widget);
    }
    return elements;
}

int VisualElementContainerProxy::nextStep(int step)
{
    if (step == 0) {
        m_current = m_root;
        m_position = 0;
        m_stack.clear();
        m_lastValue = nullptr;
        m_lastStep = 0;
    } else if (step != m_lastStep) {
        throw std::logic_error(OUT_OF_ORDER);
    }
    while (true) {
        // A container deleted between steps reads as null and has no elements, so the walk goes on
        // from the stack.
        const QList<QWidget *> elements = elementsOf(m_current);
        if (m_current && m_position < elements.size()) {
            QWidget *element = elements.at(m_position);
            if (isContainer(element)) {
                // Resumes after this container, not at it: for a root holding A (with x inside)
                // and B, position 1 is saved, and the walk gives A, x, B.
                m_stack.append({m_current, m_position + 1});
                m_current = element;
                m_position = 0;
            } else {
                ++m_position;
            }
            m_lastValue = element;
            m_lastStep = step + 1;
            return m_lastStep;
        }
        // The end leaves m_lastStep alone, so the last element can still be read by its step.
        if (m_stack.isEmpty())
            return 0;
        const Resume resume = m_stack.takeLast();
        m_current = resume.container;
        m_position = resume.position;
    }
}

void VisualElementContainerProxy::checkCurrent(int step) const
{
    // Before the first step m_lastStep is 0, and there is nothing to read.
    if (step != m_lastStep || m_lastStep == 0)
        throw std::logic_error(OUT_OF_ORDER);
}

QString VisualElementContainerProxy::nameAt(int step) const
{
    checkCurrent(step);
    return QString::number(step);
}

QWidget *VisualElementContainerProxy::valueAt(int step) const
{
    checkCurrent(step);
    return m_lastValue;
}
