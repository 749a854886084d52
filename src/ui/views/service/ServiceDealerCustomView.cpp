/*
 * Collects a service contact in six filtered text fields and passes it to a preview. The
 * constructor builds the fields from one table and keeps them by kind in m_fields, which field()
 * searches and both contact() and init() rely on. On Next, doneClickHandler() packs the texts into
 * a CustomContactData, stores it on this screen's own stack entry and pushes the preview with the
 * same object. When the screen is initialised again with that data, init() puts the texts back.
 */
#include "ServiceDealerCustomView.h"

#include "ViewNavigator.h"
#include "components/FilteredTextField.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/service/CustomContactData.h"
#include "views/service/ServiceDealerCustomPreviewView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using F = CustomServiceInformation::Field;

ServiceDealerCustomView::ServiceDealerCustomView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel)
{
    setObjectName(QStringLiteral("ServiceDealerCustomView"));
    setTitle(QStringLiteral("Input Service Information"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    // The order here is the order on screen, two fields to a row. Each kind that contact() and
    // init() ask for needs an entry, since they use the result of field() without a null check.
    const QList<std::pair<F, QString>> fields = {
        {F::Name, QStringLiteral("nameTextInput")},
        {F::Phone, QStringLiteral("phoneTextInput")},
        {F::Address1, QStringLiteral("address1TextInput")},
        {F::Address2, QStringLiteral("address2TextInput")},
        {F::Email, QStringLiteral("emailTextInput")},
        {F::Website, QStringLiteral("websiteTextInput")},
    };
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(12);
    for (const auto &[kind, name] : fields) {
        auto *input = new FilteredTextField;
        input->setObjectName(name);
        input->setCaption(CustomServiceInformation::fieldLabel(kind));
        input->setFilter(CustomServiceInformation::allowedPattern(kind),
                         CustomServiceInformation::maxLength(kind));
        input->setFixedWidth(FIELD_WIDTH);
        // The hints only suggest a fitting on-screen keyboard; what a field accepts is set by
        // setFilter() above.
        if (kind == F::Phone)
            input->input()->setInputMethodHints(Qt::ImhDialableCharactersOnly | Qt::ImhNoPredictiveText);
        else if (kind == F::Email)
            input->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText);
        else if (kind == F::Website)
            input->input()->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoPredictiveText);
        // Taken before the append, so it is this field's own position: the e-mail field has index
        // 4 and lands in row 2, column 0.
        const int index = int(m_fields.size());
        grid->addWidget(input, index / 2, index % 2);
        m_fields.append({kind, input});
    }

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("customContactContent"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(24, 0, 24, 16);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(m_titleLabel);
    column->addSpacing(18);
    column->addLayout(grid);
    column->setAlignment(grid, Qt::AlignHCenter);
    column->addStretch(2);
    setContent({root});
}

// A linear search over the six entries; a kind that the constructor didn't add gives null.
FilteredTextField *ServiceDealerCustomView::field(F kind) const
{
    for (const auto &[k, input] : m_fields) {
        if (k == kind)
            return input;
    }
    return nullptr;
}

// The values are matched to Contact's members by position, so this order has to follow the order
// in which Contact declares them.
CustomServiceInformation::Contact ServiceDealerCustomView::contact() const
{
    return {field(F::Name)->text(),     field(F::Phone)->text(), field(F::Address1)->text(),
            field(F::Address2)->text(), field(F::Email)->text(), field(F::Website)->text()};
}

void ServiceDealerCustomView::init()
{
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("next")));
    if (const auto given = dataAs<CustomContactData>()) {
        const CustomServiceInformation::Contact &c = given->contact;
        const QList<std::pair<F, QString>> values = {{F::Name, c.name},         {F::Phone, c.phone},
                                                     {F::Address1, c.address1}, {F::Address2, c.address2},
                                                     {F::Email, c.email},       {F::Website, c.website}};
        for (const auto &[kind, value] : values) {
            // An empty value is skipped and leaves the field as it is, which is blank on a newly
            // built screen.
            if (!value.isEmpty())
                field(kind)->setText(value);
        }
    }
}

void ServiceDealerCustomView::update()
{
    m_titleLabel->setText(CustomServiceInformation::title());
}

void ServiceDealerCustomView::doneClickHandler()
{
    ViewNavigator *nav = navigator();
    if (!nav || !isActiveScreen())
        return;
    // The length is read before the push, so it doesn't count the preview: with three screens on
    // the stack, 2 is passed.
    auto typed = std::make_shared<CustomContactData>(contact(), nav->length() - 1);
    // What was typed is this screen's data from now on, so it shows again after the preview.
    if (const ViewStack::Entry entry = stackEntry())
        entry->data = typed;
    // The preview and this screen's entry share one CustomContactData, so a change made through
    // either would show in both.
    nav->pushView(ViewNavigator::factory<ServiceDealerCustomPreviewView>(), typed);
}
