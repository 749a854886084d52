/*
 * Keeps a banner's header, content and background choice in the widget itself and pushes them into
 * a replaceable skin, which does the showing. The setters store first and then update the skin if
 * there is one, so they also work while no skin is set. The slice grid and bounds are worked out
 * from the art here, and the skin is told to read them again after a change. Size flows both ways:
 * the skin follows this widget's rectangle, and the skin's layout requests are passed on to
 * whatever lays out the banner.
 */
#include "Alert.h"

#include "skins/AlertSkin.h"
#include "skins/ArtLibrary.h"

#include <QEvent>
#include <QLabel>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {
// The art's grid element, when the drawing declares one.
const QString SLICE_GRID_ID = QStringLiteral("sliceGrid");
} // namespace

Alert::Alert(QWidget *parent) : QWidget(parent)
{
    setSkin(new AlertSkin);
}

void Alert::setHeader(const QString &header)
{
    if (header == m_header)
        return;
    m_header = header;
    if (m_skin) {
        m_skin->headerDisplay()->setText(header);
        m_skin->headerDisplay()->setVisible(!header.isEmpty());
    }
    updateGeometry();
    emit headerChanged();
}

QList<QWidget *> Alert::content() const
{
    QList<QWidget *> out;
    // The list holds guarded pointers, so an element destroyed elsewhere turns null and is left
    // out here.
    for (const QPointer<QWidget> &element : m_content)
        if (element)
            out.append(element);
    return out;
}

void Alert::setContent(const QList<QWidget *> &content)
{
    // Elements missing from the new list are deleted, those in both lists are kept: going from a,
    // b to b, c deletes a alone. Deletion waits for the event loop, so an element may still be
    // handling an event of its own when it is dropped.
    for (const QPointer<QWidget> &element : m_content)
        if (element && !content.contains(element.data()))
            element->deleteLater();
    m_content.clear();
    for (QWidget *element : content) {
        m_content.append(element);
        if (m_skin)
            m_skin->contentLayout()->addWidget(element);
        else
            element->setParent(this);
    }
    updateGeometry();
}

void Alert::setSkin(AlertSkin *skin)
{
    if (skin == m_skin)
        return;
    // The alert owns its skin, so a replaced one is destroyed here. Passing null leaves the alert
    // without a look, and sizeHint() then falls back to the plain widget's.
    delete m_skin;
    m_skin = skin;
    if (!m_skin)
        return;
    // Setting a parent hides a widget in Qt, hence the show() at the end, once the skin has been
    // filled.
    m_skin->setParent(this);
    m_skin->setGeometry(rect());
    m_skin->headerDisplay()->setText(m_header);
    m_skin->headerDisplay()->setVisible(!m_header.isEmpty());
    for (const QPointer<QWidget> &element : m_content)
        if (element)
            m_skin->contentLayout()->addWidget(element);
    m_skin->readHostRectangles();
    // Must be installed on each new skin: eventFilter() learns from it that the skin's layout
    // wants another size.
    m_skin->installEventFilter(this);
    m_skin->show();
}

void Alert::setBackgroundImage(const QString &artName)
{
    m_backgroundImage = artName;
    commitBackground();
}

void Alert::commitBackground()
{
    // Setting the art already shown changes nothing and sends no signal. A null and an empty
    // string compare equal, so "" on a fresh alert also ends here.
    if (m_backgroundImage == m_background)
        return;
    if (m_backgroundImage.isEmpty()) {
        m_background.clear();
        m_backgroundSlices = QRect(0, 0, 0, 0);
        m_backgroundBounds = QRect(0, 0, 0, 0);
    } else if (const std::shared_ptr<QSvgRenderer> drawing = ArtLibrary::drawing(m_backgroundImage)) {
        m_background = m_backgroundImage;
        const QSize size = drawing->defaultSize();
        // Empty means that the width or the height is zero or less. The fallback grid spans 8 to
        // 94 across and 48 to 94 down in a 100 x 100 box, leaving borders of 8 left, 6 right, 48
        // top and 6 bottom.
        if (size.isEmpty()) {
            // Art without a size of its own: a grid that suits the usual banner art.
            m_backgroundSlices = QRect(8, 48, 86, 46);
            m_backgroundBounds = QRect(0, 0, 100, 100);
        } else if (drawing->elementExists(SLICE_GRID_ID)) {
            m_backgroundSlices = drawing->boundsOnElement(SLICE_GRID_ID).toRect();
            m_backgroundBounds = QRect(QPoint(0, 0), size);
        } else {
            // Without a grid element the middle slice is the whole drawing, so there are no fixed
            // borders.
            m_backgroundSlices = QRect(QPoint(0, 0), size);
            m_backgroundBounds = QRect(QPoint(0, 0), size);
        }
    } else {
        // Not an art of ours: kept as the background name, the grid stays as it was.
        m_background = m_backgroundImage;
    }
    // Comes after name, grid and bounds are all set, and before the signal, so listeners find the
    // skin already told.
    if (m_skin)
        m_skin->readHostRectangles();
    emit backgroundChanged();
}

QSize Alert::sizeHint() const
{
    return m_skin ? m_skin->sizeHint() : QWidget::sizeHint();
}

bool Alert::eventFilter(QObject *watched, QEvent *event)
{
    // The skin is placed by hand, not by a layout of the alert, so its request would otherwise
    // stop here. The event is only observed and still reaches the skin.
    if (watched == m_skin && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void Alert::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_skin)
        m_skin->setGeometry(rect());
}
