/*
 * Asks a yes-or-no question and turns both answers into one call of doneClickHandler(). Yes first
 * sets the restore flag in the system record and marks the screen changed; No leaves both alone,
 * so the same call has nothing to send. The usual back, done and info buttons are hidden in
 * init(), which leaves the two answers as the screen's own controls.
 */
#include "UtilityEventSetupRestoreDefaultsView.h"

#include "components/ArtButton.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Sizes in pixels. Both answers share one fixed size, so neither grows with the length of its
// text.
constexpr int BUTTON_WIDTH = 180;
constexpr int BUTTON_HEIGHT = 52;
constexpr int IMAGE_SIZE = 96;
constexpr int TEXT_WIDTH = 620;

// The button has no parent yet; it gets one when the constructor's layout is in place on its root
// widget.
QPushButton *makeButton(const QString &name, const QString &textKey, const QString &style)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    // A bundle text, shown as it is ("&" included).
    button->setText(Texts::content(textKey).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    // A tap does not move the keyboard focus to the button, and the Tab key passes it by.
    button->setFocusPolicy(Qt::NoFocus);
    StyleSheet::setStyleName(button, style);
    return button;
}
} // namespace

UtilityEventSetupRestoreDefaultsView::UtilityEventSetupRestoreDefaultsView(QWidget *parent)
    : MySolvaneModalView(parent), m_image(new VectorImage(QStringLiteral("utilityEvent_restoreDefaults"))),
      m_titleLabel(new QLabel),
      m_yesButton(makeButton(QStringLiteral("yesButton"),
                             QStringLiteral("utilityEventSetup.restoreDefaults.yes"),
                             QStringLiteral("primaryButton"))),
      m_noButton(makeButton(QStringLiteral("noButton"),
                            QStringLiteral("utilityEventSetup.restoreDefaults.no"),
                            QStringLiteral("secondaryButton")))
{
    setObjectName(QStringLiteral("UtilityEventSetupRestoreDefaultsView"));
    setTitle(QStringLiteral("Utility Events - Restore Defaults?"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("restoreDefaultsContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 0, 24, 24);
    layout->setSpacing(24);
    m_image->setObjectName(QStringLiteral("restoreDefaultsImage"));
    m_image->setFixedSize(IMAGE_SIZE, IMAGE_SIZE);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // Wrapping needs the fixed width below: a longer question then breaks into lines within 620
    // pixels and grows in height, not sideways.
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFixedWidth(TEXT_WIDTH);
    m_titleLabel->setText(Texts::content(QStringLiteral("utilityEventSetupRestoreDefaultsTitle")));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(32);
    // Equal stretches on both sides keep the two buttons together in the middle, with No ahead of
    // Yes.
    buttons->addStretch(1);
    buttons->addWidget(m_noButton);
    buttons->addWidget(m_yesButton);
    buttons->addStretch(1);
    // Against the 3 at the bottom, this puts two fifths of the spare height above the image, so
    // the block sits a little above the centre.
    layout->addStretch(2);
    layout->addWidget(m_image, 0, Qt::AlignHCenter);
    layout->addWidget(m_titleLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addStretch(3);
    setContent({root});

    // Both buttons go to one handler, which tells them apart by the pointer passed.
    connect(m_yesButton, &QPushButton::clicked, this, [this] { buttonClickHandler(m_yesButton); });
    connect(m_noButton, &QPushButton::clicked, this, [this] { buttonClickHandler(m_noButton); });
}

void UtilityEventSetupRestoreDefaultsView::init()
{
    MySolvaneModalView::init();
    // Only the two answers and the device back key lead away.
    backButton()->hide();
    doneButton()->hide();
    infoButton()->hide();
}

void UtilityEventSetupRestoreDefaultsView::buttonClickHandler(QPushButton *button)
{
    if (button == m_yesButton) {
        const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
        // Without a record there is nothing to send: the answer closes the screen like No.
        if (system) {
            // The flag and the change mark must be set before doneClickHandler() runs below, as
            // that call acts on them.
            system->setUtilityEventRestoreDefaults(true);
            setViewHasChanges(true);
        }
    }
    // The save: it posts after Yes, and only closes the screen after No.
    doneClickHandler();
}
