// Jet SQL into the engine's SQL: a tokenizer and one pass of rules over the
// token list, then the statement forms that differ (joined UPDATE,
// SELECT INTO, column definitions).
#include "platform/dao/JetSql.h"

#include "platform/dao/DaoEngine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

// A statement the translation refuses; TranslateJetStatement turns it into
// the Jet error with the start of the statement appended.
struct JetFault {
    long code;
    std::string text;
};

[[noreturn]] void Refuse(long code, std::string text)
{
    throw JetFault{code, std::move(text)};
}

enum class Tok { Space, Ident, Bracket, String, Number, Date, Op };

struct Token {
    Tok type;
    std::string text;
};

bool IsIdentStart(unsigned char c)
{
    return std::isalpha(c) || c == '_' || c >= 0x80;
}
bool IsIdentChar(unsigned char c)
{
    return std::isalnum(c) || c == '_' || c >= 0x80 || c == '$';
}

// digits, one dot, digits (either side may be empty, not both)
bool IsDecimal(const std::string& number)
{
    const size_t dot = number.find('.');
    if (dot == std::string::npos || number.find('.', dot + 1) != std::string::npos)
        return false;
    if (number.size() == 1)
        return false;
    return number.find_first_not_of("0123456789.") == std::string::npos;
}

// A dot right after a name ("T.5") separates a qualifier, it starts no number.
bool QualifierDot(const std::vector<Token>& out)
{
    return !out.empty() && (out.back().type == Tok::Ident || out.back().type == Tok::Bracket ||
                            (out.back().type == Tok::Op && out.back().text == ")"));
}

std::vector<Token> Tokenize(const std::string& s)
{
    // The engine ends a statement at a NUL: what follows it would be lost.
    if (s.find('\0') != std::string::npos)
        Refuse(3075, "Syntax error (NUL character) in query expression.");
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t start = i;
        if (std::isspace(c)) {
            while (i < n && std::isspace(static_cast<unsigned char>(s[i])))
                ++i;
            out.push_back({Tok::Space, " "});
        } else if (c == '\'' || c == '"') {
            // A string literal; the quote doubled inside stands for itself.
            std::string value;
            bool closed = false;
            ++i;
            while (i < n) {
                if (s[i] == static_cast<char>(c)) {
                    if (i + 1 < n && s[i + 1] == static_cast<char>(c)) {
                        value += s[i];
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += s[i++];
            }
            if (!closed)
                Refuse(3075, "Syntax error in string in query expression '" + s.substr(start) + "'.");
            out.push_back({Tok::String, value});
        } else if (c == '[') {
            while (i < n && s[i] != ']')
                ++i;
            if (i >= n)
                Refuse(3075, "Syntax error in query expression '" + s.substr(start) + "'.");
            ++i;
            out.push_back({Tok::Bracket, s.substr(start, i - start)});
        } else if (c == '#') {
            size_t j = s.find('#', i + 1);
            if (j == std::string::npos) {
                out.push_back({Tok::Op, "#"});
                ++i;
            } else {
                out.push_back({Tok::Date, s.substr(i + 1, j - i - 1)});
                i = j + 1;
            }
        } else if (std::isdigit(c) ||
                   (c == '.' && i + 1 < n && (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '.') &&
                    !QualifierDot(out))) {
            // A number runs on over every digit, dot and letter that touches
            // it, so that "1..5", "..5", "1.2.3" or "1.5E3" are refused as a
            // whole instead of being read as something else.
            while (i < n && (IsIdentChar(static_cast<unsigned char>(s[i])) || s[i] == '.'))
                ++i;
            const std::string number = s.substr(start, i - start);
            const bool integer = number.find_first_not_of("0123456789") == std::string::npos;
            // A dot that ends a name cannot also start a number ("T..5").
            const bool afterDot = c == '.' && !out.empty() && out.back().type == Tok::Op && out.back().text == ".";
            if ((!integer && !IsDecimal(number)) || afterDot) {
                Refuse(3075, "Syntax error in number in query expression '" + number + "'.");
            }
            out.push_back({Tok::Number, number});
        } else if (IsIdentStart(c)) {
            while (i < n && IsIdentChar(static_cast<unsigned char>(s[i])))
                ++i;
            out.push_back({Tok::Ident, s.substr(start, i - start)});
        } else {
            static const char* const two[] = {"<=", ">=", "<>", "!=", "||", "=="};
            std::string op(1, s[i]);
            for (const char* t : two) {
                if (s.compare(i, 2, t) == 0) {
                    op = t;
                    break;
                }
            }
            i += op.size();
            out.push_back({Tok::Op, op});
        }
    }
    return out;
}

bool Is(const Token& t, const char* word)
{
    if (t.type != Tok::Ident)
        return false;
    return DaoUpper(t.text) == word;
}
bool IsOp(const Token& t, const char* op)
{
    return t.type == Tok::Op && t.text == op;
}

std::string QuoteString(const std::string& value)
{
    return DaoQuoteText(value);
}

// Reads an unsigned number of at most maxDigits digits at pos.
bool ReadField(const std::string& s, size_t& pos, size_t maxDigits, int& value)
{
    const size_t begin = pos;
    value = 0;
    while (pos < s.size() && pos - begin < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    return pos > begin;
}

// Three numbers separated by sep, nothing else.
bool ReadTriple(const std::string& s, char sep, size_t maxFirst, size_t maxLast, int& a, int& b, int& c)
{
    size_t pos = 0;
    if (!ReadField(s, pos, maxFirst, a) || pos >= s.size() || s[pos++] != sep)
        return false;
    if (!ReadField(s, pos, 2, b) || pos >= s.size() || s[pos++] != sep)
        return false;
    return ReadField(s, pos, maxLast, c) && pos == s.size();
}

bool ValidDate(int y, int mo, int d)
{
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1])
        return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return mo != 2 || d <= 28 || leap;
}

// hh:mm or hh:mm:ss
bool ReadTime(const std::string& s, int& h, int& mi, int& se)
{
    size_t pos = 0;
    se = 0;
    if (!ReadField(s, pos, 2, h) || pos >= s.size() || s[pos++] != ':' || !ReadField(s, pos, 2, mi))
        return false;
    if (pos < s.size() && (s[pos++] != ':' || !ReadField(s, pos, 2, se)))
        return false;
    return pos == s.size() && h < 24 && mi < 60 && se < 60;
}

// #m/d/yyyy#, #yyyy-mm-dd#, #d.m.yyyy#, either with " hh:mm[:ss]", or
// #hh:mm[:ss]#. A literal that names no real day or time is refused.
std::string DateLiteral(const std::string& body)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    std::string datePart = body, timePart;
    if (size_t sp = body.find(' '); sp != std::string::npos) {
        datePart = body.substr(0, sp);
        timePart = body.substr(sp + 1);
    } else if (body.find(':') != std::string::npos) {
        datePart.clear();
        timePart = body;
    }
    const bool hasDate = !datePart.empty() &&
                         (ReadTriple(datePart, '-', 4, 2, y, mo, d) || ReadTriple(datePart, '/', 2, 4, mo, d, y) ||
                          ReadTriple(datePart, '.', 2, 4, d, mo, y));
    const bool hasTime = !timePart.empty() && ReadTime(timePart, h, mi, se);
    if ((!datePart.empty() && !(hasDate && ValidDate(y, mo, d))) || (!timePart.empty() && !hasTime) ||
        (!hasDate && !hasTime)) {
        Refuse(3075, "Syntax error in date in query expression '#" + body + "#'.");
    }
    char buf[64];
    if (hasDate && hasTime && (h || mi || se)) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, se);
    } else if (hasDate) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, mo, d);
    } else {
        // A time without a date is a time of the engine's zero day.
        std::snprintf(buf, sizeof buf, "1899-12-30 %02d:%02d:%02d", h, mi, se);
    }
    return QuoteString(buf);
}

// Digits that make a 64-bit integer, the range of every whole-number and
// money column.
bool FitsInteger(const std::string& digits)
{
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string significant = digits.substr(first);
    const std::string max = std::to_string(std::numeric_limits<std::int64_t>::max());
    return significant.size() < max.size() || (significant.size() == max.size() && significant <= max);
}

// A number with a decimal point is a currency literal: the count of
// ten-thousandths, rounded half away from zero beyond four decimals. A value
// beyond the currency range is refused, never wrapped.
std::string CurrencyLiteral(const std::string& text)
{
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    std::string frac = text.substr(dot + 1);
    const bool roundUp = frac.size() > 4 && frac[4] >= '5';
    frac.resize(4, '0');
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t units = 0;
    for (char c : whole + frac) {
        const int digit = c - '0';
        if (units > (kMax - digit) / 10) {
            Refuse(3075, "Syntax error in number in query expression '" + text + "'.");
        }
        units = units * 10 + digit;
    }
    if (roundUp) {
        if (units == kMax)
            Refuse(3075, "Syntax error in number in query expression '" + text + "'.");
        ++units;
    }
    return std::to_string(units);
}

struct TypeRow {
    const char* jet;
    short daoType;
};

// Jet type names of the DDL and the field type they stand for.
constexpr TypeRow kJetTypes[] = {
    {"BIT", dbBoolean},     {"YESNO", dbBoolean},    {"LOGICAL", dbBoolean},
    {"BOOLEAN", dbBoolean}, {"BYTE", dbByte},        {"TINYINT", dbByte},
    {"SHORT", dbInteger},   {"SMALLINT", dbInteger}, {"INTEGER2", dbInteger},
    {"LONG", dbLong},       {"INT", dbLong},         {"INTEGER", dbLong},
    {"INTEGER4", dbLong},   {"MONEY", dbCurrency},   {"CURRENCY", dbCurrency},
    {"SINGLE", dbSingle},   {"REAL", dbSingle},      {"DOUBLE", dbDouble},
    {"FLOAT", dbDouble},    {"DATE", dbDate},        {"DATETIME", dbDate},
    {"TIME", dbDate},       {"TEXT", dbText},        {"VARCHAR", dbText},
    {"CHAR", dbText},       {"STRING", dbText},      {"MEMO", dbMemo},
    {"LONGTEXT", dbMemo},   {"BINARY", dbBinary},    {"LONGBINARY", dbLongBinary},
    {"BLOB", dbLongBinary},
};

short JetTypeCode(const std::string& upper)
{
    for (const TypeRow& row : kJetTypes) {
        if (upper == row.jet)
            return row.daoType;
    }
    return 0;
}

bool IsName(const std::vector<Token>& t, size_t i)
{
    return i < t.size() && (t[i].type == Tok::Ident || t[i].type == Tok::Bracket);
}

// Rewrites the column definitions of CREATE TABLE or ALTER TABLE ADD from
// position i (the column name) to the end of that definition.
size_t RewriteColumnDef(const std::vector<Token>& t, size_t i, std::string& out, bool addColumn)
{
    if (!IsName(t, i))
        Refuse(3292, "Syntax error in field definition.");
    out += t[i].type == Tok::Bracket ? t[i].text : DaoQuoteIdent(t[i].text);
    ++i;
    while (i < t.size() && t[i].type == Tok::Space)
        ++i;
    if (i >= t.size())
        return i;
    const std::string typeName = DaoUpper(t[i].text);
    short daoType = JetTypeCode(typeName);
    bool autoInc = typeName == "COUNTER" || typeName == "AUTOINCREMENT";
    long size = 0;
    ++i;
    if (autoInc || daoType) {
        // optional (n)
        size_t j = i;
        while (j < t.size() && t[j].type == Tok::Space)
            ++j;
        if (j + 2 < t.size() && IsOp(t[j], "(") && t[j + 1].type == Tok::Number && IsOp(t[j + 2], ")")) {
            const std::string& n = t[j + 1].text;
            if (std::from_chars(n.data(), n.data() + n.size(), size).ec != std::errc()) {
                Refuse(3292, "Syntax error in field definition.");
            }
            i = j + 3;
        }
        if (daoType == dbText && size == 0)
            size = 255;
        out += " " + DaoDeclType(autoInc ? static_cast<short>(dbLong) : daoType, size, autoInc);
    } else {
        out += " " + t[i - 1].text;
    }
    // constraints up to the next top-level comma or the closing parenthesis
    bool notNull = false;
    std::string rest;
    int depth = 0;
    while (i < t.size()) {
        if (depth == 0 && (IsOp(t[i], ",") || IsOp(t[i], ")")))
            break;
        if (IsOp(t[i], "("))
            ++depth;
        if (IsOp(t[i], ")"))
            --depth;
        if (Is(t[i], "NOT")) {
            size_t j = i + 1;
            while (j < t.size() && t[j].type == Tok::Space)
                ++j;
            if (j < t.size() && Is(t[j], "NULL")) {
                notNull = true;
                rest += " NOT NULL";
                i = j + 1;
                continue;
            }
        }
        rest += t[i].type == Tok::String ? QuoteString(t[i].text) : t[i].text;
        ++i;
    }
    out += rest;
    const bool ownDefault = DaoUpper(rest).find("DEFAULT") != std::string::npos;
    if (!autoInc && !ownDefault && daoType == dbBoolean) {
        out += DaoColumnDefault(daoType);
    } else if (addColumn && notNull && !autoInc && !ownDefault) {
        // Existing rows need a value; the upgrade sets the real one next.
        out += (daoType == dbText || daoType == dbMemo) ? " DEFAULT ''" : " DEFAULT 0";
    }
    return i;
}

std::string Emit(const Token& t)
{
    switch (t.type) {
    case Tok::String:
        return QuoteString(t.text);
    default:
        return t.text;
    }
}

std::string Join(const std::vector<Token>& t, size_t from, size_t to)
{
    std::string s;
    for (size_t i = from; i < to && i < t.size(); ++i)
        s += Emit(t[i]);
    return s;
}

size_t SkipSpace(const std::vector<Token>& t, size_t i)
{
    while (i < t.size() && t[i].type == Tok::Space)
        ++i;
    return i;
}

// Whether the token at i starts an operand (a prefix NOT), rather than
// following one (x NOT IN, IS NOT, NOT NULL in a column definition).
bool IsPrefixPosition(const std::vector<Token>& t, size_t i)
{
    size_t p = i;
    while (p > 0 && t[p - 1].type == Tok::Space)
        --p;
    if (p == 0)
        return true;
    const Token& prev = t[p - 1];
    if (prev.type == Tok::Op) {
        static const char* const ops[] = {"(", ",", "=", "<>", "<", ">", "<=", ">=", "- NOT"};
        for (const char* op : ops) {
            if (prev.text == op)
                return true;
        }
        return false;
    }
    static const char* const words[] = {"WHERE",  "AND",      "OR",   "ON",   "HAVING",
                                        "SELECT", "DISTINCT", "WHEN", "THEN", "ELSE"};
    for (const char* word : words) {
        if (Is(prev, word))
            return true;
    }
    return false;
}

// Jet runs one statement: a ";" ends it, and only blanks and further ";"
// may follow.
void RefuseTextAfterEnd(const std::vector<Token>& t)
{
    for (size_t i = 0; i < t.size(); ++i) {
        if (!IsOp(t[i], ";"))
            continue;
        for (size_t j = i + 1; j < t.size(); ++j) {
            if (t[j].type != Tok::Space && !IsOp(t[j], ";")) {
                Refuse(3142, "Characters found after end of SQL statement.");
            }
        }
        return;
    }
}

// The size of a column type, "TEXT(n)": the definition refuses it itself.
bool IsFieldSize(const std::vector<Token>& t, size_t i)
{
    auto before = [&](size_t j) {
        while (j > 0 && t[j - 1].type == Tok::Space)
            --j;
        return j == 0 ? t.size() : j - 1;
    };
    const size_t open = before(i);
    const size_t type = open < t.size() && IsOp(t[open], "(") ? before(open) : t.size();
    return type < t.size() && t[type].type == Tok::Ident && JetTypeCode(DaoUpper(t[type].text)) != 0;
}

// Token rules that hold in every statement and expression.
std::vector<Token> RewriteTokens(std::vector<Token> t)
{
    for (size_t i = 0; i < t.size(); ++i) {
        Token& k = t[i];
        if (k.type == Tok::Date) {
            k = {Tok::Op, DateLiteral(k.text)};
        } else if (k.type == Tok::Number && k.text.find('.') != std::string::npos) {
            k.text = CurrencyLiteral(k.text);
        } else if (k.type == Tok::Number && !FitsInteger(k.text) && !IsFieldSize(t, i)) {
            // The engine would take it for a floating-point number, which no
            // column of the file holds (money least of all).
            Refuse(3075, "Syntax error in number in query expression '" + k.text + "'.");
        } else if (k.type == Tok::Op && k.text == "&") {
            k.text = "||";
        } else if (k.type == Tok::Ident) {
            const std::string u = DaoUpper(k.text);
            const size_t next = SkipSpace(t, i + 1);
            const bool call = next < t.size() && IsOp(t[next], "(");
            if (u == "MOD") {
                k.text = "%";
            } else if (u == "DISTINCTROW") {
                k.text = "DISTINCT";
            } else if (u == "TRUE") {
                // TRUE is stored as -1, as Jet does, not as 1: "ausgereiht DESC"
                // in the indexes and sort orders then lists active rows before
                // archived ones, and NOT flips a stored flag to 0 and back.
                // Reading takes any non-zero value as true.
                k.text = "-1";
            } else if (u == "NOT" && IsPrefixPosition(t, i) && !(next < t.size() && Is(t[next], "NULL"))) {
                // Jet's NOT turns 0 into -1 (TRUE) and back; the engine's gives
                // 1, which would store and sort apart from TRUE. The minus binds
                // to the whole NOT term, comparisons included.
                k = {Tok::Op, "- NOT"};
            } else if (u == "FALSE") {
                k.text = "0";
            } else if (u.size() > 5 && u.compare(0, 5, "PARAM") == 0 &&
                       u.find_first_not_of("0123456789", 5) == std::string::npos) {
                k.text = ":Param" + u.substr(5);
            } else if (call && (u == "LEFT" || u == "RIGHT")) {
                k.text = "JET" + u;
            } else if (u == "LIKE" && next < t.size() && t[next].type == Tok::String) {
                for (char& ch : t[next].text) {
                    if (ch == '*')
                        ch = '%';
                    else if (ch == '?')
                        ch = '_';
                }
            } else if (call && (u == "YEAR" || u == "MONTH" || u == "DAY")) {
                // YEAR(x) = '2024' compares numbers, as Jet does.
                int depth = 0;
                size_t j = next;
                for (; j < t.size(); ++j) {
                    if (IsOp(t[j], "("))
                        ++depth;
                    if (IsOp(t[j], ")") && --depth == 0)
                        break;
                }
                size_t op = SkipSpace(t, j + 1);
                if (op < t.size() && t[op].type == Tok::Op &&
                    (t[op].text == "=" || t[op].text == "<>" || t[op].text == "<" || t[op].text == ">" ||
                     t[op].text == "<=" || t[op].text == ">=")) {
                    size_t lit = SkipSpace(t, op + 1);
                    if (lit < t.size() && t[lit].type == Tok::String && !t[lit].text.empty() &&
                        t[lit].text.find_first_not_of("0123456789") == std::string::npos) {
                        t[lit].type = Tok::Number;
                    }
                }
            }
        }
    }
    return t;
}

// UPDATE over inner joins: UPDATE target SET ... FROM others WHERE ons AND where.
std::string RewriteJoinedUpdate(const std::vector<Token>& t, size_t setPos)
{
    struct Ref {
        std::string text;   // as written, with alias
        std::string name;   // table name (upper)
        std::string alias;  // alias (upper) or name
    };
    std::vector<Ref> refs;
    std::vector<std::string> conds;
    size_t i = SkipSpace(t, 1);
    bool expectTable = true;
    int groups = 0;
    while (i < setPos) {
        const Token& k = t[i];
        if (k.type == Tok::Space) {
            ++i;
            continue;
        }
        if (expectTable) {
            if (IsOp(k, "(")) {
                ++groups;
                ++i;
                continue;
            }
            Ref r;
            r.text = k.text;
            r.name = r.alias = DaoUpper(k.text);
            ++i;
            size_t j = SkipSpace(t, i);
            if (j < setPos && Is(t[j], "AS"))
                j = SkipSpace(t, j + 1);
            if (j < setPos && (t[j].type == Tok::Ident || t[j].type == Tok::Bracket) && !Is(t[j], "INNER") &&
                !Is(t[j], "ON") && !Is(t[j], "SET")) {
                r.text += " AS " + t[j].text;
                r.alias = DaoUpper(t[j].text);
                i = j + 1;
            }
            refs.push_back(r);
            expectTable = false;
            continue;
        }
        if (Is(k, "INNER")) {
            i = SkipSpace(t, i + 1);
            if (i < setPos && Is(t[i], "JOIN"))
                ++i;
            expectTable = true;
            continue;
        }
        if (IsOp(k, ")")) {
            --groups;
            ++i;
            continue;
        }
        if (Is(k, "ON")) {
            ++i;
            std::string cond;
            int depth = 0;
            while (i < setPos) {
                if (depth == 0 && (Is(t[i], "INNER") || IsOp(t[i], ")")))
                    break;
                if (IsOp(t[i], "("))
                    ++depth;
                if (IsOp(t[i], ")"))
                    --depth;
                cond += Emit(t[i]);
                ++i;
            }
            conds.push_back(cond);
            continue;
        }
        Refuse(3144, "Syntax error in UPDATE statement.");
    }
    if (refs.empty() || groups != 0)
        Refuse(3144, "Syntax error in UPDATE statement.");

    // SET list up to a top-level WHERE.
    size_t where = t.size();
    {
        int depth = 0;
        for (size_t j = setPos + 1; j < t.size(); ++j) {
            if (IsOp(t[j], "("))
                ++depth;
            if (IsOp(t[j], ")"))
                --depth;
            if (depth == 0 && Is(t[j], "WHERE")) {
                where = j;
                break;
            }
        }
    }
    // Assignments: the target is the table of the first assigned column.
    std::vector<std::string> assigns;
    std::string target;
    {
        size_t j = setPos + 1;
        int depth = 0;
        std::string cur;
        bool lhs = true;
        for (; j < where; ++j) {
            const Token& k = t[j];
            if (IsOp(k, "("))
                ++depth;
            if (IsOp(k, ")"))
                --depth;
            if (depth == 0 && IsOp(k, ",")) {
                assigns.push_back(cur);
                cur.clear();
                lhs = true;
                continue;
            }
            if (lhs && (k.type == Tok::Ident || k.type == Tok::Bracket)) {
                size_t dot = j + 1;
                if (dot + 1 < where && IsOp(t[dot], ".")) {
                    if (target.empty())
                        target = DaoUpper(k.text);
                    cur += t[dot + 1].text;  // the column without its table
                    j = dot + 1;
                    lhs = false;
                    continue;
                }
                lhs = false;
            }
            if (IsOp(k, "="))
                lhs = false;
            cur += Emit(k);
        }
        if (!cur.empty())
            assigns.push_back(cur);
    }
    size_t targetIndex = 0;
    for (size_t r = 0; r < refs.size(); ++r) {
        if (refs[r].alias == target || (target.empty() && r == 0)) {
            targetIndex = r;
            break;
        }
    }
    std::string out = "UPDATE " + refs[targetIndex].text + " SET ";
    for (size_t a = 0; a < assigns.size(); ++a)
        out += (a ? "," : "") + assigns[a];
    std::string from;
    for (size_t r = 0; r < refs.size(); ++r) {
        if (r == targetIndex)
            continue;
        from += (from.empty() ? "" : ", ") + refs[r].text;
    }
    if (!from.empty())
        out += " FROM " + from;
    std::string cond;
    for (const std::string& c : conds)
        cond += (cond.empty() ? "" : " AND ") + ("(" + c + ")");
    if (where < t.size()) {
        const std::string w = Join(t, where + 1, t.size());
        cond += (cond.empty() ? "" : " AND ") + ("(" + w + ")");
    }
    if (!cond.empty())
        out += " WHERE " + cond;
    return out;
}

CJetTranslation Translate(const std::string& jet)
{
    std::vector<Token> t = RewriteTokens(Tokenize(jet));
    RefuseTextAfterEnd(t);
    CJetTranslation result;
    const size_t first = SkipSpace(t, 0);
    if (first >= t.size())
        return result;
    const Token& head = t[first];
    // Files through other drivers ("IN '' [TEXT;...]") are not opened by SQL.
    for (size_t i = 0; i < t.size(); ++i) {
        if (!Is(t[i], "IN"))
            continue;
        const size_t file = SkipSpace(t, i + 1);
        const size_t driver = file < t.size() ? SkipSpace(t, file + 1) : t.size();
        if (file < t.size() && t[file].type == Tok::String && driver < t.size() && t[driver].type == Tok::Bracket) {
            Refuse(3170, "Could not find installable ISAM.");
        }
    }

    if (Is(head, "CREATE")) {
        size_t i = SkipSpace(t, first + 1);
        if (i < t.size() && Is(t[i], "TABLE")) {
            // CREATE TABLE name (col type ..., ...)
            size_t open = i + 1;
            while (open < t.size() && !IsOp(t[open], "("))
                ++open;
            std::string out = Join(t, first, open + 1);
            size_t j = open + 1;
            while (j < t.size()) {
                j = SkipSpace(t, j);
                if (j >= t.size())
                    break;
                if (IsOp(t[j], ")")) {
                    out += Join(t, j, t.size());
                    break;
                }
                if (Is(t[j], "CONSTRAINT") || Is(t[j], "PRIMARY")) {
                    int depth = 0;
                    size_t k = j;
                    for (; k < t.size(); ++k) {
                        if (IsOp(t[k], "("))
                            ++depth;
                        if (IsOp(t[k], ")") && depth-- == 0)
                            break;
                        if (depth == 0 && IsOp(t[k], ","))
                            break;
                    }
                    out += Join(t, j, k);
                    j = k;
                } else {
                    j = RewriteColumnDef(t, j, out, false);
                }
                if (j < t.size() && IsOp(t[j], ",")) {
                    out += ", ";
                    ++j;
                }
            }
            result.sql = out;
            return result;
        }
    }
    if (Is(head, "ALTER")) {
        // ALTER TABLE t ADD [COLUMN] c type ... | DROP [COLUMN] c
        size_t i = SkipSpace(t, first + 1);
        if (i < t.size() && Is(t[i], "TABLE")) {
            size_t name = SkipSpace(t, i + 1);
            if (!IsName(t, name))
                Refuse(3293, "Syntax error in ALTER TABLE statement.");
            size_t verb = SkipSpace(t, name + 1);
            if (verb < t.size() && (Is(t[verb], "ADD") || Is(t[verb], "DROP"))) {
                const bool add = Is(t[verb], "ADD");
                size_t col = SkipSpace(t, verb + 1);
                if (col < t.size() && Is(t[col], "COLUMN"))
                    col = SkipSpace(t, col + 1);
                if (!IsName(t, col))
                    Refuse(3293, "Syntax error in ALTER TABLE statement.");
                std::string out = "ALTER TABLE " + Emit(t[name]) + (add ? " ADD COLUMN " : " DROP COLUMN ");
                if (add) {
                    size_t end = RewriteColumnDef(t, col, out, true);
                    out += Join(t, end, t.size());
                } else {
                    out += Join(t, col, t.size());
                }
                result.sql = out;
                return result;
            }
        }
    }
    if (Is(head, "UPDATE")) {
        size_t setPos = t.size();
        bool joined = false;
        int depth = 0;
        for (size_t i = first + 1; i < t.size(); ++i) {
            if (IsOp(t[i], "("))
                ++depth;
            if (IsOp(t[i], ")"))
                --depth;
            if (Is(t[i], "JOIN"))
                joined = true;
            if (depth == 0 && Is(t[i], "SET")) {
                setPos = i;
                break;
            }
        }
        if (joined && setPos < t.size()) {
            std::vector<Token> rest(t.begin() + static_cast<long>(first), t.end());
            result.sql = RewriteJoinedUpdate(rest, setPos - first);
            return result;
        }
    }
    if (Is(head, "DELETE")) {
        // DELETE * FROM t / DELETE t.* FROM t
        size_t i = SkipSpace(t, first + 1);
        size_t from = i;
        while (from < t.size() && !Is(t[from], "FROM"))
            ++from;
        if (from < t.size() && from > i) {
            result.sql = "DELETE " + Join(t, from, t.size());
            return result;
        }
    }
    if (Is(head, "SELECT")) {
        // SELECT TOP n ... : the first n rows.
        size_t top = SkipSpace(t, first + 1);
        if (top < t.size() && Is(t[top], "DISTINCT"))
            top = SkipSpace(t, top + 1);
        const size_t count = top < t.size() && Is(t[top], "TOP") ? SkipSpace(t, top + 1) : t.size();
        if (count < t.size() && t[count].type == Tok::Number) {
            const std::string n = t[count].text;
            t.erase(t.begin() + static_cast<long>(top), t.begin() + static_cast<long>(count) + 1);
            while (!t.empty() && (t.back().type == Tok::Space || IsOp(t.back(), ";")))
                t.pop_back();
            t.push_back({Tok::Op, " LIMIT " + n});
        }
        // SELECT ... INTO target [IN 'file'] FROM ...
        int depth = 0;
        for (size_t i = first + 1; i < t.size(); ++i) {
            if (IsOp(t[i], "("))
                ++depth;
            if (IsOp(t[i], ")"))
                --depth;
            if (depth == 0 && Is(t[i], "FROM"))
                break;
            if (depth == 0 && Is(t[i], "INTO")) {
                size_t target = SkipSpace(t, i + 1);
                if (!IsName(t, target) || Is(t[target], "FROM") || Is(t[target], "IN")) {
                    Refuse(3141, "The SELECT statement includes a reserved word or an argument name that is "
                                 "misspelled or missing, or the punctuation is incorrect.");
                }
                size_t after = SkipSpace(t, target + 1);
                std::string qualifier;
                if (after < t.size() && Is(t[after], "IN")) {
                    size_t file = SkipSpace(t, after + 1);
                    if (file >= t.size() || t[file].type != Tok::String) {
                        Refuse(3131, "Syntax error in FROM clause.");
                    }
                    size_t next = SkipSpace(t, file + 1);
                    if (t[file].text.empty() || (next < t.size() && t[next].type == Tok::Bracket)) {
                        Refuse(3170, "Could not find installable ISAM.");
                    }
                    result.attachPath = t[file].text;
                    qualifier = "jetext.";
                    after = next;
                }
                {
                    // SELECT * INTO t FROM name, nothing else: a plain table copy.
                    const size_t star = SkipSpace(t, first + 1);
                    const size_t from = after;
                    const size_t src = SkipSpace(t, from + 1);
                    if (star < t.size() && IsOp(t[star], "*") && SkipSpace(t, star + 1) == i && from < t.size() &&
                        Is(t[from], "FROM") && src < t.size() &&
                        (t[src].type == Tok::Ident || t[src].type == Tok::Bracket) &&
                        SkipSpace(t, src + 1) >= t.size()) {
                        result.copyTarget = t[target].text;
                        result.copySource = t[src].text;
                    }
                }
                result.sql = "CREATE TABLE " + qualifier + Emit(t[target]) + " AS " + Join(t, first, i) + " " +
                             Join(t, after, t.size());
                result.createsTable = true;
                return result;
            }
        }
    }
    result.sql = Join(t, 0, t.size());
    return result;
}

// Tokens that touch can form what the engine reads as the start of a
// comment: "X - -1" written as "X--1" would drop the rest of the statement,
// its WHERE clause with it. A blank goes between them; quoted texts and
// names (quoted as the engine quotes them) stay as they are.
std::string SeparateCommentStarts(const std::string& sql)
{
    std::string out;
    out.reserve(sql.size() + 8);
    char quote = 0;
    for (char c : sql) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"' || c == '`') {
            quote = c;
        } else if (c == '[') {
            quote = ']';
        } else if (!out.empty() && ((out.back() == '-' && c == '-') || (out.back() == '/' && c == '*'))) {
            out += ' ';
        }
        out += c;
    }
    return out;
}

}  // namespace

CJetTranslation TranslateJetStatement(const std::string& jet)
{
    try {
        CJetTranslation result = Translate(jet);
        result.sql = SeparateCommentStarts(result.sql);
        return result;
    } catch (const JetFault& fault) {
        throw CDaoException(fault.code, DaoWithStatement(fault.text, jet));
    }
}

std::string TranslateJetSql(const std::string& jet)
{
    return TranslateJetStatement(jet).sql;
}

std::vector<std::string> JetIdentifiers(const std::string& jet)
{
    std::vector<std::string> names;
    for (const Token& k : Tokenize(jet)) {
        if (k.type == Tok::Ident) {
            names.push_back(k.text);
        } else if (k.type == Tok::Bracket && k.text.size() >= 2) {
            names.push_back(k.text.substr(1, k.text.size() - 2));
        }
    }
    return names;
}

bool JetSelectsFromOneSource(const std::string& jet, std::string& source)
{
    // Words that make a statement more than a selection of rows of one
    // source: joins, groups, distinct rows, limits, compounds, and the
    // aggregate functions.
    static const char* const kNotPlain[] = {"JOIN",      "GROUP", "HAVING", "DISTINCT", "DISTINCTROW", "TOP",  "UNION",
                                            "TRANSFORM", "PIVOT", "SUM",    "COUNT",    "MIN",         "MAX",  "AVG",
                                            "FIRST",     "LAST",  "STDEV",  "STDEVP",   "VAR",         "VARP", "INTO"};
    std::vector<Token> tokens;
    for (Token& k : Tokenize(jet)) {
        if (k.type != Tok::Space)
            tokens.push_back(std::move(k));
    }
    auto word = [&](size_t i) { return tokens[i].type == Tok::Ident ? DaoUpper(tokens[i].text) : std::string(); };
    if (tokens.empty() || word(0) != "SELECT")
        return false;
    size_t from = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string w = word(i);
        if (std::find(std::begin(kNotPlain), std::end(kNotPlain), w) != std::end(kNotPlain))
            return false;
        if (i > 0 && w == "SELECT")
            return false;  // a subquery
        if (w == "FROM" && from == 0)
            from = i;
    }
    if (from == 0 || from + 1 >= tokens.size())
        return false;
    const Token& name = tokens[from + 1];
    if (name.type != Tok::Ident && name.type != Tok::Bracket)
        return false;
    size_t next = from + 2;
    if (next + 1 < tokens.size() && word(next) == "AS")
        next += 2;
    // The source is the whole FROM clause: nothing but a condition or an
    // order may follow it.
    if (next < tokens.size() && word(next) != "WHERE" && word(next) != "ORDER")
        return false;
    source = name.type == Tok::Bracket ? name.text.substr(1, name.text.size() - 2) : name.text;
    return true;
}

// Integer kinds are stored as INTEGER and dates as TEXT; the Jet type name
// leads the declared type so that the field type can be read back.
std::string DaoDeclType(short nType, long lSize, bool autoIncrement)
{
    if (autoIncrement)
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    switch (nType) {
    case dbBoolean:
        return "BIT INTEGER";
    case dbByte:
        return "BYTE INTEGER";
    case dbInteger:
        return "SHORT INTEGER";
    case dbLong:
        return "LONG INTEGER";
    case dbCurrency:
        return "MONEY INTEGER";
    case dbSingle:
        return "SINGLE REAL";
    case dbDouble:
        return "DOUBLE REAL";
    case dbDate:
        return "DATETIME TEXT";
    case dbText:
        return "TEXT(" + std::to_string(lSize > 0 ? lSize : 255) + ") COLLATE DE";
    case dbMemo:
        return "LONGTEXT COLLATE DE";
    case dbBinary:
    case dbLongBinary:
        return "BLOB";
    default:
        return "LONG INTEGER";
    }
}

// Jet stores FALSE in a Yes/No column that an INSERT leaves out, and in the
// existing rows when such a column is added; seed statements rely on it.
std::string DaoColumnDefault(short nType)
{
    return nType == dbBoolean ? " DEFAULT 0" : std::string();
}

short DaoFieldType(const std::string& declType, long* pSize)
{
    std::string u = DaoUpper(declType);
    if (pSize)
        *pSize = 0;
    if (u == "INTEGER")
        return dbLong;
    // The first word names the Jet type ("LONG INTEGER", "DATETIME TEXT").
    if (size_t sp = u.find(' '); sp != std::string::npos && u.find('(') == std::string::npos)
        u.resize(sp);
    if (size_t p = u.find('('); p != std::string::npos) {
        if (pSize)
            *pSize = std::atol(u.c_str() + p + 1);
        u.resize(p);
    }
    while (!u.empty() && u.back() == ' ')
        u.pop_back();
    if (u == "LONGTEXT")
        return dbMemo;
    if (u == "DATETIME")
        return dbDate;
    if (u == "BLOB")
        return dbLongBinary;
    short t = JetTypeCode(u);
    return t ? t : static_cast<short>(dbText);
}
