// The answer parser of every call: read (the delegate's, over the bytes), validateResponse and
// parse over any body, the error record made from it, and the document layer under them (strict checks,
// namespaces, output). A text with a NUL, or bytes that are not UTF-8, never parse.
#include "FuzzChecks.h"

#include "data/MySolvaneData.h"
#include "data/XMLDataParser.h"
#include "errors/MySolvaneErrorData.h"
#include "xml/XmlUtil.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QString body = FuzzChecks::text(data, size);

    XMLDataParser parser;
    const auto error = parser.validateResponse(body);
    const auto doc = XmlUtil::parse(body);
    const pugi::xml_node root = doc ? XmlUtil::rootElement(*doc) : pugi::xml_node();

    // pugixml stops at a NUL; the rest must never pass for a document, nor may bytes that are
    // not UTF-8 (the delegate hands the parser the body as it arrived).
    FuzzChecks::require(!doc || !body.contains(QChar(0)), "a text with a NUL parses");
    // The delegate's road: the body's bytes, parsed once into the record or the error.
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    const XMLDataParser::Outcome read = parser.read(raw);
    FuzzChecks::require(bool(read.record) != bool(read.error),
                        "a body gives both a record and an error, or neither");
    if (raw.contains('\0') || !XmlUtil::isUtf8(std::string_view(raw.constData(), size_t(raw.size())))) {
        FuzzChecks::require(read.error && read.error->message() == QLatin1String("Invalid XML"),
                            "a body that is not text is not \"Invalid XML\"");
    } else {
        FuzzChecks::require(bool(read.error) == bool(error), "the body's bytes and its text validate apart");
        if (read.error && error)
            FuzzChecks::require(read.error->message() == error->message() &&
                                    read.error->rawResult() == error->rawResult(),
                                "the body's bytes and its text give other errors", read.error->message());
        if (read.record)
            FuzzChecks::require(read.record->rawResult() == body && read.record->xml() &&
                                    XmlUtil::toString(*read.record->xml()) == XmlUtil::toString(*doc),
                                "the record of the bytes is not the document of the text");
    }

    if (!doc) {
        FuzzChecks::require(error && error->message() == QLatin1String("Invalid XML"),
                            "a body that does not parse is not \"Invalid XML\"");
        FuzzChecks::require(error->rawResult().isNull(), "the \"Invalid XML\" record carries a text");
    } else if (root && XmlUtil::is(root, QStringLiteral("error"))) {
        FuzzChecks::require(bool(error), "an error document passes validation");
        FuzzChecks::require(error->rawResult() == body, "the error record lost the body");
        FuzzChecks::require(error->message() == XmlUtil::childText(root, QStringLiteral("message")),
                            "the error message is not the message child");
    } else {
        FuzzChecks::require(!error, "a good answer is taken as an error",
                            error ? error->message() : QString());
    }

    // The record of an answer: any body, also one validation refused (error answers >= 400).
    const auto record = parser.parse(body, QStringLiteral("http://127.0.0.1/x"));
    FuzzChecks::require(record && record->rawResult() == body, "the record lost the body");
    FuzzChecks::require((record->xml() != nullptr) == bool(doc), "record and parser disagree on the body");
    FuzzChecks::require(bool(record->root()) == bool(root), "record and parser disagree on the root");
    const MySolvaneErrorData fromBody(body);
    FuzzChecks::require(fromBody.message() ==
                            (root ? XmlUtil::childText(root, QStringLiteral("message")) : QString()),
                        "an error record's message is not its message child");

    if (!doc)
        return 0;
    FuzzChecks::checkDocument(*doc);
    // Some elements as subtrees of their own (what a post sends): a few picked by the input,
    // so that big documents stay quick.
    std::vector<pugi::xml_node> elements;
    std::vector<pugi::xml_node> stack{root};
    while (!stack.empty()) {
        const pugi::xml_node n = stack.back();
        stack.pop_back();
        elements.push_back(n);
        for (const pugi::xml_node &c : XmlUtil::childElements(n))
            stack.push_back(c);
    }
    quint32 pick = FuzzChecks::seed(data, size);
    for (int i = 0; i < 6 && !elements.empty(); ++i) {
        FuzzChecks::checkSubtree(elements[pick % elements.size()]);
        pick = pick * 1103515245u + 12345u;
    }
    // Numbers of the document read and write back as the same number.
    for (const pugi::xml_node &c : XmlUtil::childElements(root)) {
        const double v = XmlUtil::parseNumber(XmlUtil::text(c));
        if (std::isnan(v))
            continue;
        const QString written = XmlUtil::formatNumber(v);
        FuzzChecks::require(!written.contains(QLatin1Char('e')) && !written.contains(QLatin1Char('E')),
                            "a number is written with an exponent", written);
        FuzzChecks::require(std::isinf(v) || XmlUtil::parseNumber(written) == v,
                            "a number does not read back", written);
    }
    return 0;
}
