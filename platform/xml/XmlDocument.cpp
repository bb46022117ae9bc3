/*
 * Turns XML bytes into a pugixml tree and hands its nodes out as light handles. Load picks the
 * encoding from a byte-order mark or the declaration, converts what the parser does not read
 * itself through iconv, parses, and then checks the top level. On failure the tree is emptied, so
 * a caller sees either a whole document or none. The node methods wrap the stored pointer again on
 * each call and build their strings afresh, so results outlive the document while handles do not.
 */
#include "platform/xml/XmlDocument.h"

#include <pugixml.hpp>

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// The header keeps pugixml out of sight by storing a node as void*; this turns the pointer from
// internal_object() back into a node. A null pointer gives pugixml's empty node, on which reads
// yield empty results.
pugi::xml_node Node(void* node)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

std::string Escape(const std::string& text, bool attribute)
{
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is correct for UTF-8, because the bytes of a multi-byte character never
    // equal an ASCII character such as '&' or '<'.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            // Only an attribute value stands between double quotes, so only there would a quote
            // end the value early.
            out += attribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 0x7F become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The length is passed separately because the UTF-32 mark below begins with zero bytes, at which a
// C string would end.
bool StartsWith(const std::string& bytes, const char* prefix, size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, prefix, length) == 0;
}

// The encoding named by the declaration of a document without a byte-order
// mark that starts with "<?xml" in single bytes; empty when none is named.
std::string DeclaredEncoding(const std::string& bytes)
{
    if (!StartsWith(bytes, "<?xml", 5))
        return {};
    // Cutting at "?>" keeps the word "encoding" in the content from being taken for the
    // declaration's. Without "?>", end is npos and the whole text is searched.
    const size_t end = bytes.find("?>");
    const std::string declaration = bytes.substr(0, end);
    const size_t key = declaration.find("encoding");
    if (key == std::string::npos)
        return {};
    const size_t quote = declaration.find_first_of("\"'", key);
    if (quote == std::string::npos)
        return {};
    // The value ends at the same kind of quote that opened it: encoding='windows-1252' gives
    // windows-1252.
    const size_t close = declaration.find(declaration[quote], quote + 1);
    if (close == std::string::npos)
        return {};
    return declaration.substr(quote + 1, close - quote - 1);
}

bool HasByteOrderMark(const std::string& bytes)
{
    // The little-endian UTF-32 mark FF FE 00 00 needs no test of its own, as it starts with the
    // UTF-16 mark FF FE.
    return StartsWith(bytes, "\xEF\xBB\xBF", 3) || StartsWith(bytes, "\xFE\xFF", 2) ||
           StartsWith(bytes, "\xFF\xFE", 2) || StartsWith(bytes, "\0\0\xFE\xFF", 4);
}

// The encodings the parser reads by itself from the declaration.
bool IsParserEncoding(const std::string& name)
{
    const std::string lower = Lower(name);
    // An empty name counts as well: with a byte-order mark or without a declared encoding,
    // detection is left to the parser.
    return lower.empty() || lower == "utf-8" || lower == "utf8" || lower == "utf-16" || lower == "latin1" ||
           lower == "iso-8859-1" || lower == "iso8859-1";
}

bool ConvertToUtf8(const std::string& bytes, const std::string& encoding, std::string& out)
{
    iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    // Room for four bytes per input byte plus 16, so 10 bytes get 56. Should the output still not
    // fit, iconv reports an error and the conversion fails.
    out.assign(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* to = out.data();
    size_t outLeft = out.size();
    // iconv also fails on a byte sequence that is invalid or cut short in the named encoding, so a
    // wrong declaration can surface here.
    const bool ok = iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    // outLeft is the unused rest: 10 ASCII bytes leave 46 of 56, and the string shrinks to 10.
    out.resize(out.size() - outLeft);
    return ok;
}

// Walks depth first, which keeps the text in document order: <a>x<b>y</b>z</a> gives "xyz".
// Comments and processing instructions add nothing.
void CollectText(const pugi::xml_node& node, std::string& text)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            CollectText(child, text);
    }
}

}  // namespace

XmlNodeType CXmlNode::GetType() const
{
    switch (Node(m_node).type()) {
    case pugi::node_element:
        return XML_NODE_ELEMENT;
    case pugi::node_pcdata:
        return XML_NODE_TEXT;
    case pugi::node_cdata:
        return XML_NODE_CDATA_SECTION;
    case pugi::node_comment:
        return XML_NODE_COMMENT;
    case pugi::node_pi:
    case pugi::node_declaration:
        return XML_NODE_PROCESSING_INSTRUCTION;
    case pugi::node_doctype:
        return XML_NODE_DOCUMENT_TYPE;
    // An empty handle lands here too and reads as a document, so test the handle before asking for
    // its type.
    default:
        return XML_NODE_DOCUMENT;
    }
}

std::string CXmlNode::GetName() const
{
    switch (GetType()) {
    case XML_NODE_TEXT:
        return "#text";
    case XML_NODE_CDATA_SECTION:
        return "#cdata-section";
    case XML_NODE_COMMENT:
        return "#comment";
    case XML_NODE_DOCUMENT:
        return "#document";
    default:
        return Node(m_node).name();
    }
}

std::string CXmlNode::GetText() const
{
    const pugi::xml_node node = Node(m_node);
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        return node.value();
    std::string text;
    CollectText(node, text);
    return text;
}

std::string CXmlNode::GetXml() const
{
    const pugi::xml_node node = Node(m_node);
    switch (node.type()) {
    case pugi::node_pcdata:
        return Escape(node.value(), false);
    case pugi::node_cdata:
        return std::string("<![CDATA[") + node.value() + "]]>";
    default: {
        std::ostringstream out;
        // Raw format adds no indentation or line breaks, which would otherwise show up as text
        // that is not in the document.
        node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
        return out.str();
    }
    }
}

std::vector<std::string> CXmlNode::GetAttributesXml() const
{
    std::vector<std::string> attributes;
    for (const pugi::xml_attribute& attribute : Node(m_node).attributes())
        attributes.push_back(std::string(attribute.name()) + "=\"" + Escape(attribute.value(), true) + "\"");
    return attributes;
}

std::vector<CXmlNode> CXmlNode::GetChildren() const
{
    std::vector<CXmlNode> children;
    for (pugi::xml_node child = Node(m_node).first_child(); child; child = child.next_sibling())
        children.push_back(CXmlNode(child.internal_object()));
    return children;
}

struct CXmlDocument::Impl {
    pugi::xml_document document;
};

CXmlDocument::CXmlDocument() : m(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete; unique_ptr could not delete the type that the header only
// declares.
CXmlDocument::~CXmlDocument() = default;

bool CXmlDocument::Load(const std::string& bytes, std::string* reason)
{
    // Each refusal goes through here, so the earlier content is gone even when the new bytes are
    // empty. The reason is written only on failure.
    const auto fail = [this, reason](const std::string& why) {
        m->document.reset();
        if (reason)
            *reason = why;
        return false;
    };
    if (bytes.empty())
        return fail("empty document");
    const unsigned flags = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    pugi::xml_parse_result result;
    const std::string declared = HasByteOrderMark(bytes) ? std::string() : DeclaredEncoding(bytes);
    if (IsParserEncoding(declared)) {
        result = m->document.load_buffer(bytes.data(), bytes.size(), flags, pugi::encoding_auto);
    } else {
        std::string converted;
        if (!ConvertToUtf8(bytes, declared, converted))
            return fail("unknown or wrong encoding " + declared);
        // The converted text still declares its old encoding, so UTF-8 is forced. load_buffer
        // copies its input, which lets converted go out of scope while the tree lives on. An error
        // offset then counts in the converted bytes.
        result = m->document.load_buffer(converted.data(), converted.size(), flags, pugi::encoding_utf8);
    }
    if (!result)
        return fail(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    // The parser accepts several top-level elements, so they are counted here: <a/><b/> parses but
    // ends with roots at 2 and is refused.
    size_t roots = 0;
    for (pugi::xml_node child = m->document.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            ++roots;
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            return fail("text outside the root element");
    }
    if (roots != 1)
        return fail(roots == 0 ? "no root element" : "more than one root element");
    return true;
}

CXmlNode CXmlDocument::GetDocumentNode() const
{
    return CXmlNode(m->document.internal_object());
}
