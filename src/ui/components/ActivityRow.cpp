/*
 * Builds a tappable row from a button, three icon-and-label cells and a chevron, and reports taps
 * through one signal. The button emits it on a click; elsewhere the row's own mouse handlers do,
 * because the cells and the chevron let mouse events through. Callers fill the texts with
 * setValues() and choose the cells to show with setColumns(), in either order.
 */
#include "ActivityRow.h"

#include "components/SkinnableButton.h"
#include "components/VectorImage.h"
#include "skins/ActivityButtonSkins.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int ICON_SIZE = 26;

QString capitalised(const QString &text)
{
    // Raises the first letter only, so "home" gives the button name "activityHomeButton".
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

ActivityRow::ActivityRow(const QString &activity, QWidget *parent)
    : QFrame(parent), m_activity(activity), m_button(new SkinnableButton), m_heatLabel(new QLabel),
      m_coolLabel(new QLabel), m_fanLabel(new QLabel)
{
    setObjectName(activity + QStringLiteral("Row"));
    setProperty("stopsTap", true);
    setCursor(Qt::PointingHandCursor);
    StyleSheet::setStyleName(this, QStringLiteral("activityRow"));
    setMinimumHeight(ROW_HEIGHT);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_button->setObjectName(QStringLiteral("activity") + capitalised(activity) + QStringLiteral("Button"));
    ActivityButtonSkins::dress(m_button, activity, ActivityButtonSkins::Place::PeriodEditor);
    m_button->setFixedSize(128, 48);
    connect(m_button, &QAbstractButton::clicked, this, [this] { emit activate(m_activity); });

    m_heatLabel->setObjectName(activity + QStringLiteral("HeatLabel"));
    m_coolLabel->setObjectName(activity + QStringLiteral("CoolLabel"));
    m_fanLabel->setObjectName(activity + QStringLiteral("FanLabel"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 10, 6);
    layout->setSpacing(12);
    layout->addWidget(m_button);
    m_heatCell = cell(QStringLiteral("activityRow_heat"), m_heatLabel, QStringLiteral("activityRowHeat"));
    m_coolCell = cell(QStringLiteral("activityRow_cool"), m_coolLabel, QStringLiteral("activityRowCool"));
    m_fanCell = cell(QStringLiteral("activityRow_fan"), m_fanLabel, QStringLiteral("activityRowFan"));
    // The stretch factors share the width 2:2:3: of 350 pixels heat and cool get 100 each and fan
    // 150, as far as their minimum widths allow.
    layout->addWidget(m_heatCell, 2);
    layout->addWidget(m_coolCell, 2);
    layout->addWidget(m_fanCell, 3);
    auto *chevron = new VectorImage(QStringLiteral("activityRow_chevron"));
    chevron->setScaleMode(VectorImage::SCALE_LETTERBOX);
    chevron->setFixedSize(20, 20);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(chevron);
}

QWidget *ActivityRow::cell(const QString &art, QLabel *label, const QString &style)
{
    auto *box = new QWidget;
    // The attribute covers the icon and label inside as well, so a press on them reaches the row's
    // handlers.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *icon = new VectorImage(art);
    icon->setScaleMode(VectorImage::SCALE_LETTERBOX);
    icon->setFixedSize(ICON_SIZE, ICON_SIZE);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(40);
    StyleSheet::setStyleName(label, style);
    layout->addWidget(icon);
    layout->addWidget(label, 1);
    QSizePolicy policy = box->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    // Keeps the room of a hidden cell in the row's layout. sizePolicy() returned a copy, so the
    // change takes effect only when it is set back.
    policy.setRetainSizeWhenHidden(true);
    box->setSizePolicy(policy);
    return box;
}

void ActivityRow::setValues(const QString &heat, const QString &cool, const QString &fan)
{
    m_heatLabel->setText(heat);
    m_coolLabel->setText(cool);
    m_fanLabel->setText(fan);
}

void ActivityRow::setColumns(bool heat, bool cool, bool fan)
{
    m_heatCell->setVisible(heat);
    m_coolCell->setVisible(cool);
    m_fanCell->setVisible(fan);
}

bool ActivityRow::showsHeat() const
{
    // isHidden() tells what setColumns() chose even before the row is on screen, whereas
    // isVisible() would be false until all its parents are shown.
    return !m_heatCell->isHidden();
}

bool ActivityRow::showsCool() const
{
    return !m_coolCell->isHidden();
}

bool ActivityRow::showsFan() const
{
    return !m_fanCell->isHidden();
}

void ActivityRow::mousePressEvent(QMouseEvent *event)
{
    // A press with another button clears the flag, so only a left press can begin a tap.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ActivityRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The release comes to the row even when the pointer has left it, so the position check lets a
    // user cancel by sliding off.
    const bool tapped =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // The flag is reset and the event accepted before the signal, so nothing here touches the row
    // after a handler has changed the screen.
    m_pressed = false;
    event->accept();
    if (tapped && isEnabled())
        emit activate(m_activity);
}
