/*
 * Repairs user input instead of refusing it. Each call of validate() compares the field's new text
 * with the text accepted last, filters just the inserted stretch and remembers the result for the
 * next call. That memory must match what the field holds, which is why reset() exists.
 */
#include "CharacterFilterValidator.h"

#include <algorithm>

CharacterFilterValidator::CharacterFilterValidator(QRegularExpression pattern, int maxLength, QObject *parent)
    : QValidator(parent), m_pattern(std::move(pattern)), m_maxLength(maxLength)
{
}

bool CharacterFilterValidator::allows(QChar c) const
{
    // The pattern must match a single character, so one that demands two or more would refuse
    // everything.
    return m_pattern.match(QString(c)).hasMatch();
}

QString CharacterFilterValidator::filtered(const QString &text) const
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (allows(c))
            out.append(c);
    }
    return out.left(m_maxLength);
}

void CharacterFilterValidator::reset(const QString &text)
{
    m_accepted = text;
}

QValidator::State CharacterFilterValidator::validate(QString &input, int &pos) const
{
    // One edit replaces one stretch of the text: what lies before and after it is unchanged.
    const QString &before = m_accepted;
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == input.at(head))
        ++head;
    qsizetype tail = 0;
    // Stopping at shorter - head keeps the two stretches from overlapping: for "aa" becoming
    // "aaa", head is 2 and tail 0, so one "a" counts as inserted.
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == input.at(input.size() - 1 - tail))
        ++tail;

    const qsizetype insertedEnd = input.size() - tail;
    QString inserted;
    qsizetype keptBeforeCursor = 0;
    for (qsizetype i = head; i < insertedEnd; ++i) {
        if (!allows(input.at(i)))
            continue;
        inserted.append(input.at(i));
        if (i < pos)
            ++keptBeforeCursor;
    }
    // Only what is inserted is cut to the length; a longer text already there stays.
    const qsizetype room = std::max<qsizetype>(0, m_maxLength - head - tail);
    // With a limit of 16 and 20 characters already kept around the edit, room is 0 and nothing
    // goes in.
    inserted.truncate(std::min(inserted.size(), room));
    keptBeforeCursor = std::min(keptBeforeCursor, inserted.size());

    const qsizetype dropped = (insertedEnd - head) - inserted.size();
    QString result = input.left(head) + inserted + input.right(tail);
    // Keeps the cursor beside the same character. With letters allowed and room to spare, "abc"
    // edited to "abX!c" with the cursor at 4 becomes "abXc" with the cursor at 3.
    if (pos > insertedEnd)
        pos = int(pos - dropped);
    else if (pos > head)
        pos = int(head + keptBeforeCursor);
    input = result;
    m_accepted = result;
    // Whatever was wrong has been taken out of the input by now, so there is nothing to reject.
    return Acceptable;
}

void CharacterFilterValidator::fixup(QString &input) const
{
    input = filtered(input);
}
