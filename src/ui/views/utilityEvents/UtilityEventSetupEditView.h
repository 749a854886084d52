#pragma once

#include "viewModels/UtilityEventPairRule.h"
#include "viewModels/UtilityEventSetup.h"
#include "views/MySolvaneModalView.h"

#include <optional>

class CurrencyStepperEditor;
class QHBoxLayout;
class QLabel;
class SetPointEditor;
class UtilityEventPairEditor;

// The screens that set what a utility-event response uses: a price limit stepper, an offset list
// and a heat and cool pair, each where the screen has it, side by side under the title. A step
// writes the element of the stepper tapped (and, on the pair, what its bound rule moved); every
// other element keeps its stored text. On entry only an element that is missing or not a number
// is written, from what its stepper shows, and the screen then counts as changed.
class UtilityEventSetupEditView : public MySolvaneModalView {
    Q_OBJECT
public:
    QLabel *titleLabel() const { return m_titleLabel; }
    // The steppers the screen has; null for those it has not.
    CurrencyStepperEditor *priceEditor() const { return m_priceEditor; }
    SetPointEditor *offsetEditor() const { return m_offsetEditor; }
    UtilityEventPairEditor *pairEditor() const { return m_pairEditor; }
    SetPointEditor *heatEditor() const;
    SetPointEditor *coolEditor() const;

    // What a screen has and shows.
    struct Setup {
        QString titleKey;
        QString helpId;
        QString analyticsTitle;
        bool priceLimit = false;
        std::optional<UtilityEventSetup::Offset> offset;
        QString offsetCaptionKey;
        std::optional<UtilityEventPairRule::Elements> pair;
    };

protected:
    UtilityEventSetupEditView(const Setup &setup, QWidget *parent);

    void init() override;
    void update() override;
    void systemRecordDidArrive() override;

private:
    void initDataProviders();
    void enter();
    void editorChangeHandler(QWidget *editor);

    Setup m_setup;
    QLabel *m_titleLabel;
    QHBoxLayout *m_editors;
    CurrencyStepperEditor *m_priceEditor = nullptr;
    SetPointEditor *m_offsetEditor = nullptr;
    UtilityEventPairEditor *m_pairEditor = nullptr;
};
