/*
 * Asks whether the chosen name should be saved and acts on the answer. Yes writes the name and
 * starts a sync, and the screen then waits until syncDidComplete() or syncDidError() is called;
 * both end in returnToZoneGrid(). No only steps back one screen and writes nothing.
 */
#include "ZoneNamesSaveView.h"

#include "ViewNavigator.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "skins/PillGreenSkin.h"
#include "skins/PillRedSkin.h"
#include "skins/Skin.h"
#include "text/Texts.h"
#include "viewModels/ZoneNames.h"
#include "views/settings/ZoneNameRequestData.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
constexpr int BUTTON_WIDTH = 160;
constexpr int BUTTON_HEIGHT = 48;

SkinnableButton *makeButton(const QString &name, Skin *skin, const QString &text)
{
    auto *button = new SkinnableButton(skin);
    button->setObjectName(name);
    button->setText(text);
    button->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

ZoneNamesSaveView::ZoneNamesSaveView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ZoneNamesSaveView"));
    setTitle(QStringLiteral("Zone Names - Confirmation"));
    setHelpID(QStringLiteral("ZONE_NAMES-ZNS-3-0"));

    m_yesButton =
        makeButton(QStringLiteral("yesButton"), new PillGreenSkin, Texts::content(QStringLiteral("yes")));
    m_noButton =
        makeButton(QStringLiteral("noButton"), new PillRedSkin, Texts::content(QStringLiteral("no")));
    auto *answers = new QWidget;
    answers->setObjectName(QStringLiteral("answers"));
    auto *row = new QHBoxLayout(answers);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    row->addWidget(m_yesButton);
    row->addWidget(m_noButton);
    m_page.addSpacing(16);
    m_page.addWidget(answers);
    setContent({m_page.root()});

    // Both answers count only while this is the active screen, so a late tap cannot save or pop a
    // second time from beneath another screen.
    connect(m_yesButton, &QAbstractButton::clicked, this, [this] {
        if (isActiveScreen())
            yesClickHandler();
    });
    connect(m_noButton, &QAbstractButton::clicked, this, [this] {
        if (isActiveScreen())
            noClickHandler();
    });
}

void ZoneNamesSaveView::init()
{
    MySolvaneView::init();
    // Only the question's own answers lead on.
    backButton()->hide();
    doneButton()->hide();
}

void ZoneNamesSaveView::update()
{
    // The question is built from the request on each update, so it carries the name the request
    // holds at that moment.
    if (const auto request = dataAs<ZoneNameRequestData>())
        m_page.setTitle(ZoneNames::confirmationQuestion(request->request));
}

void ZoneNamesSaveView::yesClickHandler()
{
    const auto request = dataAs<ZoneNameRequestData>();
    if (!request)
        return;
    // The order matters: the name has to be in the configuration and the change flag set before
    // the sync starts.
    ZoneNames::save(request->request);
    Model::systemHasChanges = true;
    syncSystemData();
}

void ZoneNamesSaveView::noClickHandler()
{
    // The request keeps its new name, so the choice is not lost by answering No.
    if (navigator())
        navigator()->popView();
}

void ZoneNamesSaveView::syncDidComplete(const MySolvaneEvent &event)
{
    // The base class goes first, while this view is still on the stack; returnToZoneGrid() may
    // remove it.
    MySolvaneView::syncDidComplete(event);
    returnToZoneGrid();
}

void ZoneNamesSaveView::syncDidError(const MySolvaneEvent &event)
{
    // As on success, the base class handles the event before the screens are closed.
    MySolvaneView::syncDidError(event);
    returnToZoneGrid();
}

void ZoneNamesSaveView::returnToZoneGrid()
{
    const auto request = dataAs<ZoneNameRequestData>();
    if (!navigator() || !request)
        return;
    // Counted back from the top of the stack, so it does not matter how many screens lie beneath
    // the grid: 6 screens with 4 to close give 2. The number depends on the request because the
    // way over the second page of common names is one screen longer than the others.
    popToViewIndex(navigator()->length() - ZoneNames::screensToClose(request->request));
}
