/*
 * Makes a push button of fixed size whose picture and caption are child widgets in a column, not
 * the button's own icon and text. Both stay blank until setEquipment fills them, and it can be
 * called again to show something else.
 */
#include "EquipmentButton.h"

#include "components/VectorImage.h"
#include "skins/StyleSheet.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int ART_SIZE = 40;
} // namespace

EquipmentButton::EquipmentButton(const QString &name, QWidget *parent)
    : QPushButton(parent), m_image(new VectorImage), m_label(new QLabel)
{
    setObjectName(name);
    setFixedSize(WIDTH, HEIGHT);
    StyleSheet::setStyleName(this, QStringLiteral("equipmentButton"));
    m_image->setObjectName(QStringLiteral("art"));
    m_image->setFixedSize(ART_SIZE, ART_SIZE);
    // Mouse events over the picture, and likewise over the caption, go to the button itself, so
    // its whole face acts as one target.
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    StyleSheet::setStyleName(m_label, QStringLiteral("equipmentButtonLabel"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 10, 8, 8);
    column->setSpacing(6);
    column->addWidget(m_image, 0, Qt::AlignHCenter);
    // The caption takes all the height left under the picture, which gives a wrapped text room.
    column->addWidget(m_label, 1);
}

void EquipmentButton::setEquipment(const QString &label, const QString &art, bool enabled)
{
    m_label->setText(label);
    m_image->setSource(art);
    setEnabled(enabled);
}

QString EquipmentButton::label() const
{
    // The button's own text() is never set here, so the caption has to be read from the label.
    return m_label->text();
}
