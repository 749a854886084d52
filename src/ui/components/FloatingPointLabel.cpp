/*
 * Shows a number as two labels, split at its decimal point, so that the parts can be styled apart
 * and set at an adjustable gap. A new text or gap places the labels again inside the widget and
 * reports the new size to the layout outside.
 */
#include "FloatingPointLabel.h"

#include <QEvent>
#include <QLabel>

FloatingPointLabel::FloatingPointLabel(QWidget *parent)
    : QWidget(parent), m_label1(new QLabel(this)), m_label2(new QLabel(this))
{
    for (QLabel *label : {m_label1, m_label2}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    m_label1->setObjectName(QStringLiteral("label1"));
    m_label2->setObjectName(QStringLiteral("label2"));
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    updateLabels();
}

void FloatingPointLabel::setText(const QString &text)
{
    m_text = text;
    updateLabels();
}

void FloatingPointLabel::setGap(int gap)
{
    if (gap == m_gap)
        return;
    m_gap = gap;
    place();
    updateGeometry();
}

void FloatingPointLabel::updateLabels()
{
    // Splits at the first point, which stays with the second part: "12.50" gives "12" and ".50". A
    // text without a point goes whole into the first label and the second is hidden.
    const qsizetype point = m_text.indexOf(u'.');
    m_label1->setText(point < 0 ? m_text : m_text.left(point));
    m_label2->setText(point < 0 ? QString() : m_text.mid(point));
    m_label2->setVisible(point >= 0);
    place();
    updateGeometry();
}

QSize FloatingPointLabel::sizeHint() const
{
    const QSize first = m_label1->sizeHint();
    // Asks isHidden(), not isVisible(), because the latter is also false while the parent is not
    // yet shown.
    if (m_label2->isHidden())
        return first;
    const QSize second = m_label2->sizeHint();
    // A negative gap may pull the second part over the first; the width never falls below the
    // first part's. Widths 30 and 20 with a gap of -25 give 30, not 25.
    return QSize(std::max(first.width(), first.width() + m_gap + second.width()),
                 std::max(first.height(), second.height()));
}

void FloatingPointLabel::place()
{
    const QSize hint = sizeHint();
    const QSize first = m_label1->sizeHint();
    // The pair sits centred in the element's box.
    const int left = std::max(0, (width() - hint.width()) / 2);
    // In a box 100 wide, parts of 30 and 18 with a gap of 2 start at 25 and 57. If the box is too
    // narrow, left is 0 and the excess runs over on the right.
    m_label1->setGeometry(left, 0, first.width(), height());
    if (!m_label2->isHidden())
        m_label2->setGeometry(left + first.width() + m_gap, 0, m_label2->sizeHint().width(), height());
}

void FloatingPointLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

bool FloatingPointLabel::event(QEvent *event)
{
    // The base class handles the event first, so the labels are measured afterwards.
    const bool handled = QWidget::event(event);
    // A style sheet change alters the labels' fonts, so their places too.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
        place();
    return handled;
}
