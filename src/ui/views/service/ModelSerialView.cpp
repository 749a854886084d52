/*
 * Offers a grid of equipment buttons and opens the number details of the one tapped. The
 * constructor creates the buttons and connects each to its own part of m_equipment; update()
 * refreshes that member and paints the buttons from it. A tap goes through open(), which wraps the
 * chosen equipment in an EquipmentListData and pushes ModelSerialDetailView with it.
 */
#include "ModelSerialView.h"

#include "ViewNavigator.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/service/EquipmentButton.h"
#include "views/service/EquipmentListData.h"
#include "views/service/ModelSerialDetailView.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int COLUMNS = 3;
constexpr int GAP = 14;

QLabel *makeLabel(const QString &name, const QString &style)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(label, style);
    return label;
}
} // namespace

ModelSerialView::ModelSerialView(QWidget *parent)
    : MySolvaneView(parent),
      m_titleLabel(makeLabel(QStringLiteral("titleLabel"), QStringLiteral("whiteLabel largeLabel"))),
      m_tileLabel(makeLabel(QStringLiteral("tileLabel"), QStringLiteral("settingsPrompt")))
{
    setObjectName(QStringLiteral("ModelSerialView"));
    setTitle(QStringLiteral("Model/Serial Numbers Menu"));
    setHelpID(QStringLiteral("SERVICEINFO-SIS-13-0"));

    m_titleLabel->setText(Texts::content(QStringLiteral("modelSerialTitle")));
    m_tileLabel->setText(Texts::content(QStringLiteral("modelSerialTileLabel")));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("modelSerialContent"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(24, 0, 24, 16);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(m_titleLabel);
    column->addSpacing(6);
    column->addWidget(m_tileLabel);
    column->addSpacing(20);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(GAP);
    grid->setVerticalSpacing(GAP);
    column->addLayout(grid);
    column->setAlignment(grid, Qt::AlignHCenter);
    column->addStretch(2);

    // The order of these calls is the order in m_buttons, and so the place on the grid.
    m_wallControlButton = addButton(QStringLiteral("wallControlButton"));
    m_iduButton = addButton(QStringLiteral("iduButton"));
    m_oduButton = addButton(QStringLiteral("oduButton"));
    m_zoneBoardButton = addButton(QStringLiteral("zoneBoardButton"));
    m_samButton = addButton(QStringLiteral("samButton"));
    m_nimButton = addButton(QStringLiteral("nimButton"));
    // Fills the grid row by row: with three columns, index 4 (the SAM button) gets row 4 / 3 = 1
    // and column 4 % 3 = 1. The grid already belongs to root's layout, so adding the buttons also
    // makes them children of root.
    for (int i = 0; i < m_buttons.size(); ++i)
        grid->addWidget(m_buttons.at(i), i / COLUMNS, i % COLUMNS);
    setContent({root});

    // The handlers capture only this and read m_equipment at the tap, so they open what the latest
    // update() stored, not what was there when they were connected.
    connect(m_wallControlButton, &QPushButton::clicked, this,
            [this] { open(m_equipment.wallControl.equipment); });
    connect(m_iduButton, &QPushButton::clicked, this, [this] { open(m_equipment.indoor.equipment); });
    connect(m_oduButton, &QPushButton::clicked, this, [this] { open(m_equipment.outdoor.equipment); });
    connect(m_zoneBoardButton, &QPushButton::clicked, this,
            [this] { open(m_equipment.zoneBoards.equipment); });
    connect(m_samButton, &QPushButton::clicked, this, [this] { open(m_equipment.sam.equipment); });
    connect(m_nimButton, &QPushButton::clicked, this, [this] { open(m_equipment.nim.equipment); });
}

// Creates the button without a parent and records it in m_buttons; the constructor's grid loop is
// what places it, so a button added after that loop would get no cell.
EquipmentButton *ModelSerialView::addButton(const QString &name)
{
    auto *button = new EquipmentButton(name);
    m_buttons.append(button);
    return button;
}

void ModelSerialView::update()
{
    // The indoor unit is judged before the outdoor one: a packaged unit has no outdoor unit.
    m_equipment = ServiceInformation::modelSerialButtons();
    // The pointers lead into m_equipment, so it has to be assigned before this table is read, and
    // the table must not outlive this call.
    const QList<std::pair<EquipmentButton *, const ServiceInformation::Button *>> buttons = {
        {m_wallControlButton, &m_equipment.wallControl},
        {m_iduButton, &m_equipment.indoor},
        {m_oduButton, &m_equipment.outdoor},
        {m_zoneBoardButton, &m_equipment.zoneBoards},
        {m_samButton, &m_equipment.sam},
        {m_nimButton, &m_equipment.nim},
    };
    for (const auto &[button, state] : buttons)
        button->setEquipment(state->label, state->art, state->enabled);
}

void ModelSerialView::open(const ServiceInformation::Equipment &equipment)
{
    // A tap counts only while this screen is the active one and has a navigator; otherwise nothing
    // is pushed.
    if (!isActiveScreen() || !navigator())
        return;
    // EquipmentListData takes its equipment by value, so the detail screen gets its own copy and a
    // later update() here can replace m_equipment without touching it.
    navigator()->pushView(ViewNavigator::factory<ModelSerialDetailView>(),
                          std::make_shared<EquipmentListData>(equipment));
}
