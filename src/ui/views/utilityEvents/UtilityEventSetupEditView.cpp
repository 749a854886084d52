/*
 * Builds one edit screen from a Setup: the constructor creates just the steppers asked for and
 * gives them their fixed properties. Entry then runs in two steps, enter() for the offset list and
 * for missing or unreadable elements, and update() for the stored price limit and offset. After
 * that each step of a stepper comes through editorChangeHandler(), which writes straight into the
 * shared system record. A stepper the screen lacks stays a null pointer, and every method tests
 * for that before using it.
 */
#include "UtilityEventSetupEditView.h"

#include "components/CurrencyStepperEditor.h"
#include "components/SetPointEditor.h"
#include "components/SetPointItem.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/utilityEvents/UtilityEventPairEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using SD = MySolvaneSystemData;

namespace {
// Sizes in pixels. A price stepper beside an offset stepper takes 260 + 24 spacing + 210 = 494 in
// width.
constexpr int EDITOR_WIDTH = 210;
// The amount and its unit side by side.
constexpr int PRICE_EDITOR_WIDTH = 260;
constexpr int EDITOR_HEIGHT = 250;
} // namespace

// The Setup is copied into m_setup because enter(), update() and editorChangeHandler() read its
// offset long after the caller's temporary is gone.
UtilityEventSetupEditView::UtilityEventSetupEditView(const Setup &setup, QWidget *parent)
    : MySolvaneModalView(parent), m_setup(setup), m_titleLabel(new QLabel), m_editors(new QHBoxLayout)
{
    setTitle(setup.analyticsTitle);
    setHelpID(setup.helpId);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("utilityEventEditContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 8, 24, 16);
    layout->setSpacing(20);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(setup.titleKey));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_editors->setSpacing(24);
    m_editors->addStretch(1);

    // editor1, editor2 in the order the screen shows them; the pair keeps its own names.
    int next = 1;
    // Counts up only when called, so a price and offset screen gets editor1 and editor2, while an
    // offset alone is editor1.
    const auto editorName = [&next] { return QStringLiteral("editor%1").arg(next++); };
    if (setup.priceLimit) {
        m_priceEditor = new CurrencyStepperEditor;
        m_priceEditor->setObjectName(editorName());
        m_priceEditor->setFixedSize(PRICE_EDITOR_WIDTH, EDITOR_HEIGHT);
        m_editors->addWidget(m_priceEditor);
        connect(m_priceEditor, &CurrencyStepperEditor::change, this,
                [this] { editorChangeHandler(m_priceEditor); });
    }
    if (setup.offset) {
        m_offsetEditor = new SetPointEditor;
        m_offsetEditor->setObjectName(editorName());
        m_offsetEditor->setFixedSize(EDITOR_WIDTH, EDITOR_HEIGHT);
        m_offsetEditor->setLabel(Texts::content(setup.offsetCaptionKey));
        m_editors->addWidget(m_offsetEditor);
        connect(m_offsetEditor, &SetPointEditor::change, this,
                [this] { editorChangeHandler(m_offsetEditor); });
    }
    if (setup.pair) {
        // Gets neither a name from the counter nor a size here, unlike the two steppers above.
        m_pairEditor = new UtilityEventPairEditor(*setup.pair);
        m_editors->addWidget(m_pairEditor);
        connect(m_pairEditor, &UtilityEventPairEditor::change, this,
                [this] { editorChangeHandler(m_pairEditor); });
    }
    // Together with the equal stretch put in first, this keeps the steppers centred however many
    // there are.
    m_editors->addStretch(1);

    layout->addWidget(m_titleLabel);
    layout->addStretch(1);
    layout->addLayout(m_editors);
    layout->addStretch(2);
    setContent({root});
    // Comes last because it tests the editor pointers, which are set only by the blocks above.
    initDataProviders();
}

// Null on a screen without a pair, so callers must check; the same holds for coolEditor().
SetPointEditor *UtilityEventSetupEditView::heatEditor() const
{
    return m_pairEditor ? m_pairEditor->heatEditor() : nullptr;
}

SetPointEditor *UtilityEventSetupEditView::coolEditor() const
{
    return m_pairEditor ? m_pairEditor->coolEditor() : nullptr;
}

void UtilityEventSetupEditView::initDataProviders()
{
    if (m_priceEditor) {
        // A plain up/down stepper with a caption: the arrows always show. Bounds before values.
        m_priceEditor->setPointButton()->setEnabled(false);
        m_priceEditor->setCurrentState(CurrencyStepperEditor::STATE_SELECTED);
        m_priceEditor->setWrapValues(true);
        m_priceEditor->setMinUnits(UtilityEventSetup::PRICE_LIMIT_MIN_CENTS);
        m_priceEditor->setMaxUnits(UtilityEventSetup::PRICE_LIMIT_MAX_CENTS);
        m_priceEditor->setIncrementUnits(UtilityEventSetup::PRICE_LIMIT_INCREMENT_CENTS);
        m_priceEditor->setLabel(Texts::content(QStringLiteral("utilityEventSetupPriceLimitStepperLabel")));
        m_priceEditor->setValueSuffixLabel(Texts::content(QStringLiteral("ENERGY_PRICE_VIEW3")));
    }
    // Only the fixed look is set here. The list depends on the units of the record and is filled
    // in enter().
    if (m_offsetEditor) {
        m_offsetEditor->setPointButton()->setEnabled(false);
        m_offsetEditor->setCurrentState(SetPointEditor::STATE_SELECTED);
        m_offsetEditor->setWrapValues(true);
    }
}

// Entry happens here only if the record is already there; otherwise waitForSystemRecord() returns
// true and systemRecordDidArrive() does it later.
void UtilityEventSetupEditView::init()
{
    MySolvaneModalView::init();
    if (!waitForSystemRecord())
        enter();
}

void UtilityEventSetupEditView::systemRecordDidArrive()
{
    // The order matters: update() selects by index in the list that enter() installs, and reads
    // elements that enter() may just have filled.
    enter();
    update();
}

// Works with or without a record: the offset list then falls back to Fahrenheit, and the null
// pointer is passed on to the entry helpers.
void UtilityEventSetupEditView::enter()
{
    SD *system = Model::systemData().get();
    if (m_offsetEditor) {
        // The list of the units in force; the items' values are their decimal texts.
        QList<std::pair<QVariant, QVariant>> entries;
        for (const UtilityEventSetup::Item &item :
             UtilityEventSetup::offsetItems(system ? system->cfgem() : SD::UNITS_F))
            entries.append({item.label, QString::number(item.value)});
        m_offsetEditor->setDataProvider(SetPointItem::list(entries));
    }
    // After the restore point, so Cancel takes these writes out again.
    bool wrote = false;
    // Two separate tests rather than one joined by ||, which would skip the pair's entry, and so
    // the display of its values, once the offset had written.
    if (m_offsetEditor && UtilityEventSetup::enterOffset(system, *m_setup.offset))
        wrote = true;
    if (m_pairEditor && m_pairEditor->enter(system))
        wrote = true;
    if (wrote)
        setViewHasChanges(true);
}

// Carries the stored price limit and offset to their steppers. The pair is not touched, as its own
// enter() has already shown it. Without a record the steppers keep what they show.
void UtilityEventSetupEditView::update()
{
    const std::shared_ptr<SD> system = Model::systemData();
    if (!system)
        return;
    // A limit beyond the stepper's bounds shows wrapped, and is written only once it is stepped.
    if (m_priceEditor)
        m_priceEditor->setSelectedUnits(system->utilityEventPriceLimit());
    // An offset the list lacks shows the first item and stays as stored until it is stepped.
    if (m_offsetEditor)
        m_offsetEditor->setSelectedIndex(UtilityEventSetup::offsetEntryIndex(
            UtilityEventSetup::storedOffset(*system, *m_setup.offset), system->cfgem()));
}

// The editor pointer tells which stepper was tapped, so only that element is written and the
// others keep their stored text. Without a record the step changes the display but nothing is
// stored or marked changed.
void UtilityEventSetupEditView::editorChangeHandler(QWidget *editor)
{
    const std::shared_ptr<SD> system = Model::systemData();
    if (!system)
        return;
    // A step that could not move counts too.
    setViewHasChanges(true);
    // A stepper the screen lacks is null and can't match, since the argument is an existing
    // editor. The offset comes back as the decimal text given in enter(), so an item of value 4 is
    // held as "4" and toInt() makes it 4 again.
    if (editor == m_priceEditor)
        system->setUtilityEventPriceLimit(int(m_priceEditor->selectedUnits()));
    else if (editor == m_offsetEditor)
        UtilityEventSetup::writeOffset(*system, *m_setup.offset, m_offsetEditor->selectedValue().toInt());
    // The pair has written what its step writes.
}
