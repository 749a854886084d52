#pragma once

#include <QRegularExpression>
#include <QValidator>

// Keeps what the user enters in a text field to the characters of a pattern and a greatest
// length: the characters an edit inserts (typed or pasted) lose those the pattern does not take
// and what goes beyond the length, so the rest of an entry still arrives. Text the field already
// holds is left as it is, so a stored value shown with reset() is not changed behind the user's
// back. The pattern is one that a whole text of the allowed characters matches (such as
// "^[A-Za-z0-9 ]{0,16}$"); each character is tested on its own against it.
class CharacterFilterValidator final : public QValidator {
    Q_OBJECT
public:
    CharacterFilterValidator(QRegularExpression pattern, int maxLength, QObject *parent = nullptr);

    bool allows(QChar c) const;
    // The text's allowed characters, cut to the greatest length.
    QString filtered(const QString &text) const;

    // The text the field holds now, taken as it is (call it before setting a text).
    void reset(const QString &text);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    QRegularExpression m_pattern;
    int m_maxLength;
    // The text as the last edit left it: what an edit changes is told by comparing with it.
    mutable QString m_accepted;
};
