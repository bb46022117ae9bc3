// exportlayoutgen: writes the C++ table of the export layouts from their
// listing in reports/data/ExportLayouts.txt, at build time.
//
//   exportlayoutgen <ExportLayouts.txt> <output.cpp>
//
// The listing reads like the layouts are written down by hand:
//
//   layout 65509 flags 1 [main <record>]
//   record 1 (kind 3, 14 fields): 7 "%MF102%"; 1 "2"; 1 tab; ...
//   layout 65440 as 65464
//   layout 65408 as 65409 except
//   record 1 field 30: 9 T5 `KoStRSFiBu`
//   record 2 after 27: 2 ", "; 50 T26 `Text2`
//
// A field is its width (a number, V for variable, pad for the pad field)
// and then a constant in double quotes or backticks, "tab", "blank", or
// T<code> with the value's name in backticks, "(run timestamp)" or a
// constant. "`Summe` 1 to 12" stands for Summe1 to Summe12. A record may
// continue on the following lines; a final "." is dropped. Two forms spare
// repetition: "record 3 (kind 3, 22 fields) as layout 65464 record 3" takes
// the fields of another layout's record, and "(kind 3, 799 fields) joined
// by 1 tab:" puts a tab constant between each two fields;
// "headings of record 3: `SVNrExp` as "SVNr"; ..." makes a heading record
// whose fields are the names of record 3's values as constants of variable
// width, renamed where listed (a group's name renames all twelve).
//
// The count of fields a record line states must be the count listed, or
// the tool refuses the listing (exit code 1, a line on stderr), so a slip in
// the listing stops the build.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Widths that stand for a word of the listing: V gives 65535 and pad gives 64999. MakeHeading also
// gives the variable width to each heading text it makes.
constexpr unsigned kVariable = 65535;
constexpr unsigned kPadWidth = 64999;

// One field of a record. For a constant, type is 0 and text is its content, empty for "blank"; for
// a value, type is the number after the T and text its name or constant, empty for the run
// timestamp. MakeHeading depends on type 0 to tell the two apart.
struct Field {
    unsigned width = 0;
    unsigned type = 0;
    std::string text;
    std::string group;  // the name a "1 to 12" group was written with
};

// A record may share the array of another layout's record: symbol then names that other array, and
// Write defines no new one.
struct Record {
    unsigned number = 0;
    unsigned kind = 0;
    std::vector<Field> fields;
    std::string symbol;  // the C++ array of its fields
};

// A layout with records of its own. An id listed merely "as" another gets no Layout, just an entry
// among the aliases.
struct Layout {
    unsigned id = 0;
    unsigned flags = 0;
    unsigned mainRecord = 0;  // 0: none
    std::vector<Record> records;
    std::string symbol;  // the C++ array of its records
};

[[noreturn]] void Fail(int line, const std::string& what)
{
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// ---- fields -------------------------------------------------------------------

class FieldReader {
public:
    // Reads the text after a record's colon from left to right; m_pos is the one position that all
    // the helpers share and move on.
    FieldReader(const std::string& text, int line) : m_text(text), m_line(line) {}

    // Fields are separated by ";" and one more ";" after the last field is accepted, since the
    // loop then finds the end. An empty text gives no fields.
    std::vector<Field> ReadAll()
    {
        std::vector<Field> fields;
        SkipBlanks();
        while (!AtEnd()) {
            // One written field can yield several, as a "1 to 12" group does, so the results are
            // appended one by one.
            for (Field& f : ReadField())
                fields.push_back(std::move(f));
            SkipBlanks();
            if (AtEnd())
                break;
            // A "." ends the list just when nothing but blanks follows it; elsewhere it runs into
            // the check for ";" and is refused.
            if (Peek() == '.' && RestIsBlank(m_pos + 1))
                break;
            Expect(';');
            SkipBlanks();
        }
        return fields;
    }

    // Rename pairs of a heading rule: `name` as "heading".
    std::map<std::string, std::string> ReadRenames()
    {
        std::map<std::string, std::string> renames;
        SkipBlanks();
        while (!AtEnd() && !(Peek() == '.' && RestIsBlank(m_pos + 1))) {
            const std::string from = Quoted('`');
            SkipBlanks();
            ExpectWord("as");
            SkipBlanks();
            // A name listed twice keeps its last heading.
            renames[from] = Quoted('"');
            SkipBlanks();
            if (!AtEnd() && Peek() == ';') {
                ++m_pos;
                SkipBlanks();
            }
        }
        return renames;
    }

private:
    // Reads the width and then decides by the next character or word. The width must be followed
    // by a blank, because Word does not stop at a quote.
    std::vector<Field> ReadField()
    {
        Field f;
        const std::string width = Word();
        if (width == "V")
            f.width = kVariable;
        else if (width == "pad")
            f.width = kPadWidth;
        else if (!width.empty() && width.find_first_not_of("0123456789") == std::string::npos)
            f.width = static_cast<unsigned>(std::stoul(width));
        else
            Fail(m_line, "a field must start with its width, not '" + width + "'");
        SkipBlanks();
        // The text may end right after the width. Peek then gives a null character, Word gives an
        // empty word, and the field is refused as unknown.
        const char c = Peek();
        if (c == '"' || c == '`') {
            f.text = Quoted(c);
            return {f};
        }
        const std::string word = Word();
        if (word == "tab") {
            f.text = "\t";
            return {f};
        }
        if (word == "blank")
            return {f};
        if (word.size() < 2 || word[0] != 'T' || word.find_first_not_of("0123456789", 1) != std::string::npos)
            Fail(m_line, "unknown field '" + word + "'");
        f.type = static_cast<unsigned>(std::stoul(word.substr(1)));
        if (f.type > 28)
            Fail(m_line, "type code " + word + " beyond 28");
        SkipBlanks();
        // A bare type code is complete without a name; text stays empty.
        if (AtEnd() || Peek() == ';' || Peek() == '.')
            return {f};
        if (Peek() == '(') {
            const size_t end = m_text.find(')', m_pos);
            if (end == std::string::npos || m_text.substr(m_pos, end + 1 - m_pos) != "(run timestamp)")
                Fail(m_line, "only \"(run timestamp)\" may stand in brackets");
            // Nothing of the bracket is stored: the field comes out just like one with a bare type
            // code.
            m_pos = end + 1;
            return {f};
        }
        // Double quotes and backticks are both accepted here and leave no trace in the field, so a
        // constant and a value's name look the same from here on.
        f.text = Quoted(Peek() == '"' ? '"' : '`');
        SkipBlanks();
        // A number after the name opens a group: `Summe` 1 to 12 gives twelve fields of the same
        // width and type with the texts Summe1 to Summe12, each keeping "Summe" as its group. If
        // the first number is above the last, no field results.
        if (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) {
            const unsigned first = static_cast<unsigned>(std::stoul(Word()));
            SkipBlanks();
            ExpectWord("to");
            SkipBlanks();
            const unsigned last = static_cast<unsigned>(std::stoul(Word()));
            std::vector<Field> group;
            for (unsigned i = first; i <= last; ++i) {
                Field member = f;
                member.group = f.text;
                member.text = f.text + std::to_string(i);
                group.push_back(member);
            }
            return group;
        }
        return {f};
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }
    // m_pos never passes the size of the text, and reading a const string at its size gives a null
    // character, so a call at the very end is defined.
    char Peek() const { return m_text[m_pos]; }
    bool RestIsBlank(size_t from) const { return m_text.find_first_not_of(" \t", from) == std::string::npos; }
    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t'))
            ++m_pos;
    }
    // Takes everything up to a blank, a tab or ";". Quotes and brackets do not end a word, so a
    // blank must stand before them.
    std::string Word()
    {
        const size_t start = m_pos;
        while (!AtEnd() && Peek() != ' ' && Peek() != ';' && Peek() != '\t')
            ++m_pos;
        std::string word = m_text.substr(start, m_pos - start);
        // A final "." belongs to the listing, not to the word.
        if (!word.empty() && word.back() == '.' && RestIsBlank(m_pos)) {
            // For "1 tab." at the end of a record the word read is "tab."; the "." is cut off and
            // m_pos goes back onto it, so that ReadAll finds it and stops there.
            word.pop_back();
            --m_pos;
        }
        return word;
    }
    // There is no escape character: a text runs to the next quote of the same kind and can contain
    // just the other kind. m_pos ends behind the closing quote.
    std::string Quoted(char quote)
    {
        if (AtEnd() || Peek() != quote)
            Fail(m_line, std::string("expected ") + quote + " at '" + m_text.substr(m_pos, 20) + "'");
        const size_t end = m_text.find(quote, m_pos + 1);
        if (end == std::string::npos)
            Fail(m_line, "unterminated text");
        std::string text = m_text.substr(m_pos + 1, end - m_pos - 1);
        m_pos = end + 1;
        return text;
    }
    void Expect(char c)
    {
        if (AtEnd() || Peek() != c)
            Fail(m_line, std::string("expected '") + c + "' at '" + m_text.substr(m_pos, 20) + "'");
        ++m_pos;
    }
    void ExpectWord(const std::string& word)
    {
        if (Word() != word)
            Fail(m_line, "expected '" + word + "'");
    }

    // A reference, not a copy, so the text must outlive the reader. ChangeRecord passes a
    // temporary, which lasts to the end of the expression that also calls ReadAll.
    const std::string& m_text;
    int m_line;
    size_t m_pos = 0;
};

// ---- the listing ------------------------------------------------------------------

struct Statement {
    // The line on which the statement starts; errors in its continuation lines are reported with
    // this number too.
    int line = 0;
    std::string text;
};

// The statements of the listing: a line that starts with "layout" or
// "record" starts one, other lines continue it; "#" lines are comments.
std::vector<Statement> ReadStatements(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<Statement> statements;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops the carriage return that stays behind when a file with Windows line ends is read
        // without translation.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        // Blank and "#" lines are skipped inside a statement too, so a continuation line must not
        // begin with "#".
        if (start == std::string::npos || line[start] == '#')
            continue;
        line = line.substr(start);
        if (line.rfind("layout ", 0) == 0 || line.rfind("record ", 0) == 0)
            statements.push_back({number, line});
        else if (statements.empty())
            Fail(number, "text before the first layout");
        else
            statements.back().text += " " + line;
    }
    return statements;
}

// Builds the layouts statement by statement. The layout being read stays in m_current, with its
// headings, changes and counts set aside, until the next layout line or the end of the listing
// makes FinishLayout complete it. A layout can therefore refer only to those listed before it.
class Listing {
public:
    void Read(const std::string& path)
    {
        for (const Statement& s : ReadStatements(path)) {
            if (s.text.rfind("layout ", 0) == 0)
                StartLayout(s);
            else
                AddRecord(s);
        }
        // The last layout has no following layout line that would finish it.
        FinishLayout();
    }

    const std::vector<Layout>& Layouts() const { return m_layouts; }
    // Aliases maps an id to the layout it stands for; Order holds the ids of both kinds as listed,
    // while Layouts leaves the aliases out.
    const std::map<unsigned, unsigned>& Aliases() const { return m_aliases; }
    const std::vector<unsigned>& Order() const { return m_order; }

private:
    void StartLayout(const Statement& s)
    {
        // Must come first: it stores the previous layout, which this statement may name as its
        // base.
        FinishLayout();
        std::istringstream words(s.text.substr(7));
        unsigned id = 0;
        std::string word;
        words >> id;
        // A missing or unreadable number also leaves id at 0, so this one test covers both.
        if (id == 0)
            Fail(s.line, "a layout needs its id");
        // m_order contains the aliases as well, so an id cannot be a layout once and an alias
        // another time.
        if (Known(id))
            Fail(s.line, "layout " + std::to_string(id) + " listed twice");
        m_order.push_back(id);
        Layout layout;
        layout.id = id;
        m_except = false;
        while (words >> word) {
            if (word == "flags") {
                words >> layout.flags;
            } else if (word == "main") {
                words >> layout.mainRecord;
            } else if (word == "as") {
                unsigned base = 0;
                words >> base;
                // Find looks among the finished layouts, not the aliases, so an alias of an alias
                // is refused and Write needs one step to resolve an id.
                const Layout* pBase = Find(base, s.line);
                std::string except;
                if (words >> except) {
                    if (except != "except")
                        Fail(s.line, "unknown word '" + except + "'");
                    // A copy whose changes follow.
                    layout = *pBase;
                    // The copy also brought the base's id, flags and main record. Words before
                    // "as" are thereby overwritten; flags for the copy belong after "except". Its
                    // records keep the base's symbols until ApplyChange gives a changed one its
                    // own.
                    layout.id = id;
                    m_except = true;
                    m_base = *pBase;
                } else {
                    m_aliases[id] = base;
                    // With no current layout, AddRecord refuses a record line that follows an
                    // alias.
                    m_current.reset();
                    return;
                }
            } else {
                Fail(s.line, "unknown word '" + word + "'");
            }
        }
        m_current = layout;
    }

    void AddRecord(const Statement& s)
    {
        if (!m_current)
            Fail(s.line, "a record outside a layout");
        if (m_except)
            ChangeRecord(s);
        else
            NewRecord(s);
    }

    // Reads the head in brackets, then the form between the bracket and the colon, which decides
    // where the fields come from. The stated count is just noted here, as the fields of a heading
    // record do not exist yet.
    void NewRecord(const Statement& s)
    {
        Record record;
        unsigned count = 0;
        char rest[64] = {};
        // The last conversion takes up the "s" of "fields". "1 field)" leaves it nothing to read
        // and gives three conversions instead of four, so three are enough.
        if (std::sscanf(s.text.c_str(), "record %u (kind %u, %u field%63[^)])", &record.number, &record.kind, &count,
                        rest) < 3)
            Fail(s.line, "a record is written \"record <n> (kind <k>, <count> fields)\"");
        const size_t close = s.text.find(')');
        // Without a closing bracket the search starts beyond the text and finds nothing, so that
        // case fails below too. Each form needs the colon, even "as layout <id> record <n>", whose
        // text after it is not read.
        const size_t colon = s.text.find(':', close);
        if (colon == std::string::npos)
            Fail(s.line, "a record's fields follow a colon");
        const std::string form = Trim(s.text.substr(close + 1, colon - close - 1));
        const std::string body = s.text.substr(colon + 1);
        record.symbol = Symbol(m_current->id, record.number);
        if (form.empty()) {
            record.fields = FieldReader(body, s.line).ReadAll();
        } else if (form.rfind("as layout ", 0) == 0) {
            unsigned baseId = 0, baseRecord = 0;
            if (std::sscanf(form.c_str(), "as layout %u record %u", &baseId, &baseRecord) != 2)
                Fail(s.line, "\"as layout <id> record <n>\"");
            const Record& base = FindRecord(*Find(baseId, s.line), baseRecord, s.line);
            record.fields = base.fields;
            // Taking over the symbol makes both records use one array in the output. The stated
            // count is still checked against the copied fields.
            record.symbol = base.symbol;
        } else if (form == "joined by 1 tab") {
            for (Field& f : FieldReader(body, s.line).ReadAll()) {
                // The tabs count as fields: 400 listed fields get 399 tabs between them, so the
                // record line must state 799.
                if (!record.fields.empty())
                    record.fields.push_back({1, 0, "\t", ""});
                record.fields.push_back(std::move(f));
            }
        } else if (form.rfind("headings of record ", 0) == 0) {
            const unsigned of = static_cast<unsigned>(std::stoul(form.substr(19)));
            // The heading record is stored without fields, which keeps its place in the layout.
            // FinishLayout fills it, so the record it describes may also be listed after it.
            m_headings.push_back({record.number, of, FieldReader(body, s.line).ReadRenames(), s.line});
        } else {
            Fail(s.line, "unknown record form '" + form + "'");
        }
        m_counts[record.number] = {count, s.line};
        m_current->records.push_back(std::move(record));
    }

    // "record <n> field <i>: <field>" or "record <n> after <i>: <fields>",
    // numbered as the base layout has them.
    void ChangeRecord(const Statement& s)
    {
        unsigned number = 0, index = 0;
        char verb[16] = {};
        // The limit of 15 characters leaves room for the closing null in verb.
        if (std::sscanf(s.text.c_str(), "record %u %15s %u:", &number, verb, &index) != 3)
            Fail(s.line, "a change is \"record <n> field <i>:\" or \"record <n> after <i>:\"");
        const std::vector<Field> fields = FieldReader(s.text.substr(s.text.find(':') + 1), s.line).ReadAll();
        const Record& base = FindRecord(m_base, number, s.line);
        // Fields are numbered from 1, so nothing can be inserted before the first field by "after
        // 0"; replacing field 1 is the way to change the start.
        if (index == 0 || index > base.fields.size())
            Fail(s.line, "the base record has no field " + std::to_string(index));
        Change& change = m_changes[number];
        if (std::string(verb) == "field") {
            if (fields.size() != 1)
                Fail(s.line, "a field is replaced by one field");
            change.replace[index] = fields[0];
        } else if (std::string(verb) == "after") {
            change.insertAfter[index] = fields;
        } else {
            Fail(s.line, std::string("unknown change '") + verb + "'");
        }
    }

    // Completes the current layout and clears what was collected for it. Does nothing without a
    // current layout, as at the first layout line or after an alias.
    void FinishLayout()
    {
        if (!m_current)
            return;
        // Headings come before the count check, which would otherwise find their records empty.
        for (const Heading& h : m_headings)
            MakeHeading(h);
        for (auto& [number, change] : m_changes)
            ApplyChange(number, change);
        for (Record& record : m_current->records) {
            const auto it = m_counts.find(record.number);
            // Only records read by NewRecord have a count; those of an "except" layout state none
            // and pass unchecked.
            if (it != m_counts.end() && it->second.first != record.fields.size())
                Fail(it->second.second, "record " + std::to_string(record.number) + " of layout " +
                                            std::to_string(m_current->id) + " has " +
                                            std::to_string(record.fields.size()) + " fields, not " +
                                            std::to_string(it->second.first));
        }
        if (m_current->mainRecord)
            FindRecord(*m_current, m_current->mainRecord, 0);
        m_current->symbol = "k" + std::to_string(m_current->id);
        m_layouts.push_back(*m_current);
        m_current.reset();
        m_headings.clear();
        m_changes.clear();
        m_counts.clear();
        m_except = false;
    }

    // A heading record still to be filled: number is the record itself, of is the record whose
    // names it shows.
    struct Heading {
        unsigned number;
        unsigned of;
        std::map<std::string, std::string> renames;
        int line;
    };
    // Both maps are keyed by the field number in the base record, counted from 1.
    struct Change {
        std::map<size_t, Field> replace;
        std::map<size_t, std::vector<Field>> insertAfter;
    };

    // Walks the fields of the described record and appends one heading field for each, so both
    // records have the same number of fields in the same order.
    void MakeHeading(const Heading& h)
    {
        const Record& values = FindRecord(*m_current, h.of, h.line);
        Record& heading = FindRecord(*m_current, h.number, h.line);
        for (const Field& f : values.fields) {
            // Constants such as the tabs between values are copied unchanged, which keeps the
            // columns of the two records in step.
            if (f.type == 0) {
                heading.fields.push_back(f);
                continue;
            }
            std::string name = f.text;
            if (!f.group.empty()) {
                const auto it = h.renames.find(f.group);
                // The number behind the group's name is kept: with `Summe` renamed to "Betrag",
                // Summe3 becomes Betrag3. A member is looked up by its group alone, so a rename of
                // `Summe3` has no effect on it.
                if (it != h.renames.end())
                    name = it->second + f.text.substr(f.group.size());
            } else if (const auto it = h.renames.find(f.text); it != h.renames.end()) {
                name = it->second;
            }
            heading.fields.push_back({kVariable, 0, name, ""});
        }
    }

    // Rebuilds the record from its old fields, so the numbers stay valid during the walk. With two
    // fields inserted after 27, they become 28 and 29 and the old field 28 becomes 30. If a field
    // is both replaced and followed by insertions, the replacement comes first.
    void ApplyChange(unsigned number, const Change& change)
    {
        Record& record = FindRecord(*m_current, number, 0);
        std::vector<Field> fields;
        for (size_t i = 1; i <= record.fields.size(); ++i) {
            const auto replaced = change.replace.find(i);
            fields.push_back(replaced != change.replace.end() ? replaced->second : record.fields[i - 1]);
            const auto inserted = change.insertAfter.find(i);
            if (inserted != change.insertAfter.end())
                fields.insert(fields.end(), inserted->second.begin(), inserted->second.end());
        }
        record.fields = std::move(fields);
        // The fields now differ from the base's array, so the record needs an array under this
        // layout's own name.
        record.symbol = Symbol(m_current->id, number);
        m_counts.erase(number);
    }

    // Write recognises a layout's own arrays by the "k<id>_" at the start, so the two must change
    // together.
    static std::string Symbol(unsigned id, unsigned record)
    {
        return "k" + std::to_string(id) + "_" + std::to_string(record);
    }

    static std::string Trim(const std::string& text)
    {
        const size_t a = text.find_first_not_of(" \t");
        if (a == std::string::npos)
            return std::string();
        // The early return matters here: an empty result tells NewRecord that the fields are
        // listed plainly.
        return text.substr(a, text.find_last_not_of(" \t") - a + 1);
    }

    bool Known(unsigned id) const
    {
        for (unsigned known : m_order)
            if (known == id)
                return true;
        return false;
    }

    const Layout* Find(unsigned id, int line) const
    {
        for (const Layout& layout : m_layouts)
            if (layout.id == id)
                return &layout;
        // Fail does not return, so no value is needed after it.
        Fail(line, "layout " + std::to_string(id) + " is not listed before");
    }

    static Record& FindRecord(Layout& layout, unsigned number, int line)
    {
        for (Record& record : layout.records)
            if (record.number == number)
                return record;
        Fail(line, "layout " + std::to_string(layout.id) + " has no record " + std::to_string(number));
    }
    static const Record& FindRecord(const Layout& layout, unsigned number, int line)
    {
        // The cast merely shares the search; the other overload changes nothing and the result is
        // const again.
        return FindRecord(const_cast<Layout&>(layout), number, line);
    }

    std::vector<Layout> m_layouts;
    std::map<unsigned, unsigned> m_aliases;
    std::vector<unsigned> m_order;
    // Empty before the first layout, between layouts and after an alias.
    std::optional<Layout> m_current;
    bool m_except = false;
    // Meaningful only while m_except is set; ChangeRecord checks record and field numbers against
    // it.
    Layout m_base;
    std::vector<Heading> m_headings;
    std::map<unsigned, Change> m_changes;
    // For each record number the stated count and the line that stated it, for the error message.
    std::map<unsigned, std::pair<size_t, int>> m_counts;
};

// ---- the output ------------------------------------------------------------------------

std::string CString(const std::string& text)
{
    // Quotes, backslashes and tabs are escaped for a C++ literal; other bytes go out as they stand
    // in the listing.
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// Writes the field arrays and record arrays of each layout first and the table of layouts last,
// since each part names the ones before it.
void Write(const Listing& listing, const std::string& path)
{
    std::ofstream out(path);
    out << "// Generated by exportlayoutgen from reports/data/ExportLayouts.txt; edit the listing, not this file.\n"
        << "#include \"reports/ExportLayouts.h\"\n\nnamespace {\n";
    for (const Layout& layout : listing.Layouts()) {
        std::map<std::string, bool> written;
        for (const Record& record : layout.records) {
            // Skips records without fields, for which nullptr is written below, and arrays that
            // belong to another layout. Those are already defined, because a base is always listed
            // earlier. The underscore keeps ids apart: "k6540_" does not match "k65409_1".
            if (record.fields.empty() || record.symbol.rfind("k" + std::to_string(layout.id) + "_", 0) != 0 ||
                written[record.symbol])
                continue;
            written[record.symbol] = true;
            out << "\nconst EXPORTFIELD " << record.symbol << "[] = {\n";
            for (const Field& f : record.fields)
                out << "    {" << f.width << ", " << f.type << ", " << CString(f.text) << "},\n";
            out << "};\n";
        }
        out << "\nconst EXPORTRECORD " << layout.symbol << "[] = {\n";
        for (const Record& record : layout.records)
            out << "    {" << record.kind << ", " << (record.fields.empty() ? "nullptr" : record.symbol) << ", "
                << record.fields.size() << "},\n";
        out << "};\n";
    }
    out << "\n}  // namespace\n\nconst EXPORTLAYOUT g_ExportLayouts[] = {\n";
    // Follows the listed order, aliases included. "layout 65440 as 65464" gives a row with the id
    // 65440 and the records, main record and flags of 65464.
    for (unsigned id : listing.Order()) {
        const auto alias = listing.Aliases().find(id);
        const unsigned source = alias != listing.Aliases().end() ? alias->second : id;
        for (const Layout& layout : listing.Layouts()) {
            if (layout.id != source)
                continue;
            std::string main = "nullptr, 0";
            for (const Record& record : layout.records)
                if (record.number == layout.mainRecord)
                    main = record.symbol + ", " + std::to_string(record.fields.size());
            out << "    {" << id << ", " << layout.symbol << ", " << layout.records.size() << ", " << main << ", "
                << layout.flags << "},\n";
        }
    }
    out << "};\n\nconst int g_nExportLayouts = " << listing.Order().size() << ";\n";
    // A stream stays in its failed state, so this one test also covers a file that could not be
    // opened.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: exportlayoutgen <ExportLayouts.txt> <output.cpp>\n";
        return 2;
    }
    try {
        Listing listing;
        // The listing is read and checked completely before Write opens the output, so a refused
        // listing leaves an existing output file as it was.
        listing.Read(argv[1]);
        Write(listing, argv[2]);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
