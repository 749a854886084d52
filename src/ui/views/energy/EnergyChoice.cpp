/*
 * Wraps a title and a radio group into one widget that a screen fills with its own texts and
 * options. setOptions() turns each option into a button, and a pick comes back as change(), after
 * which the screen reads selectedValue().
 */
#include "EnergyChoice.h"

#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/StyleSheet.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// The size is fixed, so the buttons match whatever the length of their captions.
constexpr int BUTTON_HEIGHT = 56;
constexpr int BUTTON_WIDTH = 220;
} // namespace

EnergyChoice::EnergyChoice(QWidget *parent)
    : QWidget(parent), m_titleLabel(new QLabel), m_group(new RadioButtonGroup)
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_group->setObjectName(QStringLiteral("radioButtonGroup"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->setSpacing(28);
    // Spare height is split 2 to 3, so of 100 spare pixels 40 go above the title and 60 below the
    // group.
    layout->addStretch(2);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_group, 0, Qt::AlignHCenter);
    layout->addStretch(3);

    connect(m_group, &RadioButtonGroup::change, this, &EnergyChoice::change);
}

void EnergyChoice::setTitle(const QString &text)
{
    m_titleLabel->setText(text);
}

void EnergyChoice::setCaption(const QString &text)
{
    m_group->setLabel(text);
}

void EnergyChoice::setOptions(const QList<Option> &options)
{
    QList<QWidget *> content;
    // Drops the old pointers without deleting the buttons; the list is then refilled in the order
    // of the options.
    m_buttons.clear();
    for (const Option &option : options) {
        auto *button = new RadioButton(option.label, option.value);
        button->setObjectName(option.objectName);
        button->setSkin(new RadioButtonBlueSkin);
        button->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        m_buttons.append(button);
        content.append(button);
    }
    m_group->setContent(content);
}

QString EnergyChoice::selectedValue() const
{
    const QVariant value = m_group->selectedValue();
    return value.isValid() ? value.toString() : QString();
}

void EnergyChoice::setSelectedValue(const QString &value)
{
    m_group->setSelectedValue(value);
}
