#include "online/SimpleXMLParser.h"

BOOL CSimpleXMLParser::LoadAndParse(const std::string& bytes)
{
    return CreateDocument() && LoadBuffer(bytes) && Parse();
}

BOOL CSimpleXMLParser::CreateDocument()
{
    m_pDocument.reset();
    try {
        m_pDocument = std::make_shared<CXmlDocument>();
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}

BOOL CSimpleXMLParser::LoadBuffer(const std::string& bytes)
{
    if (!m_pDocument || bytes.empty())
        return FALSE;
    return m_pDocument->Load(bytes) ? TRUE : FALSE;
}

BOOL CSimpleXMLParser::Parse()
{
    m_nodes.clear();
    if (!m_pDocument)
        return FALSE;
    try {
        return BuildTree(m_pDocument->GetDocumentNode(), nullptr);
    } catch (...) {
        return FALSE;
    }
}

BOOL CSimpleXMLParser::BuildTree(const CXmlNode& node, CNode* parent)
{
    const size_t before = m_nodes.size();
    if (!ReadNode(node, parent))
        return FALSE;
    if (m_nodes.size() > before)
        parent = m_nodes.back().get();
    for (const CXmlNode& child : node.GetChildren())
        if (!BuildTree(child, parent))
            return FALSE;
    return TRUE;
}

BOOL CSimpleXMLParser::ReadNode(const CXmlNode& node, CNode* parent)
{
    switch (node.GetType()) {
    case XML_NODE_ELEMENT: {
        NodePtr element = CreateNode(node, parent, node.GetName());
        element->m_strAttributes = GetAttributesText(node);
        element->m_strXml = node.GetXml();
        if (parent)
            parent->m_strInnerXml += element->m_strXml;
        AddNode(element);
        return TRUE;
    }
    case XML_NODE_TEXT:
    case XML_NODE_CDATA_SECTION:
        if (parent) {
            parent->m_strText += node.GetText();
            parent->m_strInnerXml += node.GetXml();
        }
        return TRUE;
    default:
        return TRUE;
    }
}

CSimpleXMLParser::NodePtr CSimpleXMLParser::CreateNode(const CXmlNode& element, CNode* parent,
                                                       const std::string& name)
{
    return std::make_shared<CNode>(parent, name);
}

void CSimpleXMLParser::AddNode(const NodePtr& node)
{
    m_nodes.push_back(node);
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
        if (index >= 0 && static_cast<size_t>(index) < m_nodes.size() && m_nodes[index].get() == after) {
            start = static_cast<size_t>(index) + 1;
        } else {
            start = m_nodes.size();
            for (size_t i = 0; i < m_nodes.size(); ++i) {
                if (m_nodes[i].get() == after) {
                    start = i + 1;
                    break;
                }
            }
        }
    }
    for (size_t i = start; i < m_nodes.size(); ++i)
        if (m_nodes[i]->GetName() == name)
            return m_nodes[i].get();
    return nullptr;
}
