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
constexpr int LOGO_WIDTH = 300;
constexpr int LOGO_HEIGHT = 76;
constexpr int TAGLINE_WIDTH = 360;
constexpr int INTRO_SPACING = 18;
constexpr int STACKED_GAP = 32;
// Below this the logo is too small to read and its panel makes way for the card alone.
constexpr int MIN_LOGO_WIDTH = 150;
// Margins beside the form and the gap between logo panel and card: the wide layout's, and the
// least they shrink to on a short window.
constexpr int WIDE_SIDE = 72;
constexpr int WIDE_GAP = 48;
constexpr int MIN_SIDE = 24;
constexpr int MIN_GAP = 24;
constexpr int WIDE_TOP = 30;
constexpr int COMPACT_TOP = 12;
constexpr int CARD_SIDE = 30;
constexpr int CARD_TOP = 24;
constexpr int COMPACT_CARD_TOP = 16;
constexpr int CARD_SPACING = 12;
constexpr int COMPACT_CARD_SPACING = 10;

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
        form->setAutoFillBackground(false);
        TouchScrolling::enable(scroller);
        layout->addWidget(scroller);
    } else {
        layout->addWidget(form);
    }
}

QWidget *LoginViewBase::buildForm()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("loginForm"));
    m_formRow = new QHBoxLayout(form);
    m_formRow->setContentsMargins(WIDE_SIDE, WIDE_TOP, WIDE_SIDE, WIDE_TOP);
    m_formRow->setSpacing(WIDE_GAP);
    // Room before and after the form, taken up only when logo and card are stacked.
    m_formLead = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_formRow->addItem(m_formLead);

    m_intro = new QWidget(form);
    m_intro->setObjectName(QStringLiteral("loginIntro"));
    auto *intro = new QVBoxLayout(m_intro);
    m_introColumn = intro;
    intro->setContentsMargins(0, 0, 0, 0);
    intro->setSpacing(INTRO_SPACING);
    intro->addStretch();
    m_logo = new VectorImage(QStringLiteral("logo_") + brandSuffix(), m_intro);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_logo->setHorizontalAlign(VectorImage::ALIGN_LEFT);
    m_logo->setFixedSize(LOGO_WIDTH, LOGO_HEIGHT);
    intro->addWidget(m_logo);
    m_tagline =
        styledLabel(Texts::content(QStringLiteral("login.tagline")), QStringLiteral("loginTagline"), m_intro);
    m_tagline->setObjectName(QStringLiteral("loginTagline"));
    m_tagline->setWordWrap(true);
    m_tagline->setMaximumWidth(TAGLINE_WIDTH);
    intro->addWidget(m_tagline);
    intro->addStretch();
    // As wide as its widest line at most, so that on a wide window the two halves keep apart.
    m_intro->setMaximumWidth(TAGLINE_WIDTH);
    m_formRow->addWidget(m_intro, 1);

    auto *card = new QFrame(form);
    m_card = card;
    card->setObjectName(QStringLiteral("loginCard"));
    StyleSheet::setStyleName(card, QStringLiteral("loginCard"));
    card->setFixedWidth(CARD_WIDTH);
    m_cardFields = new QVBoxLayout(card);
    m_cardFields->setContentsMargins(CARD_SIDE, CARD_TOP, CARD_SIDE, CARD_TOP);
    m_cardFields->setSpacing(CARD_SPACING);
    m_cardFields->addWidget(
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
    m_usernameInput->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    m_cardFields->addWidget(m_usernameInput);
    m_passwordInput =
        makeField(Texts::content(QStringLiteral("login.password")), QStringLiteral("icon_lock"));
    m_passwordInput->setObjectName(QStringLiteral("passwordInput"));
    m_passwordInput->setEchoMode(QLineEdit::Password);
    m_passwordInput->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                         Qt::ImhSensitiveData);
    m_cardFields->addWidget(m_passwordInput);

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
    m_cardFields->addLayout(options);

    // Sign in over the demo, or beside it on a short window.
    m_actions = new QVBoxLayout;
    m_actions->setSpacing(CARD_SPACING);
    m_loginButton = new QPushButton(Texts::content(QStringLiteral("login.signIn")), card);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    StyleSheet::setStyleName(m_loginButton, QStringLiteral("primaryButton"));
    m_loginButton->setFixedHeight(CONTROL_HEIGHT);
    m_loginButton->setProperty("stopsTap", true);
    m_loginButton->setCursor(Qt::PointingHandCursor);
    m_actions->addWidget(m_loginButton);

    m_demoDivider = new QWidget(card);
    m_demoDivider->setObjectName(QStringLiteral("demoDivider"));
    auto *divider = new QHBoxLayout(m_demoDivider);
    divider->setContentsMargins(0, 0, 0, 0);
    divider->setSpacing(12);
    divider->addWidget(rule(m_demoDivider), 1);
    divider->addWidget(styledLabel(Texts::content(QStringLiteral("login.demoPrompt")),
                                   QStringLiteral("loginHint"), m_demoDivider));
    divider->addWidget(rule(m_demoDivider), 1);
    m_actions->addWidget(m_demoDivider);

    m_demoButton = new QPushButton(Texts::content(QStringLiteral("login.demo")), card);
    m_demoButton->setObjectName(QStringLiteral("demoButton"));
    StyleSheet::setStyleName(m_demoButton, QStringLiteral("secondaryButton"));
    m_demoButton->setFixedHeight(CONTROL_HEIGHT);
    m_demoButton->setProperty("stopsTap", true);
    m_demoButton->setCursor(Qt::PointingHandCursor);
    m_actions->addWidget(m_demoButton);
    m_cardFields->addLayout(m_actions);

    m_cardColumn = new QVBoxLayout;
    m_cardAbove = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_cardBelow = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_cardColumn->addItem(m_cardAbove);
    m_cardColumn->addWidget(card);
    m_cardColumn->addItem(m_cardBelow);
    m_formRow->addLayout(m_cardColumn);
    m_formTrail = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_formRow->addItem(m_formTrail);

    // Enter only closes the keyboard; it does not sign in.
    connect(m_usernameInput, &QLineEdit::returnPressed, m_usernameInput,
            [this] { m_usernameInput->clearFocus(); });
    connect(m_passwordInput, &QLineEdit::returnPressed, m_passwordInput,
            [this] { m_passwordInput->clearFocus(); });
    connect(m_rememberCheckBox, &QCheckBox::clicked, this, &LoginViewBase::rememberClicked);
    connect(m_loginButton, &QPushButton::clicked, this, &LoginViewBase::login);
    connect(m_demoButton, &QPushButton::clicked, this, &LoginViewBase::demoClicked);
    connect(m_forgotButton, &QPushButton::clicked, this, &LoginViewBase::forgotClicked);
    return form;
}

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
    if (m_usernameInput->text().isEmpty() || m_passwordInput->text().isEmpty())
        return;
    const QString userName = m_usernameInput->text().trimmed();
    const QString password = m_passwordInput->text().trimmed();
    // Characters the request cannot carry are refused before anything is stored; blanks alone
    // go on to the session, which refuses them itself.
    if ((!userName.isEmpty() && !MySolvaneSession::isValidUserName(userName)) ||
        (!password.isEmpty() && !MySolvaneSession::isValidPassword(password))) {
        showAlert(Texts::content(QStringLiteral("error3")));
        return;
    }
    if (m_rememberCheckBox->isChecked()) {
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, userName);
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, password);
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
    }
    setCurrentState(STATE_LOADING);
    MySolvaneSession *session = MySolvaneSession::instance();
    session->listenOnce(0, {MySolvaneEvent::CONNECT, MySolvaneEvent::ERROR, MySolvaneEvent::SESSION_ERROR},
                        this, [this](const MySolvaneEvent &e) { sessionHandler(e); });
    session->initDesktopSession(userName, password);
}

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

void LoginViewBase::modelHandler(const MySolvaneEvent &event)
{
    if (event.type == MySolvaneEvent::COMPLETE) {
        if (navigator())
            navigator()->replaceView(MySolvaneScreens::factory(MySolvaneScreens::HOME_VIEW));
        return;
    }
    modelFailed(event);
}

void LoginViewBase::rememberClicked(bool checked)
{
    if (checked)
        return; // stored with the next sign-in
    Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false"));
    Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString());
    Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString());
}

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

QString LoginViewBase::siteCodeMessage(const QString &siteCode, int value)
{
    return Texts::format(Texts::content(QStringLiteral("error2")) + siteCode, {QString::number(value)});
}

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

void LoginViewBase::resizeEvent(QResizeEvent *event)
{
    NavigatorScreen::resizeEvent(event);
    arrangeForm();
}

void LoginViewBase::arrangeForm()
{
    // Across: the wide layout where it fits; else narrower margins and gap, then a smaller logo,
    // then the card alone.
    int side = WIDE_SIDE;
    int gap = WIDE_GAP;
    int logoWidth = LOGO_WIDTH;
    const int slack = width() - CARD_WIDTH - LOGO_WIDTH;
    if (slack < 2 * WIDE_SIDE + WIDE_GAP) {
        if (slack >= 2 * MIN_SIDE + MIN_GAP) {
            side = slack * WIDE_SIDE / (2 * WIDE_SIDE + WIDE_GAP);
            gap = slack - 2 * side;
        } else {
            side = MIN_SIDE;
            gap = MIN_GAP;
            logoWidth = width() - CARD_WIDTH - 2 * side - gap;
        }
    }
    // Where the height allows, a window too narrow for the logo beside the card, or one held upright,
    // shows the logo above it.
    if (!m_cardCompact) {
        m_card->ensurePolished();
        m_fullCardHeight = m_card->sizeHint().height();
    }
    const int introHeight = LOGO_HEIGHT + INTRO_SPACING + m_tagline->heightForWidth(TAGLINE_WIDTH);
    const bool stacked = (logoWidth < MIN_LOGO_WIDTH || height() > width()) &&
                         height() >= m_fullCardHeight + introHeight + STACKED_GAP + 2 * WIDE_TOP &&
                         width() >= CARD_WIDTH + 2 * MIN_SIDE;
    if (stacked) {
        side = MIN_SIDE;
        gap = STACKED_GAP;
        logoWidth = LOGO_WIDTH;
    }
    setStacked(stacked);
    const bool introShown = stacked || logoWidth >= MIN_LOGO_WIDTH;
    m_intro->setVisible(introShown);
    if (introShown)
        m_logo->setFixedSize(logoWidth, LOGO_HEIGHT * logoWidth / LOGO_WIDTH);
    const QString taglineLook = logoWidth < LOGO_WIDTH ? QStringLiteral("loginTagline loginTaglineSmall")
                                                       : QStringLiteral("loginTagline");
    if (StyleSheet::styleName(m_tagline) != taglineLook)
        StyleSheet::setStyleName(m_tagline, taglineLook);

    // Down: the card as it is where it fits, else its actions side by side.
    const bool compact = !stacked && height() < m_fullCardHeight + 2 * WIDE_TOP;
    setCardCompact(compact);
    const int top = compact ? COMPACT_TOP : WIDE_TOP;
    // Room beyond the panel's widest goes in equal parts before, between and after the two.
    int left = side;
    int right = side;
    const int room = width() - 2 * side - gap - TAGLINE_WIDTH - CARD_WIDTH;
    if (!stacked && introShown && room > 0) {
        left += room / 3;
        gap += room / 3;
        right += room - 2 * (room / 3);
    }
    m_formRow->setContentsMargins(left, top, right, top);
    m_formRow->setSpacing(gap);
}

void LoginViewBase::setStacked(bool stacked)
{
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    m_formRow->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Stacked, logo and card keep together in the middle; beside each other, the card is centred in
    // its column.
    const QSizePolicy::Policy across = stacked ? QSizePolicy::Minimum : QSizePolicy::Fixed;
    const QSizePolicy::Policy down = stacked ? QSizePolicy::Expanding : QSizePolicy::Fixed;
    m_formLead->changeSize(0, 0, across, down);
    m_formTrail->changeSize(0, 0, across, down);
    const QSizePolicy::Policy inner = stacked ? QSizePolicy::Fixed : QSizePolicy::Expanding;
    m_cardAbove->changeSize(0, 0, QSizePolicy::Minimum, inner);
    m_cardBelow->changeSize(0, 0, QSizePolicy::Minimum, inner);
    const Qt::Alignment centred = stacked ? Qt::AlignHCenter : Qt::Alignment();
    m_formRow->setStretchFactor(m_intro, stacked ? 0 : 1);
    m_formRow->setAlignment(m_intro, centred);
    m_introColumn->setAlignment(m_logo, centred);
    // The tagline's lines are centred in the panel's whole width.
    m_tagline->setMinimumWidth(stacked ? TAGLINE_WIDTH : 0);
    m_cardColumn->setAlignment(m_card, centred);
    m_logo->setHorizontalAlign(stacked ? VectorImage::ALIGN_CENTER : VectorImage::ALIGN_LEFT);
    m_tagline->setAlignment(stacked ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_cardColumn->invalidate();
    m_formRow->invalidate();
}

void LoginViewBase::setCardCompact(bool compact)
{
    if (compact == m_cardCompact)
        return;
    m_cardCompact = compact;
    m_demoDivider->setVisible(!compact);
    m_actions->setDirection(compact ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_actions->setSpacing(compact ? COMPACT_CARD_SPACING : CARD_SPACING);
    m_actions->setStretchFactor(m_loginButton, compact ? 1 : 0);
    m_actions->setStretchFactor(m_demoButton, compact ? 1 : 0);
    const int top = compact ? COMPACT_CARD_TOP : CARD_TOP;
    m_cardFields->setContentsMargins(CARD_SIDE, top, CARD_SIDE, top);
    m_cardFields->setSpacing(compact ? COMPACT_CARD_SPACING : CARD_SPACING);
}

void LoginViewBase::tapHandler(QWidget *target)
{
    Q_UNUSED(target);
    // A tap on the form's background closes the keyboard.
    QWidget *focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused))
        focused->clearFocus();
}
