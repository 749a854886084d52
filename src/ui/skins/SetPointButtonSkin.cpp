/*
 * Lays out a caption above a centred prefix, value and suffix, and shrinks the value's type to the
 * width at hand. The text colour and the fitted size both reach the labels through
 * applyLabelSheets, from two fields that outlive each call. A resize fits the value again; a new
 * value text needs a call to fitValueText.
 */
#include "SetPointButtonSkin.h"

#include "skins/StyleSheet.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *makeLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

SetPointButtonSkin::SetPointButtonSkin(QWidget *parent)
    : Skin(parent), m_box(new QFrame(this)), m_labelDisplay(makeLabel("labelDisplay", m_box)),
      m_prefix(makeLabel("setPointPrefixLabel", m_box)), m_value(makeLabel("setPointLabel", m_box)),
      m_suffix(makeLabel("setPointSuffixLabel", m_box))
{
    m_box->setObjectName(QStringLiteral("setPointBox"));
    m_labelDisplay->setAlignment(Qt::AlignCenter);
    m_prefix->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_value->setAlignment(Qt::AlignCenter);
    m_suffix->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *column = new QVBoxLayout(m_box);
    column->setContentsMargins(8, 8, 8, 10);
    column->setSpacing(0);
    column->addWidget(m_labelDisplay);
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    // Equal stretches at both ends keep the three labels together in the middle.
    row->addStretch(1);
    row->addWidget(m_prefix);
    row->addWidget(m_value);
    row->addWidget(m_suffix);
    row->addStretch(1);
    column->addLayout(row, 1);
}

void SetPointButtonSkin::setLabel(const QString &text)
{
    m_labelDisplay->setText(text);
    m_labelDisplay->setVisible(!text.isEmpty());
}

void SetPointButtonSkin::setLabelColor(std::optional<QColor> color)
{
    m_labelColor = color;
    applyLabelSheets();
}

// A computed look replaces the label's whole sheet, so colour and size must be passed together:
// setting the colour alone would lose the fitted size.
void SetPointButtonSkin::applyLabelSheets()
{
    StyleSheet::setComputedLook(m_labelDisplay, m_labelColor);
    StyleSheet::setComputedLook(m_value, m_labelColor, m_valuePixelSize);
}

void SetPointButtonSkin::fitValueText()
{
    // Goes back to the style's size first. Otherwise the search would start from the last fitted
    // size, and the text could never grow again.
    if (m_valuePixelSize != 0) {
        m_valuePixelSize = 0;
        applyLabelSheets();
    }
    // Until the label is polished, its font may not yet carry the size from the style sheet.
    m_value->ensurePolished();
    QFont font = m_value->font();
    int pixels = font.pixelSize();
    // A font sized in points reports -1 here, and a look without width has no room to measure.
    if (pixels <= 0 || width() <= 0)
        return;
    // With a width of 132, a prefix of 10 and a suffix of 20, the room is 132 - 24 - 30 = 78
    // pixels.
    const int room = width() - 24 - m_prefix->sizeHint().width() - m_suffix->sizeHint().width();
    const QString text = m_value->text();
    // The limit is tested before the step, so an even size stops at 14 but an odd one can go from
    // 15 to 13. Text too wide even then stays too wide.
    while (pixels > 14 && QFontMetrics(font).horizontalAdvance(text) > room) {
        pixels -= 2;
        font.setPixelSize(pixels);
    }
    if (pixels != m_value->font().pixelSize()) {
        m_valuePixelSize = pixels;
        applyLabelSheets();
    }
}

void SetPointButtonSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    m_box->setGeometry(rect());
    fitValueText();
}

QSize SetPointButtonSkin::sizeHint() const
{
    // The box is placed by hand in resizeEvent, not by a layout of this look, so its hint has to
    // be passed on here.
    return m_box->sizeHint().expandedTo(QSize(132, 96));
}

QSize SetPointButtonSkin::minimumSizeHint() const
{
    return m_box->minimumSizeHint().expandedTo(QSize(88, 60));
}
