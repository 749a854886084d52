/*
 * Takes a typed zone name and passes it on to the confirmation. init() fills the field from the
 * request, each edit goes back into that shared request, and Next checks the text before it pushes
 * the next screen.
 */
#include "ZoneNamesCustomView.h"

#include "ViewNavigator.h"
#include "components/FilteredTextField.h"
#include "text/Texts.h"
#include "viewModels/ZoneNames.h"
#include "views/settings/ZoneNameRequestData.h"
#include "views/settings/ZoneNamesSaveView.h"

#include <QPushButton>

ZoneNamesCustomView::ZoneNamesCustomView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ZoneNamesCustomView"));
    setTitle(QStringLiteral("Zone Names - Custom"));

    m_nameTextInput = new FilteredTextField;
    m_nameTextInput->setObjectName(QStringLiteral("nameTextInput"));
    // The pattern limits what can be typed; whether the finished text will do as a name is checked
    // separately in doneClickHandler().
    m_nameTextInput->setFilter(ZoneNames::customNamePattern(), ZoneNames::MAX_LENGTH);
    m_nameTextInput->setFixedWidth(FIELD_WIDTH);
    m_page.setPrompt(Texts::content(QStringLiteral("zoneNames.customPrompt")));
    m_page.addWidget(m_nameTextInput);
    setContent({m_page.root()});

    connect(m_nameTextInput, &FilteredTextField::textEdited, this, &ZoneNamesCustomView::textChangeHandler);
}

void ZoneNamesCustomView::init()
{
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("next")));
    if (const auto request = dataAs<ZoneNameRequestData>()) {
        m_page.setTitle(ZoneNames::editTitle(request->request));
        m_nameTextInput->setText(ZoneNames::initialCustomText(request->request));
    }
}

void ZoneNamesCustomView::textChangeHandler(const QString &text)
{
    // Stored on each edit, even if the text is not acceptable yet, so leaving without Next still
    // keeps what was typed in the shared request.
    if (const auto request = dataAs<ZoneNameRequestData>())
        request->request.newName = text;
}

void ZoneNamesCustomView::doneClickHandler()
{
    const auto request = dataAs<ZoneNameRequestData>();
    const QString text = m_nameTextInput->text();
    if (!request || !navigator() || !ZoneNames::isAcceptableCustomName(text))
        return;
    // Taken from the field itself, so a text that init() put there and nobody edited is handed on
    // too.
    request->request.newName = text;
    navigator()->pushView(ViewNavigator::factory<ZoneNamesSaveView>(), request);
}
