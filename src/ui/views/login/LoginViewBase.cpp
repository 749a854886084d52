/*
 * Builds the sign-in form and carries a sign-in from the typed fields to the home view. login()
 * checks and stores the credentials, enters STATE_LOADING and asks the session to connect; on
 * CONNECT, sessionHandler() starts the model's load, and on COMPLETE, modelHandler() replaces this
 * screen. A failed connection ends in sessionFailed(), a failed load in the subclass's
 * modelFailed(). STATE_LOADING disables the form's controls, so its buttons cannot start a second
 * sign-in while one is pending, and each failure path has to return to STATE_DEFAULT or the form
 * stays locked.
 */
#include "LoginViewBase.h"

#include "MySolvaneScreens.h"
#include "Seams.h"
#include "UiSeams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/TouchScrolling.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int CARD_WIDTH = 392;
constexpr int CONTROL_HEIGHT = 46;

// The logo's name is "logo_" plus this result, so a build brand that matches neither test still
// gets one of the three known names.
QString brandSuffix()
{
    const QString brand = Seams::buildBrand();
    if (brand == Model::BRAND_HALVERN)
        return Model::BRAND_HALVERN;
    if (brand == Model::BRAND_TOLMEK)
        return Model::BRAND_TOLMEK;
    return Model::BRAND_PEMRA;
}

QLabel *styledLabel(const QString &text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(label, style);
    return label;
}

QFrame *rule(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    StyleSheet::setStyleName(line, QStringLiteral("loginRule"));
    return line;
}
} // namespace

// buildForm() returns a widget without a parent, so one of the two branches has to take it over:
// the scroll area through setWidget(), or this screen through its layout.
LoginViewBase::LoginViewBase(bool scrolling, QWidget *parent) : NavigatorScreen(parent)
{
    // The application's background art shows through.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *form = buildForm();
    if (scrolling) {
        auto *scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("formScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        StyleSheet::setStyleName(scroller, QStringLiteral("transparentScroller"));
        scroller->setWidget(form);
        scroller->viewport()->setAutoFillBackground(false);
        // setWidget() turns the form's background filling on, so it is turned off only afterwards;
        // in the other order the form would cover the background art.
        form->setAutoFillBackground(false);
        TouchScrolling::enable(scroller);
        layout->addWidget(scroller);
    } else {
        layout->addWidget(form);
    }
}

// Sets m_card and the controls that applyState() uses, so it has to run before any state is
// applied. The intro column has the only stretch and takes the width the fixed card leaves: on a
// form 1024 wide, two margins of 72, 48 of spacing and a card of 392 leave 440, enough for the
// logo's 300 and the tagline's limit of 360.
QWidget *LoginViewBase::buildForm()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("loginForm"));
    auto *row = new QHBoxLayout(form);
    row->setContentsMargins(72, 30, 72, 30);
    row->setSpacing(48);

    auto *intro = new QVBoxLayout;
    intro->setSpacing(18);
    intro->addStretch();
    m_logo = new VectorImage(QStringLiteral("logo_") + brandSuffix(), form);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_logo->setHorizontalAlign(VectorImage::ALIGN_LEFT);
    m_logo->setFixedSize(300, 76);
    intro->addWidget(m_logo);
    QLabel *tagline =
        styledLabel(Texts::content(QStringLiteral("login.tagline")), QStringLiteral("loginTagline"), form);
    tagline->setWordWrap(true);
    tagline->setMaximumWidth(360);
    intro->addWidget(tagline);
    intro->addStretch();
    row->addLayout(intro, 1);

    auto *card = new QFrame(form);
    m_card = card;
    card->setObjectName(QStringLiteral("loginCard"));
    StyleSheet::setStyleName(card, QStringLiteral("loginCard"));
    card->setFixedWidth(CARD_WIDTH);
    auto *fields = new QVBoxLayout(card);
    fields->setContentsMargins(30, 24, 30, 24);
    fields->setSpacing(12);
    fields->addWidget(
        styledLabel(Texts::content(QStringLiteral("login.title")), QStringLiteral("loginTitle"), card));

    auto makeField = [card](const QString &placeholder, const QString &icon) {
        auto *field = new QLineEdit(card);
        StyleSheet::setStyleName(field, QStringLiteral("loginField"));
        field->setPlaceholderText(placeholder);
        field->setFixedHeight(CONTROL_HEIGHT);
        field->addAction(QIcon(QStringLiteral(":/art/%1.svg").arg(icon)), QLineEdit::LeadingPosition);
        field->setProperty("stopsTap", true);
        return field;
    };
    m_usernameInput =
        makeField(Texts::content(QStringLiteral("login.username")), QStringLiteral("icon_user"));
    m_usernameInput->setObjectName(QStringLiteral("usernameInput"));
    // A keyboard that capitalises or completes words would change a credential as it is typed.
    m_usernameInput->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    fields->addWidget(m_usernameInput);
    m_passwordInput =
        makeField(Texts::content(QStringLiteral("login.password")), QStringLiteral("icon_lock"));
    m_passwordInput->setObjectName(QStringLiteral("passwordInput"));
    m_passwordInput->setEchoMode(QLineEdit::Password);
    m_passwordInput->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                         Qt::ImhSensitiveData);
    fields->addWidget(m_passwordInput);

    auto *options = new QHBoxLayout;
    options->setSpacing(8);
    m_rememberCheckBox = new QCheckBox(Texts::content(QStringLiteral("login.remember")), card);
    m_rememberCheckBox->setObjectName(QStringLiteral("rememberCheckBox"));
    StyleSheet::setStyleName(m_rememberCheckBox, QStringLiteral("loginCheckBox"));
    m_rememberCheckBox->setProperty("stopsTap", true);
    m_rememberCheckBox->setCursor(Qt::PointingHandCursor);
    options->addWidget(m_rememberCheckBox);
    options->addStretch();
    m_forgotButton = new QPushButton(Texts::content(QStringLiteral("login.forgot")), card);
    m_forgotButton->setObjectName(QStringLiteral("forgotButton"));
    StyleSheet::setStyleName(m_forgotButton, QStringLiteral("linkButton"));
    m_forgotButton->setProperty("stopsTap", true);
    m_forgotButton->setCursor(Qt::PointingHandCursor);
    options->addWidget(m_forgotButton);
    fields->addLayout(options);

    m_loginButton = new QPushButton(Texts::content(QStringLiteral("login.signIn")), card);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    StyleSheet::setStyleName(m_loginButton, QStringLiteral("primaryButton"));
    m_loginButton->setFixedHeight(CONTROL_HEIGHT);
    m_loginButton->setProperty("stopsTap", true);
    m_loginButton->setCursor(Qt::PointingHandCursor);
    fields->addWidget(m_loginButton);

    auto *divider = new QHBoxLayout;
    divider->setSpacing(12);
    divider->addWidget(rule(card), 1);
    divider->addWidget(
        styledLabel(Texts::content(QStringLiteral("login.demoPrompt")), QStringLiteral("loginHint"), card));
    divider->addWidget(rule(card), 1);
    fields->addLayout(divider);

    m_demoButton = new QPushButton(Texts::content(QStringLiteral("login.demo")), card);
    m_demoButton->setObjectName(QStringLiteral("demoButton"));
    StyleSheet::setStyleName(m_demoButton, QStringLiteral("secondaryButton"));
    m_demoButton->setFixedHeight(CONTROL_HEIGHT);
    m_demoButton->setProperty("stopsTap", true);
    m_demoButton->setCursor(Qt::PointingHandCursor);
    fields->addWidget(m_demoButton);

    auto *cardColumn = new QVBoxLayout;
    cardColumn->addStretch();
    cardColumn->addWidget(card);
    cardColumn->addStretch();
    row->addLayout(cardColumn);

    // Enter only closes the keyboard; it does not sign in.
    connect(m_usernameInput, &QLineEdit::returnPressed, m_usernameInput,
            [this] { m_usernameInput->clearFocus(); });
    connect(m_passwordInput, &QLineEdit::returnPressed, m_passwordInput,
            [this] { m_passwordInput->clearFocus(); });
    // clicked is not emitted by setChecked(), so restoring the box in creationComplete() does not
    // pass through rememberClicked().
    connect(m_rememberCheckBox, &QCheckBox::clicked, this, &LoginViewBase::rememberClicked);
    connect(m_loginButton, &QPushButton::clicked, this, &LoginViewBase::login);
    connect(m_demoButton, &QPushButton::clicked, this, &LoginViewBase::demoClicked);
    connect(m_forgotButton, &QPushButton::clicked, this, &LoginViewBase::forgotClicked);
    return form;
}

// Restores the form from local storage and signs in by itself unless the view data prevents it;
// without view data it does sign in. A stored flag other than "true", or none, leaves the form
// empty. The box is ticked before login() runs, which therefore stores the same credentials again.
void LoginViewBase::creationComplete()
{
    if (Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER) == QLatin1String("true")) {
        m_rememberCheckBox->setChecked(true);
        m_usernameInput->setText(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME));
        m_passwordInput->setText(Model::getLocalItem(Model::LOCAL_STORAGE_PASSWORD));
        const bool prevented = data() && data()->preventAutoLogon();
        if (!prevented)
            login();
    }
}

void LoginViewBase::login()
{
    // This also stops the automatic sign-in after a refused password: sessionFailed() has blanked
    // the stored one, so the restored field is empty.
    if (m_usernameInput->text().isEmpty() || m_passwordInput->text().isEmpty())
        return;
    // Trimming comes after the empty check, so " user1 " is stored and sent as "user1", while a
    // field of blanks passes the check and becomes empty here.
    const QString userName = m_usernameInput->text().trimmed();
    const QString password = m_passwordInput->text().trimmed();
    // Characters the request cannot carry are refused before anything is stored; blanks alone
    // go on to the session, which refuses them itself.
    if ((!userName.isEmpty() && !MySolvaneSession::isValidUserName(userName)) ||
        (!password.isEmpty() && !MySolvaneSession::isValidPassword(password))) {
        showAlert(Texts::content(QStringLiteral("error3")));
        return;
    }
    // Stored before the answer is known; sessionFailed() blanks the password if it is refused. An
    // unticked box writes nothing here, as clearing is done by rememberClicked().
    if (m_rememberCheckBox->isChecked()) {
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, userName);
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, password);
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
    }
    setCurrentState(STATE_LOADING);
    MySolvaneSession *session = MySolvaneSession::instance();
    // Listening starts before the request goes out, so an answer that arrives at once is not
    // missed. Success and both kinds of failure lead to sessionHandler().
    session->listenOnce(0, {MySolvaneEvent::CONNECT, MySolvaneEvent::ERROR, MySolvaneEvent::SESSION_ERROR},
                        this, [this](const MySolvaneEvent &e) { sessionHandler(e); });
    session->initDesktopSession(userName, password);
}

// The second stage of the sign-in. The load has to start before the listening here, because
// listenOnce() needs the operation id that initData() returns. The loading state stays on
// throughout.
void LoginViewBase::sessionHandler(const MySolvaneEvent &event)
{
    if (event.type != MySolvaneEvent::CONNECT) {
        sessionFailed(event);
        return;
    }
    const OperationId operation = Model::initData();
    Model::instance()->listenOnce(
        operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR, MySolvaneEvent::LOCATION_ERROR}, this,
        [this](const MySolvaneEvent &e) { modelHandler(e); });
}

// Picks one message from the event: SESSION_ERROR gives "error3", an error without a call
// "error5", and otherwise the HTTP status decides. The form is unlocked first, so every path
// leaves it usable.
void LoginViewBase::sessionFailed(const MySolvaneEvent &event)
{
    setCurrentState(STATE_DEFAULT);
    if (event.type == MySolvaneEvent::SESSION_ERROR) {
        showAlert(Texts::content(QStringLiteral("error3")));
        return;
    }
    const std::shared_ptr<MySolvaneCall> call = event.call;
    if (!call) {
        showAlert(Texts::content(QStringLiteral("error5")));
        return;
    }
    // A refused password is not replayed at the next start; a failed transport keeps it.
    if (MySolvaneSession::isCredentialRejection(*call) &&
        !Model::getLocalItem(Model::LOCAL_STORAGE_PASSWORD).isEmpty())
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString());

    // With the site code " (Code: 4x{0})", status 503 ends the message in "(Code: 4x503)". At
    // status 200 the server answered but the sign-in still failed, and the error's message tells a
    // lock-out from other refusals. Anything else below 400, such as 0 or 302, takes the other
    // site code.
    const int status = call->HTTPStatus();
    if (status >= 400) {
        showAlert(siteCodeMessage(httpErrorSiteCode(), status));
    } else if (status == 200) {
        const auto error = call->error();
        if (error && error->message() == QLatin1String("LockedOut"))
            showAlert(Texts::content(QStringLiteral("error4"), {MySolvaneSession::forgotPasswordUrl()}));
        else
            showAlert(Texts::content(QStringLiteral("error3")));
    } else {
        showAlert(siteCodeMessage(otherErrorSiteCode(), status));
    }
}

// On success the state stays STATE_LOADING, so the controls remain disabled while the home view
// takes this screen's place. Both failure types go to the subclass, which has to restore
// STATE_DEFAULT.
void LoginViewBase::modelHandler(const MySolvaneEvent &event)
{
    if (event.type == MySolvaneEvent::COMPLETE) {
        if (navigator())
            navigator()->replaceView(MySolvaneScreens::factory(MySolvaneScreens::HOME_VIEW));
        return;
    }
    modelFailed(event);
}

// Unticking takes effect at once rather than at the next sign-in: the flag and both stored
// credentials are overwritten, while the typed text stays in the fields.
void LoginViewBase::rememberClicked(bool checked)
{
    if (checked)
        return; // stored with the next sign-in
    Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false"));
    Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString());
    Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString());
}

// Goes around the session and the stored credentials. The demo data is set up before the home view
// is created, and no event is awaited.
void LoginViewBase::demoClicked()
{
    Model::initDemoData();
    if (navigator())
        navigator()->replaceView(MySolvaneScreens::factory(MySolvaneScreens::HOME_VIEW));
}

void LoginViewBase::forgotClicked()
{
    UiSeams::openUrl(QUrl(MySolvaneSession::forgotPasswordUrl()));
}

void LoginViewBase::showAlert(const QString &message)
{
    AlertPopupContainer::show(popupOwner(), message);
}

// The site code is appended before formatting, so its {0} is filled in the same pass: " (Code:
// 5x{0})" with 0 ends in "(Code: 5x0)".
QString LoginViewBase::siteCodeMessage(const QString &siteCode, int value)
{
    return Texts::format(Texts::content(QStringLiteral("error2")) + siteCode, {QString::number(value)});
}

// Any state but STATE_LOADING enables the controls. A control added to the form has to be listed
// here too, or it stays usable during a sign-in.
void LoginViewBase::applyState(const QString &state)
{
    const bool enabled = state != STATE_LOADING;
    for (QWidget *control :
         {static_cast<QWidget *>(m_usernameInput), static_cast<QWidget *>(m_passwordInput),
          static_cast<QWidget *>(m_rememberCheckBox), static_cast<QWidget *>(m_loginButton),
          static_cast<QWidget *>(m_forgotButton), static_cast<QWidget *>(m_demoButton)})
        control->setEnabled(enabled);
    setBusyIndicatorShown(!enabled);
}

QWidget *LoginViewBase::busyIndicatorHost()
{
    return m_card;
}

void LoginViewBase::tapHandler(QWidget *target)
{
    Q_UNUSED(target);
    // A tap on the form's background closes the keyboard.
    QWidget *focused = QApplication::focusWidget();
    // Only focus inside this screen is dropped; a widget elsewhere keeps it, and without a focused
    // widget nothing happens.
    if (focused && isAncestorOf(focused))
        focused->clearFocus();
}
