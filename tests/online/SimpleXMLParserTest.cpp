// The XML reader: the flat list of elements in document order, their
// texts, inner XML and attributes, the searches by exact name, documents in
// UTF-8, UTF-16 with a byte-order mark and Latin-1, and what it refuses.
#include "online/SimpleXMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const CSimpleXMLParser& parser)
{
    std::vector<std::string> names;
    for (const auto& node : parser.GetNodes())
        names.push_back(node->GetName());
    return names;
}

TEST(SimpleXMLParserTest, ElementsAreListedInDocumentOrderAndFoundByName)
{
    CSimpleXMLParser parser;
    ASSERT_TRUE(parser.LoadAndParse("<a><b>x</b><c><b>y</b></c></a>"));
    EXPECT_EQ(Names(parser), (std::vector<std::string>{"a", "b", "c", "b"}));
    const CSimpleXMLParser::CNode* first = parser.FindNode("b");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText(), "x");
    const CSimpleXMLParser::CNode* second = parser.FindNextNode(first, "b");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetText(), "y");
    EXPECT_EQ(second->GetParent()->GetName(), "c");
    EXPECT_EQ(parser.FindNextNode(second, "b"), nullptr);
    EXPECT_EQ(parser.FindNextNode(nullptr, "c"), parser.FindNode("c"));

    const CSimpleXMLParser::CNode* a = parser.FindNode("a");
    EXPECT_EQ(a->GetText(), "");  // only its own text, not that of deeper elements
    EXPECT_EQ(a->GetInnerXml(), "<b>x</b><c><b>y</b></c>");
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(a->GetIndex(), 0);
}

TEST(SimpleXMLParserTest, TextsCommentsCDataAndAttributes)
{
    CSimpleXMLParser parser;
    ASSERT_TRUE(parser.LoadAndParse(
        "<?xml version=\"1.0\"?>\n<r>\n  <t>1<!-- dazwischen -->2</t>\n  <c><![CDATA[<a & b>]]></c>\n"
        "  <e eins=\"1\" zwei='z&amp;w'/>\n</r>"));
    EXPECT_EQ(parser.FindNode("t")->GetText(), "12");
    EXPECT_EQ(parser.FindNode("c")->GetText(), "<a & b>");
    EXPECT_EQ(parser.FindNode("c")->GetInnerXml(), "<![CDATA[<a & b>]]>");
    EXPECT_EQ(parser.FindNode("e")->GetAttributes(), "eins=\"1\" zwei=\"z&amp;w\"");
    EXPECT_EQ(parser.FindNode("r")->GetText(), "");  // blanks between elements are not kept
}

TEST(SimpleXMLParserTest, NamesAreComparedExactly)
{
    CSimpleXMLParser parser;
    ASSERT_TRUE(parser.LoadAndParse("<Reply><VersionNr>3.70.02</VersionNr></Reply>"));
    EXPECT_EQ(parser.FindNode("versionnr"), nullptr);
    EXPECT_NE(parser.FindNode("VersionNr"), nullptr);
}

TEST(SimpleXMLParserTest, TheEncodingComesFromTheBytes)
{
    const std::string expected = "Änderungen für Jänner";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // "Änderungen für Jänner" in UTF-16 little endian with its byte-order mark.
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : std::u16string(u"<x>Änderungen für Jänner</x>")) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    const Case cases[] = {
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><x>Änderungen für Jänner</x>"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<x>Änderungen für Jänner</x>"},
        {"UTF-16 with a byte-order mark", utf16},
        {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><x>\xC4nderungen f\xFCr J\xE4nner</x>"},
        {"Windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><x>\xC4nderungen f\xFCr J\xE4nner</x>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSimpleXMLParser parser;
        ASSERT_TRUE(parser.LoadAndParse(c.bytes));
        ASSERT_NE(parser.FindNode("x"), nullptr);
        EXPECT_EQ(parser.FindNode("x")->GetText(), expected);
    }
}

TEST(SimpleXMLParserTest, WhatIsNoSingleWellFormedDocumentIsRefused)
{
    const char* const refused[] = {
        "",
        "Keine Antwort",
        "<a><b></a>",
        "<a/><b/>",
        "<html><body><p>Wartung<br></body></html>",
        "<?xml version=\"1.0\" encoding=\"x-unbekannt\"?><a/>",
    };
    for (const char* bytes : refused) {
        SCOPED_TRACE(bytes);
        CSimpleXMLParser parser;
        EXPECT_FALSE(parser.LoadAndParse(bytes));
    }
    CSimpleXMLParser parser;
    EXPECT_FALSE(parser.LoadBuffer("<a/>"));  // no document created yet
    ASSERT_TRUE(parser.CreateDocument());
    EXPECT_FALSE(parser.LoadBuffer(""));
}

TEST(SimpleXMLParserTest, NodesHeldElsewhereOutliveAReuseOfTheParser)
{
    CSimpleXMLParser parser;
    ASSERT_TRUE(parser.LoadAndParse("<a>eins</a>"));
    const CSimpleXMLParser::NodePtr kept = parser.GetNodes().front();
    const CSimpleXMLParser copy = parser;
    ASSERT_TRUE(parser.LoadAndParse("<b>zwei</b>"));
    EXPECT_EQ(kept->GetText(), "eins");
    EXPECT_EQ(copy.FindNode("a"), kept.get());
    EXPECT_EQ(parser.FindNode("a"), nullptr);
    EXPECT_EQ(parser.FindNextNode(kept.get(), "b"), nullptr);  // a node of another list: nothing follows it
}

}  // namespace
