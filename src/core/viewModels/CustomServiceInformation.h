#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The custom service-information screens: the six fields an installer types, which characters
// and how many each takes, and the rows of the preview. Nothing here is stored or sent.
class CustomServiceInformation final {
public:
    enum class Field { Name, Phone, Address1, Address2, Email, Website };

    // The contact as typed, handed to the preview and back.
    struct Contact {
        QString name;
        QString phone;
        QString address1;
        QString address2;
        QString email;
        QString website;
        bool operator==(const Contact &other) const = default;
    };

    // The whole text a field may hold, for its validator: name and address lines take letters,
    // digits, the space and ! ( ) = - + % * _ : ; / # $ . @ ' " \ and the comma; e-mail and web
    // address the same without the comma; the phone letters, digits, the space and the hyphen.
    static const QRegularExpression &allowedPattern(Field field);
    static int maxLength(Field field);
    static bool accepts(Field field, const QString &text);

    static QString fieldLabel(Field field);
    static QString title();
    static QString previewTitle();
    static QString previewButtonLabel();

    // The heading, then the name, phone and web address, each also when empty.
    static QStringList previewRows(const Contact &contact);
};
