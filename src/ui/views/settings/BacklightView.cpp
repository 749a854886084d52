/*
 * Shows the activities as a grid, with the buttons in row 0, their levels in row 1 and the caption
 * in column 0. The constructor adds one column per entry of ACTIVITIES and files its button and
 * label under the activity id. update() walks the same list to refresh the level texts, and a tap
 * pushes BacklightIntensityView with the id as its data.
 */
#include "BacklightView.h"

#include "ViewNavigator.h"
#include "components/SkinnableButton.h"
#include "skins/ActivityButtonSkins.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/BacklightLevels.h"
#include "views/settings/BacklightActivityData.h"
#include "views/settings/BacklightIntensityView.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int BUTTON_WIDTH = 150;
constexpr int BUTTON_HEIGHT = 64;
} // namespace

BacklightView::BacklightView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("BacklightView"));
    setTitle(QStringLiteral("Backlight Activity Selection"));
    setHelpID(QStringLiteral("MENU-MUS-28-0"));

    m_page.setTitle(Texts::content(QStringLiteral("backlightTitle")));
    m_page.setPrompt(Texts::content(QStringLiteral("backlightSelect")));
    m_page.promptLabel()->setObjectName(QStringLiteral("selectLabel"));

    auto *tiles = new QWidget;
    tiles->setObjectName(QStringLiteral("activityTiles"));
    auto *grid = new QGridLayout(tiles);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    m_levelLabel = new QLabel(Texts::content(QStringLiteral("backlightLevel")));
    m_levelLabel->setObjectName(QStringLiteral("levelLabel"));
    StyleSheet::setStyleName(m_levelLabel, QStringLiteral("backlightLevelCaption"));
    m_levelLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_levelLabel, 1, 0);

    // Column 0 belongs to the caption, so the activities start at 1. With four of them they fill
    // columns 1 to 4, and the loop leaves this at 5, the empty column on the right.
    int column = 1;
    for (const QString &activity : BacklightLevels::ACTIVITIES) {
        auto *button = new SkinnableButton;
        // The names are built from the id: "home" gives "homeButton" here and "homeLevelLabel"
        // below.
        button->setObjectName(activity + QStringLiteral("Button"));
        ActivityButtonSkins::dress(button, activity, ActivityButtonSkins::Place::HomeScreen);
        button->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        button->setFocusPolicy(Qt::NoFocus);
        auto *level = new QLabel;
        level->setObjectName(activity + QStringLiteral("LevelLabel"));
        level->setTextFormat(Qt::PlainText);
        level->setAlignment(Qt::AlignCenter);
        StyleSheet::setStyleName(level, QStringLiteral("whiteLabel largeLabel"));
        grid->addWidget(button, 0, column);
        grid->addWidget(level, 1, column);
        ++column;
        m_buttons.insert(activity, button);
        m_levels.insert(activity, level);
        // The id is captured by copy, so each button keeps its own after the loop has moved on.
        connect(button, &QAbstractButton::clicked, this, [this, activity] {
            // A tap is dropped when this screen is not the active one, so it cannot push a level
            // screen over another.
            if (isActiveScreen() && navigator())
                navigator()->pushView(ViewNavigator::factory<BacklightIntensityView>(),
                                      std::make_shared<BacklightActivityData>(activity));
        });
    }
    // The captions' column mirrors an empty one on the right, so the buttons stand centred.
    grid->setColumnMinimumWidth(0, 60);
    grid->setColumnMinimumWidth(column, 60);
    m_page.addWidget(tiles);
    setContent({m_page.root()});
}

void BacklightView::update()
{
    // value() gives a null pointer for an id it does not hold, so this loop must use the list the
    // constructor filled the hash from.
    for (const QString &activity : BacklightLevels::ACTIVITIES)
        m_levels.value(activity)->setText(BacklightLevels::shownLevel(activity));
}
