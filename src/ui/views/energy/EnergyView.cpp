/*
 * Combines the rows fixed at entry, the chosen mode and the chosen period into the table on
 * screen. init() has to run first, as it creates m_rows. After that a mode button or a period
 * arrow changes one of the inputs and leads to update(), which has EnergyTable fill the rows from
 * the Model's sources and hands the result to the table widget.
 */
#include "EnergyView.h"

#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneEnergyData.h"
#include "data/MySolvaneSystemData.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/EnergySetup.h"
#include "views/energy/EnergyUsageTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Values carried by the two mode buttons; mode() reads the group's selected value and maps it back
// to an EnergyTable::Mode.
constexpr int MODE_USAGE = 0;
constexpr int MODE_COST = 1;

RadioButton *modeButton(const QString &name, const QString &label, int value)
{
    auto *button = new RadioButton(label, value);
    button->setObjectName(name);
    button->setSkin(new RadioButtonBlueSkin);
    button->setFixedSize(120, 44);
    return button;
}
} // namespace

EnergyView::EnergyView(QWidget *parent)
    : MySolvaneView(parent), m_displayModeGroup(new RadioButtonGroup),
      m_usageButton(modeButton(QStringLiteral("usageButton"),
                               EnergyTable::modeLabel(EnergyTable::Mode::Usage), MODE_USAGE)),
      m_priceButton(modeButton(QStringLiteral("priceButton"), EnergyTable::modeLabel(EnergyTable::Mode::Cost),
                               MODE_COST)),
      m_table(new EnergyUsageTable), m_currentPeriod(MySolvaneEnergyData::PERIOD_DAY)
{
    setObjectName(QStringLiteral("EnergyView"));
    setTitle(QStringLiteral("Energy Usage Tracking"));
    setHelpID(QStringLiteral("ENERGYTRACKING-ENT-2-0"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("energyContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->setSpacing(10);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    auto *art = new VectorImage(QStringLiteral("energy_usage"));
    art->setObjectName(QStringLiteral("energyArt"));
    art->setScaleMode(VectorImage::SCALE_LETTERBOX);
    art->setFixedSize(44, 44);
    auto *title = new QLabel(Texts::content(QStringLiteral("energy.title")));
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(title, QStringLiteral("whiteLabel largeLabel"));
    m_displayModeGroup->setObjectName(QStringLiteral("displayModeGroup"));
    m_displayModeGroup->setContent({m_usageButton, m_priceButton});
    header->addWidget(art);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_displayModeGroup);

    layout->addLayout(header);
    layout->addWidget(m_table);
    // The stretch takes up the spare height, so the table stays at the top when only a few
    // features show.
    layout->addStretch(1);
    setContent({root});

    // The group itself holds the chosen mode, so a change needs no more than a refill.
    connect(m_displayModeGroup, &RadioButtonGroup::change, this, [this] { update(); });
    connect(m_table, &EnergyUsageTable::previousPeriod, this, &EnergyView::previousPeriodClickHandler);
    connect(m_table, &EnergyUsageTable::nextPeriod, this, &EnergyView::nextPeriodClickHanlder);
}

// A selected value other than MODE_COST counts as usage, so usage is also the fallback.
EnergyTable::Mode EnergyView::mode() const
{
    return m_displayModeGroup->selectedValue() == MODE_COST ? EnergyTable::Mode::Cost
                                                            : EnergyTable::Mode::Usage;
}

void EnergyView::init()
{
    MySolvaneView::init();
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    // Either pointer may be null. The defaults are written only when both are set, while the rows
    // are built in any case and get the energy pointer as it is.
    const std::shared_ptr<MySolvaneEnergyData> energy = Model::systemEnergyData;
    // In memory only; the next save made elsewhere sends them. Not while a reload is under way.
    if (system && energy)
        EnergySetup::ensureFuelTypeAndGasUnit(system.get());
    // Mode and period are reset at each entry, so the screen opens on daily usage whatever was
    // shown before. The rows are likewise built anew, replacing those of an earlier entry.
    m_displayModeGroup->setSelectedValue(MODE_USAGE);
    m_currentPeriod = MySolvaneEnergyData::PERIOD_DAY;
    // Which rows show, and which are greyed, is decided once per entry.
    m_rows.emplace(energy.get());
}

void EnergyView::update()
{
    // The mode group's change signal also leads here, and m_rows is empty until init() has built
    // it, so an earlier call is dropped.
    if (!m_rows)
        return;
    // Mode, period and sources are read at each call, so new figures in the Model appear at the
    // next update, while the set of rows stays as it was on entry.
    m_table->showTable(m_rows->fill(mode(), m_currentPeriod, EnergyTable::Sources::fromModel()));
}

void EnergyView::previousPeriodClickHandler()
{
    // EnergyTable knows the order of the periods; this view only holds the current one. The refill
    // has to follow, or the table would keep the caption and figures of the old period.
    m_currentPeriod = EnergyTable::previousPeriod(m_currentPeriod);
    update();
}

void EnergyView::nextPeriodClickHanlder()
{
    m_currentPeriod = EnergyTable::nextPeriod(m_currentPeriod);
    update();
}
