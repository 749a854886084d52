/*
 * Shows an electricity price stepper, with a gas one beside it where needed, and writes a stepped
 * price straight into the configuration record. enter() settles the fuel and gas unit first, then
 * takes from EnergySetup whether a gas stepper is wanted and with which label and bounds. update()
 * loads the stored prices and editorChangeHandler() writes one back. m_hasGas, set in enter(),
 * ties these steps together: it governs the layout, the loading and the writing of the gas price.
 */
#include "EnergyPriceView.h"

#include "components/CurrencyStepperEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/EnergySetup.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int EDITOR_WIDTH = 260;
constexpr int EDITOR_HEIGHT = 230;

CurrencyStepperEditor *makeEditor(const QString &name)
{
    auto *editor = new CurrencyStepperEditor;
    editor->setObjectName(name);
    editor->setFixedSize(EDITOR_WIDTH, EDITOR_HEIGHT);
    // A plain up/down stepper with a caption: the arrows always show.
    editor->setPointButton()->setEnabled(false);
    editor->setCurrentState(CurrencyStepperEditor::STATE_SELECTED);
    editor->setWrapValues(true);
    // The lower bound is the same for both steppers; the upper bound and the increment differ, and
    // are set by the constructor for electricity and by enter() for gas.
    editor->setMinUnits(0);
    return editor;
}
} // namespace

// m_tiles is built on m_tileGroup, and members are initialised in the order the header declares
// them, so the group must stay declared before the grid.
EnergyPriceView::EnergyPriceView(QWidget *parent)
    : MySolvaneModalView(parent), m_heading(new QLabel), m_tileGroup(new QWidget),
      m_tiles(new QGridLayout(m_tileGroup)), m_editor1(makeEditor(QStringLiteral("editor1"))),
      m_editor2(makeEditor(QStringLiteral("editor2")))
{
    setObjectName(QStringLiteral("EnergyPriceView"));
    setTitle(QStringLiteral("Energy Prices"));
    setHelpID(QStringLiteral("ENERGYTRACKING-ENT-1-0"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("energyPriceContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 8, 24, 16);
    layout->setSpacing(24);
    m_heading->setObjectName(QStringLiteral("headingLabel"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setText(Texts::content(QStringLiteral("ENERGY_PRICE_VIEW1")));
    StyleSheet::setStyleName(m_heading, QStringLiteral("whiteLabel largeLabel"));
    m_tileGroup->setObjectName(QStringLiteral("tileGroup"));
    m_tiles->setContentsMargins(0, 0, 0, 0);
    m_tiles->setHorizontalSpacing(48);
    layout->addStretch(1);
    layout->addWidget(m_heading);
    layout->addWidget(m_tileGroup, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    // m_hasGas still has its default of true here, so both steppers go into the grid and become
    // children of the tile group, even if enter() later takes the gas stepper off.
    placeEditors();
    setContent({root});

    m_editor1->setLabel(Texts::content(QStringLiteral("ENERGY_PRICE_VIEW2")));
    m_editor1->setValueSuffixLabel(Texts::content(QStringLiteral("ENERGY_PRICE_VIEW3")));
    m_editor1->setMaxUnits(EnergySetup::ELECTRICITY_MAX_CENTS);
    m_editor1->setIncrementUnits(EnergySetup::ELECTRICITY_INCREMENT_CENTS);
    // Each connection passes its own stepper, which is how the one handler knows which price to
    // write.
    connect(m_editor1, &CurrencyStepperEditor::change, this, [this] { editorChangeHandler(m_editor1); });
    connect(m_editor2, &CurrencyStepperEditor::change, this, [this] { editorChangeHandler(m_editor2); });
}

// Runs from the constructor and again from enter(), so it empties the grid before placing
// anything. Without gas, m_editor2 is left out of the grid as well as hidden; it keeps its parent,
// so a later call can place it again.
void EnergyPriceView::placeEditors()
{
    m_tiles->removeWidget(m_editor1);
    m_tiles->removeWidget(m_editor2);
    m_tiles->addWidget(m_editor1, 0, 0);
    if (m_hasGas) {
        m_tiles->addWidget(m_editor2, 0, 1);
        m_editor2->show();
    } else {
        // One column: the electricity stepper stands alone.
        m_editor2->hide();
    }
}

void EnergyPriceView::init()
{
    MySolvaneModalView::init();
    // While the record is awaited neither the bounds nor the prices are known, so the steppers
    // stay hidden until systemRecordDidArrive() shows them.
    if (!waitForSystemRecord())
        enter();
    else
        m_tileGroup->hide();
}

void EnergyPriceView::systemRecordDidArrive()
{
    m_tileGroup->show();
    // enter() sets the bounds and m_hasGas, and update() depends on both, so this order must be
    // kept.
    enter();
    update();
}

void EnergyPriceView::enter()
{
    MySolvaneSystemData *system = Model::systemData().get();
    // After the restore point, so Cancel takes the defaults out again and Save sends them.
    if (EnergySetup::ensureFuelTypeAndGasUnit(system))
        setViewHasChanges(true);
    // The bounds come before the values, so a stored price is judged against its own stepper's.
    const std::optional<EnergySetup::GasStepper> gas = EnergySetup::gasStepper(system);
    // An empty result means there is no gas price to edit: the second stepper's settings are left
    // as they were and placeEditors() hides it.
    m_hasGas = gas.has_value();
    if (gas) {
        m_editor2->setLabel(gas->label);
        m_editor2->setValueSuffixLabel(gas->valueSuffix);
        m_editor2->setMaxUnits(gas->maxCents);
        m_editor2->setIncrementUnits(gas->incrementCents);
    }
    placeEditors();
}

void EnergyPriceView::update()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    if (!system)
        return;
    // A price beyond its stepper's bounds shows wrapped, and is written only once it is stepped.
    m_editor1->setSelectedUnits(system->erateCents());
    if (m_hasGas)
        m_editor2->setSelectedUnits(system->grateCents());
}

void EnergyPriceView::editorChangeHandler(CurrencyStepperEditor *editor)
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    if (!system)
        return;
    // Only the price of the stepper tapped.
    if (editor == m_editor1)
        system->setErateCents(m_editor1->selectedUnits());
    else if (m_hasGas)
        system->setGrateCents(m_editor2->selectedUnits());
    setViewHasChanges(true);
}
