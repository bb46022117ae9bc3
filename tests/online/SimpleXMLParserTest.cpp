// The XML reader: the flat list of elements in document order, their
// texts, inner XML and attributes, the searches by exact name, documents in
// UTF-8, UTF-16 with a byte-order mark and Latin-1, and what it refuses,
// hostile documents within a bounded memory among them.
#include "online/SimpleXMLParser.h"
#include "tests/online/PeakMemory.h"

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

std::string Nested(size_t depth, const std::string& inner = "")
{
    std::string text;
    for (size_t i = 0; i < depth; ++i)
        text += "<a>";
    text += inner;
    for (size_t i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// Every element keeps the XML of its content: without bounds a deep
// document costs the square of its size (200,000 levels in 1.4 MB grew by
// gigabytes). Each document is refused with its reason, at a small cost.
TEST(SimpleXMLParserTest, HostileDocumentsAreRefusedWithinABoundedMemory)
{
    std::string wide = "<r>";
    while (wide.size() < CSimpleXMLParser::kMaxDocumentBytes - 8)
        wide += "<a/>";
    wide += "</r>";
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"200,000 levels in 1.4 MB", Nested(200000), "mehr als die erlaubten"},
        {"5,000 levels", Nested(5000), "tiefer als 64 Ebenen"},
        {"a deep document just under the size limit", Nested(140000), "mehr als 8388608 Bytes"},
        {"nested deep enough with a long text at the bottom",
         Nested(60, std::string(CSimpleXMLParser::kMaxDocumentBytes - 500, 'x')), "mehr als 8388608 Bytes"},
        {"a quarter of a million elements side by side", wide, "mehr als 8388608 Bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CPeakMemory memory;
        ASSERT_TRUE(memory.ok());
        CSimpleXMLParser parser;
        EXPECT_FALSE(parser.LoadAndParse(c.bytes));
        EXPECT_NE(parser.GetError().find(c.reason), std::string::npos) << parser.GetError();
        EXPECT_TRUE(parser.GetNodes().empty());
        EXPECT_LT(memory.Growth(), 64u << 20);
    }
    // Within the bounds a document is read whole.
    CSimpleXMLParser parser;
    ASSERT_TRUE(parser.LoadAndParse(Nested(64, "tief")));
    EXPECT_EQ(parser.GetNodes().size(), 64u);
    EXPECT_EQ(parser.GetNodes().back()->GetText(), "tief");
    EXPECT_EQ(parser.GetError(), "");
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
