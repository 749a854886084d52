/*
 * Joins a caption label, a line edit and a character validator into one form field. The validator
 * compares each edit with the text before it, so it has to be told of text that the user did not
 * enter. Both setFilter() and setText() do this before the line edit sees the change.
 */
#include "FilteredTextField.h"

#include "components/CharacterFilterValidator.h"
#include "skins/StyleSheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FilteredTextField::FilteredTextField(QWidget *parent)
    : QWidget(parent), m_caption(new QLabel(this)), m_input(new QLineEdit(this))
{
    setProperty("stopsTap", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_caption->setObjectName(QStringLiteral("captionLabel"));
    m_caption->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_caption, QStringLiteral("formCaption"));
    // Hidden until a caption is set; a hidden label takes no room or spacing in the layout.
    m_caption->hide();
    layout->addWidget(m_caption);
    m_input->setObjectName(QStringLiteral("input"));
    StyleSheet::setStyleName(m_input, QStringLiteral("formField"));
    m_input->setFixedHeight(FIELD_HEIGHT);
    m_input->setProperty("stopsTap", true);
    m_input->setInputMethodHints(Qt::ImhNoPredictiveText);
    layout->addWidget(m_input);
    connect(m_input, &QLineEdit::textEdited, this, &FilteredTextField::textEdited);
}

QString FilteredTextField::caption() const
{
    return m_caption->text();
}

void FilteredTextField::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

void FilteredTextField::setFilter(const QRegularExpression &pattern, int maxLength)
{
    auto *validator = new CharacterFilterValidator(pattern, maxLength, m_input);
    // Without this the next edit would count the whole present text as inserted, and filter it.
    validator->reset(m_input->text());
    m_input->setValidator(validator);
    // Deleted only after the line edit has been given the new one.
    delete m_validator;
    m_validator = validator;
}

QString FilteredTextField::text() const
{
    return m_input->text();
}

void FilteredTextField::setText(const QString &text)
{
    // Must come before setText(), which runs the validator: finding no difference, it lets a
    // stored text through unchanged, even with characters the pattern refuses.
    if (m_validator)
        m_validator->reset(text);
    m_input->setText(text);
}

void FilteredTextField::setPlaceholderText(const QString &text)
{
    m_input->setPlaceholderText(text);
}
