// CXmlDocument: an XML document read from bytes into a tree of nodes, the
// DOM that the program's XML reader walks. The encoding comes from the
// bytes: a byte-order mark (UTF-8, UTF-16, UTF-32), else the declaration
// (any encoding the C library's converter knows, Latin-1 among them), else
// UTF-8. Texts are handed out in UTF-8.
//
// Loading fails for an empty byte string and for anything that is not one
// well-formed document with exactly one root element (an HTML page, plain
// text, a fragment of several elements); the reason is given in English
// for the log. Whitespace-only text between elements is not kept.
//
// CXmlNode is a light handle, valid while its document lives. A document
// belongs to one thread at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

enum XmlNodeType {
    XML_NODE_ELEMENT = 1,
    XML_NODE_TEXT = 3,
    XML_NODE_CDATA_SECTION = 4,
    XML_NODE_PROCESSING_INSTRUCTION = 7,
    XML_NODE_COMMENT = 8,
    XML_NODE_DOCUMENT = 9,
    XML_NODE_DOCUMENT_TYPE = 10,
};

class CXmlNode {
public:
    CXmlNode() = default;

    explicit operator bool() const { return m_node != nullptr; }
    XmlNodeType GetType() const;
    // The element's name (with its prefix); "#text", "#cdata-section",
    // "#comment", "#document" for the others.
    std::string GetName() const;
    // A text or CDATA node's text; an element's, the text of everything in
    // it, in order.
    std::string GetText() const;
    // The node as XML: an element with its content, a text escaped, a CDATA
    // section with its brackets.
    std::string GetXml() const;
    // Each attribute as XML (name="value"), in document order.
    std::vector<std::string> GetAttributesXml() const;
    std::vector<CXmlNode> GetChildren() const;

private:
    friend class CXmlDocument;
    explicit CXmlNode(void* node) : m_node(node) {}
    void* m_node = nullptr;
};

class CXmlDocument {
public:
    CXmlDocument();
    ~CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Replaces the content by the document in the bytes; FALSE (and an empty
    // document) when they are none, with the reason when asked.
    bool Load(const std::string& bytes, std::string* reason = nullptr);
    // The document node; its children are the root element and what
    // stands beside it.
    CXmlNode GetDocumentNode() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
