#pragma once

#include "xml/XmlElementView.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The dealer locator's answer as the search reads it: the dealer count and the dealers' names,
// in the namespace of the answer's root element. Other elements are not read.
class DealerSearchAnswer final {
public:
    enum class Kind {
        // A dealer count other than "0": the results list the dealers (possibly none).
        Dealers,
        // The count is "0".
        NoDealers,
        // Not a well-formed document, or no dealer count: shown like a failed connection.
        Unreadable,
    };

    static DealerSearchAnswer read(const QString &text);

    Kind kind() const { return m_kind; }
    // The Dealer elements of Dealers, in document order, and the text of each one's DealerName
    // ("" for a dealer without one).
    const QList<XmlElementView> &dealers() const { return m_dealers; }
    QStringList dealerNames() const;

private:
    Kind m_kind = Kind::Unreadable;
    std::shared_ptr<const pugi::xml_document> m_document;
    QString m_namespace;
    QList<XmlElementView> m_dealers;
};
