/*
 * Frames a content area with four separate line widgets that can be hidden one at a time. An event
 * filter watches the lines; when one is shown or hidden, layoutParts() shares out the room again
 * and the host is told that its geometry may have changed. Resizing runs the same layout, so it is
 * the single place where the parts get their positions.
 */
#include "BorderContainerUniqueSides.h"

#include "skins/StyleSheet.h"

#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

namespace {
QFrame *makeLine(const QString &name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    // The lines are plain decoration, so a press on one goes to the widget beneath it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    StyleSheet::setStyleName(line, QStringLiteral("borderContainerLine"));
    return line;
}
} // namespace

BorderContainerUniqueSides::BorderContainerUniqueSides(QWidget *parent)
    : Skin(parent), m_topLine(makeLine(QStringLiteral("topLine"), this)),
      m_rightLine(makeLine(QStringLiteral("rightLine"), this)),
      m_bottomLine(makeLine(QStringLiteral("bottomLine"), this)),
      m_leftLine(makeLine(QStringLiteral("leftLine"), this)), m_contentGroup(new QWidget(this))
{
    // The content takes its own presses; only the lines let them through.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    auto *layout = new QVBoxLayout(m_contentGroup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A line hidden or shown again gives its room to the content or takes it back.
    for (QFrame *line : {m_topLine, m_rightLine, m_bottomLine, m_leftLine})
        line->installEventFilter(this);
    layoutParts();
}

bool BorderContainerUniqueSides::eventFilter(QObject *watched, QEvent *event)
{
    // The ToParent events follow a line's own show or hide call even while the whole screen is
    // hidden, so the layout is already right when the screen appears.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        layoutParts();
        if (host())
            host()->updateGeometry();
    }
    return Skin::eventFilter(watched, event);
}

void BorderContainerUniqueSides::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    layoutParts();
}

void BorderContainerUniqueSides::layoutParts()
{
    const int w = width();
    const int h = height();
    // isVisibleTo(this) ignores whether the skin itself is on screen. With the left line hidden, a
    // 100 by 50 skin gives the content x 0, y 2 and a size of 98 by 46.
    const int top = m_topLine->isVisibleTo(this) ? LINE_WEIGHT : 0;
    const int right = m_rightLine->isVisibleTo(this) ? LINE_WEIGHT : 0;
    const int bottom = m_bottomLine->isVisibleTo(this) ? LINE_WEIGHT : 0;
    const int left = m_leftLine->isVisibleTo(this) ? LINE_WEIGHT : 0;
    // Hidden lines are placed too, so they are in position as soon as they are shown.
    m_topLine->setGeometry(0, 0, w, LINE_WEIGHT);
    m_bottomLine->setGeometry(0, h - LINE_WEIGHT, w, LINE_WEIGHT);
    m_leftLine->setGeometry(0, 0, LINE_WEIGHT, h);
    m_rightLine->setGeometry(w - LINE_WEIGHT, 0, LINE_WEIGHT, h);
    m_contentGroup->setGeometry(left, top, std::max(0, w - left - right), std::max(0, h - top - bottom));
}

QSize BorderContainerUniqueSides::sizeHint() const
{
    const int lines = 2 * LINE_WEIGHT;
    // Room for both lines is counted in each direction even if some are hidden: content of 96 by
    // 40 asks for 100 by 44. An invalid hint of -1 is raised to 0 first.
    return m_contentGroup->sizeHint().expandedTo(QSize(0, 0)) + QSize(lines, lines);
}

QSize BorderContainerUniqueSides::minimumSizeHint() const
{
    const int lines = 2 * LINE_WEIGHT;
    return m_contentGroup->minimumSizeHint().expandedTo(QSize(0, 0)) + QSize(lines, lines);
}
