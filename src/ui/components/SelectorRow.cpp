/*
 * Shows a caption between two arrow buttons, with a middle button that appears when it is given a
 * text. Clicks on the three buttons are passed on as the row's own signals, and nothing here
 * changes the caption in response. The full caption is kept in m_caption while the label holds a
 * copy cut to its present width. showCaption makes that copy afresh when a text is set and,
 * through the event filter, when the label's size or font changes.
 */
#include "SelectorRow.h"

#include "components/ArtButton.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int INSET = 4;
constexpr int SPACING = 8;

// Builds the picture names from one base: "selector_next" gives "selector_next_down" and
// "selector_next_disabled", while "up" and "over" share the plain picture. The button has no
// parent until the row's layout takes it.
ArtButton *arrowButton(const QString &art, const QString &objectName, const QString &accessibleName)
{
    auto *button = new ArtButton;
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    button->setFixedSize(SelectorRow::BUTTON_SIZE, SelectorRow::BUTTON_SIZE);
    button->setArtTable({{QStringLiteral("up"), art},
                         {QStringLiteral("over"), art},
                         {QStringLiteral("down"), art + QStringLiteral("_down")},
                         {QStringLiteral("disabled"), art + QStringLiteral("_disabled")}});
    return button;
}

} // namespace

SelectorRow::SelectorRow(QWidget *parent)
    : QFrame(parent),
      m_previousButton(arrowButton(QStringLiteral("selector_previous"), QStringLiteral("previousButton"),
                                   Texts::content(QStringLiteral("selector.previous")))),
      m_nextButton(arrowButton(QStringLiteral("selector_next"), QStringLiteral("nextButton"),
                               Texts::content(QStringLiteral("selector.next")))),
      m_middleButton(new QPushButton), m_captionLabel(new QLabel)
{
    // A tap on the row is the row's own: it never counts as a tap on the screen behind it.
    setProperty("stopsTap", true);
    StyleSheet::setStyleName(this, QStringLiteral("selectorRow"));

    m_captionLabel->setObjectName(QStringLiteral("captionLabel"));
    m_captionLabel->setTextFormat(Qt::PlainText);
    m_captionLabel->setAlignment(Qt::AlignCenter);
    // Ignoring the text's width lets the label shrink below it, so the stretch alone decides how
    // much room it gets. It also means that setting a shortened text does not alter the width it
    // was cut for.
    m_captionLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StyleSheet::setStyleName(m_captionLabel, QStringLiteral("selectorRowCaption"));
    // The label is resized by the layout, not by this class, so watching its events is how the row
    // learns its new width.
    m_captionLabel->installEventFilter(this);

    m_middleButton->setObjectName(QStringLiteral("middleButton"));
    m_middleButton->setFixedHeight(BUTTON_SIZE - 4);
    m_middleButton->setCursor(Qt::PointingHandCursor);
    m_middleButton->setFocusPolicy(Qt::NoFocus);
    m_middleButton->hide();
    StyleSheet::setStyleName(m_middleButton, QStringLiteral("selectorRowButton"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(INSET, INSET, INSET, INSET);
    layout->setSpacing(SPACING);
    layout->addWidget(m_previousButton);
    layout->addWidget(m_captionLabel, 1);
    layout->addWidget(m_middleButton);
    layout->addWidget(m_nextButton);
    setMinimumHeight(ROW_HEIGHT);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(m_previousButton, &QAbstractButton::clicked, this, &SelectorRow::previous);
    connect(m_nextButton, &QAbstractButton::clicked, this, &SelectorRow::next);
    connect(m_middleButton, &QAbstractButton::clicked, this, &SelectorRow::middle);
}

void SelectorRow::setCaption(const QString &text)
{
    m_caption = text;
    showCaption();
}

void SelectorRow::setMiddleText(const QString &text)
{
    m_middleText = text;
    m_middleButton->setText(text);
    m_middleButton->setVisible(!text.isEmpty());
    // Cuts to the label's width at this moment. If showing or hiding the button changes that width
    // later, the resize event cuts the caption again.
    showCaption();
}

QSize SelectorRow::sizeHint() const
{
    return {360, ROW_HEIGHT};
}

QSize SelectorRow::minimumSizeHint() const
{
    // The middle button adds its width and one more gap, but only while it has a text. Without it
    // the minimum is 8 + 88 + 16 + 48 = 160 wide, the 48 being left for the caption; a middle
    // button 60 wide makes it 228.
    const int middle = m_middleText.isEmpty() ? 0 : m_middleButton->sizeHint().width() + SPACING;
    return {2 * INSET + 2 * BUTTON_SIZE + 2 * SPACING + middle + 48, ROW_HEIGHT};
}

bool SelectorRow::eventFilter(QObject *watched, QEvent *event)
{
    // The caption is cut to the room the label has, which changes with the row and the buttons.
    if (watched == m_captionLabel && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        showCaption();
    // The event is only observed; the base class's answer lets the label handle it as usual.
    return QFrame::eventFilter(watched, event);
}

void SelectorRow::showCaption()
{
    // The label's width is known once the layout has placed it; until then the text goes in whole.
    const int width = m_captionLabel->width();
    const QString shown =
        width > 0 ? m_captionLabel->fontMetrics().elidedText(m_caption, Qt::ElideRight, width) : m_caption;
    m_captionLabel->setText(shown);
    // The tooltip carries the full caption while the label shows a cut one, and is cleared when
    // everything fits.
    m_captionLabel->setToolTip(shown == m_caption ? QString() : m_caption);
}
