/*
 * Maps texts to flags and back; writing gives only "on" or "off".
 */
#include "BooleanUtil.h"

bool BooleanUtil::getBoolean(const QString &text)
{
    const QString lower = text.toLower();
    return lower == ON || lower == YES || lower == TRUE;
}

QString BooleanUtil::getOnOffString(bool flag)
{
    return flag ? ON : OFF;
}
