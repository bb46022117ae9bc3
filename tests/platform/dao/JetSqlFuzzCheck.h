// What must hold for any text given to the Jet SQL translation, checked by
// the corpus test and by the on-demand fuzzer alike:
// - it is translated, or refused with a Jet error of the 3000 range whose
//   text shows where the statement starts; nothing else is thrown;
// - a translation the engine accepts ends outside any comment: text put
//   after it is still read as part of the statement (a "--" or "/*" would
//   swallow it, and with it a WHERE clause).
#pragma once

#include "platform/dao/DaoDefs.h"
#include "platform/dao/DaoEngine.h"
#include "platform/dao/JetSql.h"

#include <sqlite3.h>

#include <cstring>
#include <string>

// An engine connection without a file: statements are only compiled, the
// names they use need not exist.
class CJetFuzzProbe {
public:
    CJetFuzzProbe() { sqlite3_open(":memory:", &m_db); }
    ~CJetFuzzProbe() { sqlite3_close(m_db); }
    CJetFuzzProbe(const CJetFuzzProbe&) = delete;
    CJetFuzzProbe& operator=(const CJetFuzzProbe&) = delete;

    // Empty when everything holds, otherwise what went wrong.
    std::string Problem(const std::string& jet) const
    {
        CJetTranslation t;
        try {
            t = TranslateJetStatement(jet);
        } catch (const CDaoException& e) {
            const long error = e.GetJetError();
            if (error < 3000 || error > 3999)
                return "Jet error " + std::to_string(error) + " for: " + jet;
            if (std::string(e.what()).find(DaoStatementStart(jet)) == std::string::npos)
                return std::string("error text without the statement: ") + e.what();
            return {};
        }
        if (CompilesSwallowingATail(t.sql))
            return "a comment swallows what follows: " + t.sql;
        return {};
    }

private:
    // The statement compiles as far as its syntax goes (names may be
    // unknown), and so does the statement with a syntax error put after it.
    bool CompilesSwallowingATail(const std::string& sql) const
    {
        if (SyntaxError(sql, nullptr))
            return false;
        bool tailLeft = false;
        return !SyntaxError(sql + " )) (( ", &tailLeft) && !tailLeft;
    }

    bool SyntaxError(const std::string& sql, bool* tailLeft) const
    {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, &tail);
        sqlite3_finalize(stmt);
        if (tailLeft && tail)
            *tailLeft = std::strspn(tail, " ;") != std::strlen(tail);
        if (rc == SQLITE_OK)
            return false;
        const std::string msg = sqlite3_errmsg(m_db);
        return msg.find("syntax error") != std::string::npos || msg.find("incomplete input") != std::string::npos ||
               msg.find("unrecognized token") != std::string::npos;
    }

    sqlite3* m_db = nullptr;
};
