/*
 * Supplies the input rules and the texts of the service-information screens. Each field has a
 * length limit, and a regular expression is built from that limit and a set of characters;
 * accepts() tests a text against it. Labels, titles and preview rows are looked up in Texts on
 * each call, so only the expressions are kept.
 */
#include "CustomServiceInformation.h"

#include "text/Texts.h"

namespace {
// Character classes (inside [ ]): names and address lines, e-mail and web addresses, phones.
const QString kTextCharacters = QStringLiteral("A-Za-z0-9 !()=+%*_:;/#$.@'\"\\\\,-");
// The closing hyphen must stay last: elsewhere inside the brackets it could form a range between
// its neighbours. The four backslashes reach the expression as two, which match one typed
// backslash.
const QString kWebCharacters = QStringLiteral("A-Za-z0-9 !()=+%*_:;/#$.@'\"\\\\-");
const QString kPhoneCharacters = QStringLiteral("A-Za-z0-9 -");

QRegularExpression wholeText(const QString &characters, int length)
{
    // Both markers are filled by a single arg() call, so the percent sign among the characters is
    // not read as a marker. For the phone field the result is ^[A-Za-z0-9 -]{0,20}$.
    return QRegularExpression(QStringLiteral("^[%1]{0,%2}$").arg(characters, QString::number(length)));
}
} // namespace

const QRegularExpression &CustomServiceInformation::allowedPattern(Field field)
{
    // The expressions are built on the first call and live until the program ends, which keeps the
    // returned references valid. Fields that share an expression must also share a limit: Address2
    // uses the one made with Address1's, and Website the one made with Email's.
    static const QRegularExpression name = wholeText(kTextCharacters, maxLength(Field::Name));
    static const QRegularExpression phone = wholeText(kPhoneCharacters, maxLength(Field::Phone));
    static const QRegularExpression address = wholeText(kTextCharacters, maxLength(Field::Address1));
    static const QRegularExpression web = wholeText(kWebCharacters, maxLength(Field::Email));
    switch (field) {
    case Field::Name:
        return name;
    case Field::Phone:
        return phone;
    case Field::Address1:
    case Field::Address2:
        return address;
    case Field::Email:
    case Field::Website:
        return web;
    }
    return name;
}

int CustomServiceInformation::maxLength(Field field)
{
    // allowedPattern() bakes these limits into its expressions, so a limit changed here reaches
    // the validator too.
    switch (field) {
    case Field::Name:
    case Field::Address1:
    case Field::Address2:
        return 40;
    case Field::Phone:
        return 20;
    case Field::Email:
    case Field::Website:
        return 60;
    }
    return 40;
}

bool CustomServiceInformation::accepts(Field field, const QString &text)
{
    // An empty text is accepted for each field, since the repeat count starts at 0; a name of 41
    // letters is refused.
    return allowedPattern(field).match(text).hasMatch();
}

QString CustomServiceInformation::fieldLabel(Field field)
{
    switch (field) {
    case Field::Name:
        return Texts::content(QStringLiteral("dealerExport.custom.name"));
    case Field::Phone:
        return Texts::content(QStringLiteral("dealerExport.custom.phone"));
    case Field::Address1:
        return Texts::content(QStringLiteral("dealerExport.custom.address1"));
    case Field::Address2:
        return Texts::content(QStringLiteral("dealerExport.custom.address2"));
    case Field::Email:
        return Texts::content(QStringLiteral("dealerExport.custom.email"));
    case Field::Website:
        return Texts::content(QStringLiteral("dealerExport.custom.website"));
    }
    return QString();
}

QString CustomServiceInformation::title()
{
    return Texts::content(QStringLiteral("dealerExport.custom.title"));
}

QString CustomServiceInformation::previewTitle()
{
    return Texts::content(QStringLiteral("dealerExport.preview.title"));
}

QString CustomServiceInformation::previewButtonLabel()
{
    return Texts::content(QStringLiteral("dealerExport.preview.button"));
}

QStringList CustomServiceInformation::previewRows(const Contact &contact)
{
    return {Texts::content(QStringLiteral("dealerExport.preview.contact")), contact.name, contact.phone,
            contact.website};
}
