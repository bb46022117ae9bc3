/*
 * Turns an XML reply into a flat list of elements in document order, each knowing its parent,
 * text, attributes and index. LoadAndParse creates the document, loads the bytes and builds the
 * list, stopping at the first step that fails; the reason is then in m_strError. BuildTree walks
 * the nodes recursively while ReadNode stores what is kept, and the find methods search the
 * finished list. Limits on input size, nesting and kept bytes bound the work a reply can cause.
 */
#include "online/SimpleXMLParser.h"

#include "values/FormatSafe.h"

BOOL CSimpleXMLParser::LoadAndParse(const std::string& bytes)
{
    return CreateDocument() && LoadBuffer(bytes) && Parse();
}

BOOL CSimpleXMLParser::CreateDocument()
{
    m_pDocument.reset();
    m_strError.clear();
    try {
        m_pDocument = std::make_shared<CXmlDocument>();
    } catch (...) {
        return Refuse("kein Dokument");
    }
    return TRUE;
}

// Returns FALSE in every case, so a caller can record the reason and fail in one statement.
BOOL CSimpleXMLParser::Refuse(std::string reason)
{
    m_strError = std::move(reason);
    return FALSE;
}

BOOL CSimpleXMLParser::LoadBuffer(const std::string& bytes)
{
    m_strError.clear();
    if (!m_pDocument)
        return Refuse("kein Dokument");
    if (bytes.empty())
        return Refuse("leere Antwort");
    if (bytes.size() > kMaxDocumentBytes)
        return Refuse(FormatSafe("%zu Bytes, mehr als die erlaubten %zu", bytes.size(), kMaxDocumentBytes));
    std::string reason;
    if (!m_pDocument->Load(bytes, &reason))
        return Refuse("kein gültiges XML (" + reason + ")");
    return TRUE;
}

BOOL CSimpleXMLParser::Parse()
{
    // Ends the nodes of an earlier parse; pointers that FindNode returned for them must not be
    // used afterwards.
    m_nodes.clear();
    m_nKeptBytes = 0;
    m_strError.clear();
    if (!m_pDocument)
        return Refuse("kein Dokument");
    BOOL bDone = FALSE;
    try {
        bDone = BuildTree(m_pDocument->GetDocumentNode(), nullptr, 0);
    } catch (...) {
        bDone = Refuse("Fehler beim Lesen der Elemente");
    }
    // A partly built list is dropped, so nodes are found only when the whole document was read.
    if (!bDone)
        m_nodes.clear();
    return bDone;
}

// depth: the number of elements around the node.
BOOL CSimpleXMLParser::BuildTree(const CXmlNode& node, CNode* parent, int depth)
{
    // depth is a copy for each call, so siblings do not add up. The document node leaves it at 0
    // and the root element makes it 1; an element at kMaxDepth still passes, the next level is
    // refused.
    if (node.GetType() == XML_NODE_ELEMENT && ++depth > kMaxDepth)
        return Refuse(FormatSafe("Elemente tiefer als %d Ebenen geschachtelt", kMaxDepth));
    const size_t before = m_nodes.size();
    if (!ReadNode(node, parent))
        return FALSE;
    // The list grows only when ReadNode added an element, which then becomes the parent of the
    // nodes below it. The raw pointer survives later growth because the list holds shared
    // pointers.
    if (m_nodes.size() > before)
        parent = m_nodes.back().get();
    for (const CXmlNode& child : node.GetChildren())
        if (!BuildTree(child, parent, depth))
            return FALSE;
    return TRUE;
}

BOOL CSimpleXMLParser::Keep(size_t bytes)
{
    // Runs over the whole parse, so many small elements reach the limit just as one large element
    // does.
    m_nKeptBytes += bytes;
    if (m_nKeptBytes > kMaxKeptBytes)
        return Refuse(FormatSafe("die Elemente brauchen mehr als %zu Bytes", kMaxKeptBytes));
    return TRUE;
}

BOOL CSimpleXMLParser::ReadNode(const CXmlNode& node, CNode* parent)
{
    switch (node.GetType()) {
    case XML_NODE_ELEMENT: {
        NodePtr element = CreateNode(node, parent, node.GetName());
        element->m_strAttributes = GetAttributesText(node);
        element->m_strXml = node.GetXml();
        const size_t xml = element->m_strXml.size();
        // The XML counts twice under a parent, once for the element and once for the copy appended
        // to the parent: 100 bytes there cost 200.
        if (!Keep(sizeof(CNode) + element->GetName().size() + element->m_strAttributes.size() + (parent ? 2 : 1) * xml))
            return FALSE;
        if (parent)
            parent->m_strInnerXml += element->m_strXml;
        AddNode(element);
        return TRUE;
    }
    case XML_NODE_TEXT:
    case XML_NODE_CDATA_SECTION:
        // Text goes to the element directly around it: x, a child element holding y, then z gives
        // the outer element the text xz. Text outside any element is dropped.
        if (parent) {
            const std::string text = node.GetText();
            const std::string xml = node.GetXml();
            if (!Keep(text.size() + xml.size()))
                return FALSE;
            parent->m_strText += text;
            parent->m_strInnerXml += xml;
        }
        return TRUE;
    // The document node ends up here too: it stores nothing, but BuildTree goes on to its children
    // and so reaches the root element.
    default:
        return TRUE;
    }
}

CSimpleXMLParser::NodePtr CSimpleXMLParser::CreateNode(const CXmlNode& element, CNode* parent, const std::string& name)
{
    return std::make_shared<CNode>(parent, name);
}

void CSimpleXMLParser::AddNode(const NodePtr& node)
{
    m_nodes.push_back(node);
    // Must equal the position in the list, since FindNextNode uses it to go on from a node without
    // searching.
    node->m_nIndex = static_cast<int>(m_nodes.size()) - 1;
}

std::string CSimpleXMLParser::GetAttributesText(const CXmlNode& node)
{
    std::string text;
    for (const std::string& attribute : node.GetAttributesXml()) {
        if (!text.empty())
            text += ' ';
        text += attribute;
    }
    return text;
}

CSimpleXMLParser::CNode* CSimpleXMLParser::FindNode(const std::string& name) const
{
    return FindNextNode(nullptr, name);
}

CSimpleXMLParser::CNode* CSimpleXMLParser::FindNextNode(const CNode* after, const std::string& name) const
{
    size_t start = 0;
    if (after) {
        const int index = after->GetIndex();
        // The index counts only if this very node sits at that place; a node at index 2 then
        // starts the search at 3.
        if (index >= 0 && static_cast<size_t>(index) < m_nodes.size() && m_nodes[index].get() == after) {
            start = static_cast<size_t>(index) + 1;
        } else {
            // A node that is not in the list leaves the start at the end, so the result is null
            // rather than a match from the top.
            start = m_nodes.size();
            for (size_t i = 0; i < m_nodes.size(); ++i) {
                if (m_nodes[i].get() == after) {
                    start = i + 1;
                    break;
                }
            }
        }
    }
    // The list is flat, so the search runs through children and later branches alike and returns
    // the first exact match of the name.
    for (size_t i = start; i < m_nodes.size(); ++i)
        if (m_nodes[i]->GetName() == name)
            return m_nodes[i].get();
    return nullptr;
}
