#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>

// What every fuzz target shares: the input as the app reads an answer, the fixed surroundings,
// and checks that abort (so libFuzzer keeps the input) when a reader breaks a promise.
class FuzzChecks {
public:
    // Fixed clock and time zone, clean model: runs at the start of every input.
    static void setUp();
    // The bytes as text (UTF-8, invalid sequences replaced); the call delegate itself refuses a body
    // that is not UTF-8 before any reader sees it.
    static QString text(const uint8_t *data, size_t size);
    // A small number drawn from the input, for the values the writes use.
    static quint32 seed(const uint8_t *data, size_t size);

    [[noreturn]] static void fail(const char *what, const QString &detail = QString());
    static void require(bool ok, const char *what, const QString &detail = QString())
    {
        if (!ok)
            fail(what, detail);
    }

    // Whether two texts sit side by side (a comment or processing instruction between them was
    // dropped). Records read an element's first text only, while writing the document joins the
    // two, so such a document reads differently after a round trip; the checks skip it.
    static bool hasSplitText(const pugi::xml_node &node);
    // For a record over the written text of `root`: the same answers, unless the input had split texts.
    static void requireRoundTrip(const pugi::xml_node &root, bool same, const char *what,
                                 const QString &detail = QString())
    {
        if (!same && !hasSplitText(root))
            fail(what, detail);
    }
    static int elementCount(const pugi::xml_node &node);
    // Texts and attribute values that read "NaN" (case-insensitive), below and at the node.
    static int nanCount(const pugi::xml_node &node);
    // The tree with every name resolved to (namespace, local name): element and attribute
    // names, attribute values and texts, in document order; xmlns declarations left out.
    static QString signature(const pugi::xml_node &node);
    // subtreeToString of the element reads back (strictly) as the same tree.
    static void checkSubtree(const pugi::xml_node &element);
    // The whole document written out reads back as the same tree, and writing that again
    // gives the same text.
    static void checkDocument(const pugi::xml_document &doc);
};
