// Jet SQL into the engine's SQL. The program writes Jet SQL everywhere (the
// statements of the schema upgrade, run-time statements, saved queries,
// filters); this is the one place that turns it into what the engine runs.
//
// Cases (see the table in the tests):
// - #m/d/yyyy#, #yyyy-mm-dd#, #yyyy-mm-dd hh:mm:ss#, #hh:mm# date literals
//   become ISO text literals;
// - numbers with a decimal point are currency literals and become the integer
//   count of ten-thousandths (the storage of money);
// - "&" concatenates; TRUE/FALSE are -1/0; "text" string literals are quoted
//   with single quotes; YEAR/MONTH/DAY compared with a quoted number compare
//   numerically;
// - Param0, Param1, ... become bound parameters :Param0, ...;
// - CREATE TABLE / ALTER TABLE column types (COUNTER, LONG, INT, BYTE, BIT,
//   MONEY, DATE, TEXT(n), MEMO) become the stored types; ADD without COLUMN
//   is accepted; an added NOT NULL column gets the type's zero as default;
// - UPDATE over INNER JOINs becomes UPDATE ... FROM;
// - SELECT ... INTO t FROM ... creates t from the result; with IN '<file>'
//   the file is attached through a bound parameter (see attachPath).
//
// A statement the translation cannot read is refused, never guessed at:
// numbers that are none ("1..5", "1.2.3"), currency beyond the 64-bit
// range, dates that name no day, texts and bracketed names without their
// end, a NUL, text after the ending ";", and statement forms with a part
// missing (ALTER TABLE t ADD, SELECT * INTO). The refusal is the Jet error
// of the 3000 range with the start of the statement appended. The result
// never holds the start of a comment ("--", "/*") outside quotes.
#pragma once

#include <string>
#include <vector>

struct CJetTranslation {
    std::string sql;         // the engine's statement
    std::string attachPath;  // non-empty: attach this file as "jetext" first
    bool createsTable = false;
    // SELECT * INTO t [IN 'file'] FROM source with a bare source name: the
    // table copy that keeps the source's column types.
    std::string copyTarget;
    std::string copySource;
};

// Both throw CDaoException when the statement is refused (see above).
CJetTranslation TranslateJetStatement(const std::string& jet);
std::string TranslateJetSql(const std::string& jet);

// The identifiers of a statement that are names of saved queries, in order
// of first use (used to expand saved queries into a WITH clause).
std::vector<std::string> JetIdentifiers(const std::string& jet);

// Whether a SELECT only picks rows and columns of one source (a table or a
// saved query, named in source): no join, subquery, group, aggregate,
// distinct rows, TOP or UNION.
bool JetSelectsFromOneSource(const std::string& jet, std::string& source);
