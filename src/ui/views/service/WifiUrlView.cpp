/*
 * Edits the one address named by m_address, which the subclass passes in and which the shown
 * value, both presets and the save all take. update() fills the field and the preset buttons
 * replace only its text, so nothing is stored until doneClickHandler() runs.
 */
#include "WifiUrlView.h"

#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int PRESET_WIDTH = 180;
constexpr int PRESET_HEIGHT = 44;

QPushButton *presetButton(const QString &name, const QString &key)
{
    auto *button = new QPushButton(Texts::content(key));
    button->setObjectName(name);
    button->setFixedSize(PRESET_WIDTH, PRESET_HEIGHT);
    StyleSheet::setStyleName(button, QStringLiteral("secondaryButton"));
    return button;
}
} // namespace

WifiUrlView::WifiUrlView(ServiceAddresses::Address address, const QString &titleKey, QWidget *parent)
    : MySolvaneModalView(parent), m_address(address), m_urlInput(new QLineEdit),
      m_prod(presetButton(QStringLiteral("prod"), QStringLiteral("wifi.prod"))),
      m_staging(presetButton(QStringLiteral("staging"), QStringLiteral("wifi.staging")))
{
    m_page.setTitle(Texts::content(titleKey));
    m_urlInput->setObjectName(QStringLiteral("urlInput"));
    m_urlInput->setFixedSize(FIELD_WIDTH, FIELD_HEIGHT);
    // The limit holds for text set by code too: a preset or stored address longer than this would
    // be shown cut.
    m_urlInput->setMaxLength(MAX_LENGTH);
    // These are hints to the input method and check nothing; whether an entry is accepted is
    // decided by save().
    m_urlInput->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase |
                                    Qt::ImhNoPredictiveText);
    StyleSheet::setStyleName(m_urlInput, QStringLiteral("formField"));
    // Typing stays with the field; a tap there is no tap on the background.
    m_urlInput->setProperty("stopsTap", true);
    m_page.addWidget(m_urlInput);
    m_page.addSpacing(18);
    auto *presets = new QWidget;
    presets->setObjectName(QStringLiteral("presets"));
    // The buttons were created without a parent; adding them to this row makes them children of
    // presets, which then owns them.
    auto *row = new QHBoxLayout(presets);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(m_prod);
    row->addWidget(m_staging);
    m_page.addWidget(presets);
    setContent({m_page.root()});

    connect(m_prod, &QPushButton::clicked, this,
            [this] { m_urlInput->setText(ServiceAddresses::productionPreset(m_address)); });
    connect(m_staging, &QPushButton::clicked, this,
            [this] { m_urlInput->setText(ServiceAddresses::stagingPreset(m_address)); });
}

void WifiUrlView::update()
{
    // This replaces whatever the field holds, so unsaved typing is lost if it runs again.
    m_urlInput->setText(ServiceAddresses::shownValue(m_address));
}

void WifiUrlView::backClickHandler()
{
    if (navigator())
        navigator()->popView();
}

void WifiUrlView::doneClickHandler()
{
    // Both exits below use the navigator, and popView() names no screen, so a press that arrives
    // while another screen is active must neither save nor pop.
    if (!navigator() || !isActiveScreen())
        return;
    const ServiceAddresses::Entry entry = ServiceAddresses::save(m_address, m_urlInput->text());
    // A refusal returns before the pop, which leaves the typed text in place for correction.
    if (!entry.accepted()) {
        AlertPopupContainer::show(popupOwner(), ServiceAddresses::refusalText(entry.refusal));
        return;
    }
    navigator()->popView();
}
