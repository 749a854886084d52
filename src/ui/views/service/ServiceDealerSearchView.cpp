/*
 * Runs one dealer search at a time and turns its outcome into a results screen or a pop-up.
 * search() checks the postal code, creates a locator and enters the loading state; the locator
 * then reports through searchDidComplete() or searchDidFail(). Both call endSearch() and restore
 * the default state before they show anything. m_locator doubles as the busy flag: while it is
 * set, isSearching() holds back clicks, the back key and a second search.
 */
#include "ServiceDealerSearchView.h"

#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "events/MySolvaneEvent.h"
#include "net/MySolvaneDealerLocator.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/DealerSearch.h"
#include "viewModels/DealerSearchAnswer.h"
#include "views/service/DealerSearchData.h"
#include "views/service/ServiceDealerSearchResultsView.h"
#include "views/settings/SettingsChoice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ServiceDealerSearchView::ServiceDealerSearchView(QWidget *parent)
    : MySolvaneView(parent), m_postalCode(new QLineEdit)
{
    setObjectName(QStringLiteral("ServiceDealerSearchView"));
    setTitle(QStringLiteral("Dealer Search"));
    setHelpID(QStringLiteral("DEALER_SEARCH1"));

    m_page.setTitle(Texts::content(QStringLiteral("dealerExport.search.title")));
    auto *caption = new QLabel(Texts::content(QStringLiteral("dealerExport.search.postalCode")));
    caption->setObjectName(QStringLiteral("postalCodeCaption"));
    caption->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(caption, QStringLiteral("settingsPrompt"));
    m_postalCode->setObjectName(QStringLiteral("postalCode"));
    m_postalCode->setFixedSize(FIELD_WIDTH, FIELD_HEIGHT);
    m_postalCode->setMaxLength(MAX_LENGTH);
    m_postalCode->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhPreferUppercase);
    m_postalCode->setProperty("stopsTap", true);
    StyleSheet::setStyleName(m_postalCode, QStringLiteral("formField"));

    // Each option pairs a label with the miles written as plain digits. init() selects its default
    // in the same QString::number() form, so the two have to stay alike.
    QList<SettingsChoice::Option> radii;
    for (const int miles : DealerSearch::radiusChoices())
        radii.append({DealerSearch::radiusLabel(miles), QString::number(miles)});
    m_radioButtonGroup =
        new SettingsChoice(QStringLiteral("radioButtonGroup"),
                           Texts::content(QStringLiteral("dealerExport.search.radius")), radii);

    m_page.addWidget(caption);
    m_page.addSpacing(6);
    m_page.addWidget(m_postalCode);
    m_page.addSpacing(22);
    m_page.addWidget(m_radioButtonGroup);
    setContent({m_page.root()});
}

// Leaving the screen in mid-search detaches the listeners, whose lambdas capture this and must not
// run after the screen is gone.
ServiceDealerSearchView::~ServiceDealerSearchView()
{
    endSearch();
}

void ServiceDealerSearchView::init()
{
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("dealerExport.search.searchButton")));
    // Earlier search data restores the code and radius; without it the first radius is chosen,
    // which needs radiusChoices() to be non-empty.
    if (const auto search = dataAs<DealerSearchData>()) {
        m_postalCode->setText(search->zip);
        m_radioButtonGroup->select(search->radius);
    } else {
        m_radioButtonGroup->select(QString::number(DealerSearch::radiusChoices().constFirst()));
    }
}

void ServiceDealerSearchView::doneClickHandler()
{
    search();
}

void ServiceDealerSearchView::clickHandler(QWidget *target)
{
    // The busy state lasts until the search has its outcome.
    if (isSearching())
        return;
    MySolvaneView::clickHandler(target);
}

void ServiceDealerSearchView::search()
{
    if (isSearching() || !isActiveScreen())
        return;
    // Sent exactly as typed: a Canadian code keeps the space the user typed, or its lack.
    const QString code = m_postalCode->text();
    const std::optional<QString> country = DealerSearch::countryFor(code);
    // A code that fits no country is turned away before a locator exists, so the screen never
    // becomes busy and the input stays for correction.
    if (!country) {
        showAlert(DealerSearch::invalidPostalText());
        return;
    }
    // From this assignment on isSearching() is true. The listeners are added and the loading state
    // is set before search() starts, so an outcome reported during that call would still be heard,
    // and its return to the default state wouldn't be overwritten by the loading state.
    m_locator = new MySolvaneDealerLocator(this);
    m_locator->addEventListener(MySolvaneEvent::COMPLETE, this,
                                [this](const MySolvaneEvent &) { searchDidComplete(); });
    m_locator->addEventListener(MySolvaneEvent::ERROR, this,
                                [this](const MySolvaneEvent &) { searchDidFail(); });
    setCurrentState(STATE_LOADING);
    m_locator->search(code, DealerSearch::radiusToSend(m_radioButtonGroup->selectedText()), *country);
}

// Ends the search from any path and does nothing when none is running. The listeners go first so
// that no further outcome arrives. The locator is deleted later, not at once, because this also
// runs inside its own event callbacks; clearing the pointer ends the busy state immediately.
void ServiceDealerSearchView::endSearch()
{
    if (!m_locator)
        return;
    m_locator->removeEventListeners(this);
    m_locator->deleteLater();
    m_locator = nullptr;
}

void ServiceDealerSearchView::searchDidComplete()
{
    // The answer has to be taken before endSearch(), which clears m_locator.
    const QString text = m_locator ? m_locator->loaderData() : QString();
    endSearch();
    setCurrentState(STATE_DEFAULT);
    const DealerSearchAnswer answer = DealerSearchAnswer::read(text);
    // Only an answer with dealers goes on past the switch; the other two kinds show their message
    // and leave the screen and its data unchanged. An unreadable answer gets the same text as a
    // failed connection.
    switch (answer.kind()) {
    case DealerSearchAnswer::Kind::Unreadable:
        showAlert(DealerSearch::connectionText());
        return;
    case DealerSearchAnswer::Kind::NoDealers:
        showAlert(DealerSearch::noDealersText());
        return;
    case DealerSearchAnswer::Kind::Dealers:
        break;
    }
    ViewNavigator *nav = navigator();
    if (!nav)
        return;
    // Keeps the code and radius beside the answer, so init() can restore them. The length is read
    // before the push and so doesn't count the results screen.
    auto found = std::make_shared<DealerSearchData>(answer, m_postalCode->text(),
                                                    m_radioButtonGroup->selectedText(), nav->length() - 1);
    // The search is this screen's data from now on, so it shows again after the results.
    if (const ViewStack::Entry entry = stackEntry())
        entry->data = found;
    // The results screen gets the same object as this screen's entry, so a dealer chosen there is
    // also visible in the data kept here.
    nav->pushView(ViewNavigator::factory<ServiceDealerSearchResultsView>(), found);
}

void ServiceDealerSearchView::searchDidFail()
{
    endSearch();
    setCurrentState(STATE_DEFAULT);
    showAlert(DealerSearch::connectionText());
}

void ServiceDealerSearchView::showAlert(const QString &message)
{
    AlertPopupContainer::show(popupOwner(), message);
}
