/*
 * Stacks a full-size background image and a content group that holds the navigator. The art is
 * chosen once, from the build brand, during construction. After that resizeEvent keeps all three
 * parts at the size of this widget, while the state is only stored for callers to read.
 */
#include "MySolvaneViewNavigatorApplicationSkin.h"

#include "NavigatorScreen.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/VectorImage.h"
#include "data/Model.h"

MySolvaneViewNavigatorApplicationSkin::MySolvaneViewNavigatorApplicationSkin(QWidget *hostComponent)
    : QWidget(hostComponent), m_host(hostComponent)
{
    setObjectName(QStringLiteral("applicationSkin"));
    m_background = new VectorImage(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setScaleMode(VectorImage::SCALE_ZOOM);
    m_background->setSource(backgroundArt(Seams::buildBrand()));
    // Created after the background, so it stacks in front of it.
    m_contentGroup = new QWidget(this);
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    m_navigator = new ViewNavigator(m_contentGroup);
    m_navigator->setObjectName(QStringLiteral("navigator"));
    // Takes the host's size once, here; resizeEvent only passes this widget's own size on to its
    // parts. A null host leaves the default geometry.
    if (hostComponent)
        setGeometry(hostComponent->rect());
}

QString MySolvaneViewNavigatorApplicationSkin::backgroundArt(const QString &brand)
{
    // The third brand shares the second brand's art.
    if (brand == Model::BRAND_TOLMEK || brand == Model::BRAND_PEMRA)
        return QStringLiteral("appBackground_tolmek");
    // Every other brand string, including an empty one, gets this art.
    return QStringLiteral("appBackground_halvern");
}

void MySolvaneViewNavigatorApplicationSkin::setCurrentState(const QString &state)
{
    // Stores the name as given, without checking it or repainting.
    m_state = state;
}

void MySolvaneViewNavigatorApplicationSkin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    m_contentGroup->setGeometry(rect());
    m_navigator->setGeometry(m_contentGroup->rect());
}
