#pragma once

#include <QRegularExpression>
#include <QWidget>

class CharacterFilterValidator;
class QLabel;
class QLineEdit;

// A captioned one-line text field of the edit screens that takes only the characters of its
// pattern, up to a greatest length: typing and pasting drop the rest. Text set by the screen (a
// stored name) is shown as it stands; the filter applies to what the user enters. Taps on it
// stay with it.
class FilteredTextField final : public QWidget {
    Q_OBJECT
public:
    static constexpr int FIELD_HEIGHT = 44;

    explicit FilteredTextField(QWidget *parent = nullptr);

    QString caption() const;
    // An empty caption is left out.
    void setCaption(const QString &caption);

    // The pattern a whole text of allowed characters matches, and the greatest length.
    void setFilter(const QRegularExpression &pattern, int maxLength);

    QString text() const;
    void setText(const QString &text);
    void setPlaceholderText(const QString &text);

    QLabel *captionLabel() const { return m_caption; }
    QLineEdit *input() const { return m_input; }

signals:
    // The user changed the text (typing, pasting, deleting); not sent for setText.
    void textEdited(const QString &text);

private:
    QLabel *m_caption;
    QLineEdit *m_input;
    CharacterFilterValidator *m_validator = nullptr;
};
