/*
 * Builds the Yes and No buttons, puts them side by side in the page body and routes their clicks
 * to the handlers that each concrete question supplies. The title is left to the subclass, which
 * sets it through page().
 */
#include "ScheduleWizardQuestionView.h"

#include "components/SkinnableButton.h"
#include "skins/PillGreenSkin.h"
#include "skins/PillRedSkin.h"
#include "text/Texts.h"
#include "views/schedule/ScheduleWizardPage.h"

#include <QHBoxLayout>

namespace {
constexpr int BUTTON_WIDTH = 160;
constexpr int BUTTON_HEIGHT = 48;

// The button is returned without a parent; the row layout in the constructor gives it one.
SkinnableButton *answerButton(const QString &name, Skin *skin, const QString &key)
{
    auto *button = new SkinnableButton(skin);
    button->setObjectName(name);
    button->setText(Texts::content(key));
    button->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

ScheduleWizardQuestionView::ScheduleWizardQuestionView(QWidget *parent)
    : MySolvaneView(parent), m_page(new ScheduleWizardPage),
      m_yesButton(answerButton(QStringLiteral("yesButton"), new PillGreenSkin, QStringLiteral("yes"))),
      m_noButton(answerButton(QStringLiteral("noButton"), new PillRedSkin, QStringLiteral("no")))
{
    auto *answers = new QWidget;
    answers->setObjectName(QStringLiteral("answers"));
    auto *row = new QHBoxLayout(answers);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(32);
    row->addWidget(m_yesButton);
    row->addWidget(m_noButton);
    m_page->addBody(answers);
    setContent({m_page});

    // The handler is pure virtual here, but it is called only on a click, when the subclass is
    // fully built. The check drops a tap that arrives once this screen is no longer the active
    // one, so it cannot navigate a second time.
    connect(m_yesButton, &QAbstractButton::clicked, this, [this] {
        if (isActiveScreen())
            yesClickHandler();
    });
    connect(m_noButton, &QAbstractButton::clicked, this, [this] {
        if (isActiveScreen())
            noClickHandler();
    });
}
