// CSimpleXMLParser: turns an XML document held in memory as bytes into a
// flat list of its elements in document order (an element before its
// children), each a CNode with its name, attributes, XML text, the XML of
// its content and its own character data, searchable by name. The update
// check parses the reply of the update host with it on the online thread
// and reads the finished node texts afterwards.
//
// Every failure is a FALSE result (an empty byte string, a document that
// is not well-formed, an HTML page); nothing is shown or logged, GetError
// says why. What a document may cost is bounded: at most kMaxDocumentBytes
// of bytes, elements at most kMaxDepth deep, and at most kMaxKeptBytes of
// nodes and their texts (every element keeps the XML of its content, so a
// deep document would otherwise cost the square of its size). Names are
// compared exactly (byte for byte). Copies of a parser share the document
// and the nodes; nodes held elsewhere stay valid when the parser is reused.
// A parser belongs to one thread at a time.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/xml/XmlDocument.h"

#include <memory>
#include <string>
#include <vector>

class CSimpleXMLParser {
public:
    class CNode {
    public:
        CNode(CNode* parent, std::string name) : m_pParent(parent), m_strName(std::move(name)) {}
        virtual ~CNode() = default;

        int GetIndex() const { return m_nIndex; }
        CNode* GetParent() const { return m_pParent; }
        const std::string& GetName() const { return m_strName; }
        // The element as XML, with its content.
        const std::string& GetXml() const { return m_strXml; }
        // The XML of its direct child elements, texts and CDATA sections.
        const std::string& GetInnerXml() const { return m_strInnerXml; }
        // Its direct text and CDATA content (not that of deeper elements).
        const std::string& GetText() const { return m_strText; }
        // Its attributes as XML, one blank between them.
        const std::string& GetAttributes() const { return m_strAttributes; }

    private:
        friend class CSimpleXMLParser;
        int m_nIndex = -1;
        CNode* m_pParent;
        std::string m_strName;
        std::string m_strXml;
        std::string m_strInnerXml;
        std::string m_strText;
        std::string m_strAttributes;
    };
    using NodePtr = std::shared_ptr<CNode>;

    static constexpr size_t kMaxDocumentBytes = 1024 * 1024;
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxKeptBytes = 8 * 1024 * 1024;

    CSimpleXMLParser() = default;
    virtual ~CSimpleXMLParser() = default;
    CSimpleXMLParser(const CSimpleXMLParser&) = default;
    CSimpleXMLParser& operator=(const CSimpleXMLParser&) = default;

    // CreateDocument, LoadBuffer and Parse, stopping at the first failure.
    BOOL LoadAndParse(const std::string& bytes);
    BOOL CreateDocument();
    BOOL LoadBuffer(const std::string& bytes);
    BOOL Parse();

    // The first node of that name, or null.
    CNode* FindNode(const std::string& name) const;
    // The next node of that name after the node (from the start for null),
    // or null.
    CNode* FindNextNode(const CNode* after, const std::string& name) const;
    const std::vector<NodePtr>& GetNodes() const { return m_nodes; }
    // Why the last load or parse failed, for the log; empty after success.
    const std::string& GetError() const { return m_strError; }

protected:
    // A new node of the element; a derived parser may return its own kind.
    virtual NodePtr CreateNode(const CXmlNode& element, CNode* parent, const std::string& name);

private:
    BOOL BuildTree(const CXmlNode& node, CNode* parent, int depth);
    BOOL ReadNode(const CXmlNode& node, CNode* parent);
    // Counts what a node keeps against kMaxKeptBytes; FALSE beyond it.
    BOOL Keep(size_t bytes);
    BOOL Refuse(std::string reason);
    void AddNode(const NodePtr& node);
    static std::string GetAttributesText(const CXmlNode& node);

    std::shared_ptr<CXmlDocument> m_pDocument;
    std::vector<NodePtr> m_nodes;
    size_t m_nKeptBytes = 0;
    std::string m_strError;
};
