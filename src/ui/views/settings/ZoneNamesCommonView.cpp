/*
 * Shows one page of ready-made zone names as a grid of buttons. The constructor builds empty
 * buttons, and init() fills them once the request that names the page is at hand. A tap stores the
 * name in the request and pushes the confirmation with that same object, while the done button of
 * the first page pushes a second instance of this class with a request of its own.
 */
#include "ZoneNamesCommonView.h"

#include "ViewNavigator.h"
#include "components/SkinnableButton.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "skins/ZoneToggleButtonSkin.h"
#include "text/Texts.h"
#include "viewModels/ZoneNames.h"
#include "views/settings/ZoneNameRequestData.h"
#include "views/settings/ZoneNamesSaveView.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

namespace {
constexpr int COLUMNS = 3;
}

ZoneNamesCommonView::ZoneNamesCommonView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ZoneNamesCommonView"));
    setTitle(QStringLiteral("Zone Names - Common"));
    setHelpID(QStringLiteral("ZONE_NAMES-ZNS-2-0"));

    m_page.setTitle(Texts::content(QStringLiteral("zoneNames.commonTitle")));
    m_zoneButtonGroup = new QFrame;
    m_zoneButtonGroup->setObjectName(QStringLiteral("zoneButtonGroup"));
    StyleSheet::setStyleName(m_zoneButtonGroup, QStringLiteral("dialogBackground"));
    m_zoneButtonGroup->setFixedSize(GRID_WIDTH, GRID_HEIGHT);
    auto *grid = new QGridLayout(m_zoneButtonGroup);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(8);
    // Names count from 1, grid cells from 0: button 5 lands in row 4 / 3 = 1, column 4 % 3 = 1,
    // the middle of the grid.
    for (int n = 1; n <= ZoneNames::NAMES_PER_PAGE; ++n) {
        auto *button = new SkinnableButton(new ZoneToggleButtonSkin);
        button->setObjectName(QStringLiteral("zoneButton%1").arg(n));
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid->addWidget(button, (n - 1) / COLUMNS, (n - 1) % COLUMNS);
        connect(button, &QAbstractButton::clicked, this, [this, button] { zoneClickHandler(button); });
        m_buttons.append(button);
    }
    m_page.addWidget(m_zoneButtonGroup);
    setContent({m_page.root()});
}

SkinnableButton *ZoneNamesCommonView::zoneButton(int n) const
{
    // Any number outside the range gives null, so callers must check before use.
    return n >= 1 && n <= m_buttons.size() ? m_buttons.at(n - 1) : nullptr;
}

void ZoneNamesCommonView::init()
{
    MySolvaneView::init();
    const auto request = dataAs<ZoneNameRequestData>();
    // Any page other than 1, and a missing request, falls back to the first page.
    m_pageIndex = request && request->request.page == 1 ? 1 : 0;
    if (request)
        m_page.setPrompt(ZoneNames::editTitle(request->request));
    const QStringList names = ZoneNames::commonNames(m_pageIndex);
    // value() gives an empty text past the end of the list, so a short page leaves blank buttons
    // instead of reading out of range.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setText(names.value(i));
    if (m_pageIndex == 0)
        doneButton()->setText(Texts::content(QStringLiteral("more")));
    else
        doneButton()->hide();
}

void ZoneNamesCommonView::doneClickHandler()
{
    const auto request = dataAs<ZoneNameRequestData>();
    if (m_pageIndex != 0 || !request || !navigator())
        return;
    // The second page writes its pick into this new object, so the request shared with the menu
    // keeps the name it had.
    navigator()->pushView(ViewNavigator::factory<ZoneNamesCommonView>(),
                          std::make_shared<ZoneNameRequestData>(request->request.forSecondPage()));
}

void ZoneNamesCommonView::zoneClickHandler(SkinnableButton *button)
{
    const auto request = dataAs<ZoneNameRequestData>();
    // The checks come before the write, so a tap that is dropped leaves the shared name untouched.
    if (!request || !isActiveScreen() || !navigator())
        return;
    // Must be set before the push: the confirmation gets the same object and builds its question
    // from it.
    request->request.newName = button->text();
    navigator()->pushView(ViewNavigator::factory<ZoneNamesSaveView>(), request);
}
