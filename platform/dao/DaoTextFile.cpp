/*
 * Moves rows between database tables and fixed-width text files, converting between CP850 in the
 * file and UTF-8 in the database. Widths count CP850 bytes, so import cuts the line before
 * converting and export converts before cutting or padding. Import inserts line by line through
 * one prepared statement; export builds the whole text in memory and then writes it in one go.
 */
#include "platform/dao/DaoTextFile.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoEngine.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/os/AtomicWriter.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>

namespace {

// Returns the text unchanged if iconv does not know the pair of code pages.
std::string Convert(const std::string& text, const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return text;
    // Four bytes for each input byte are ample: one CP850 character takes at most three bytes in
    // UTF-8.
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        // On failure iconv has already moved the pointers and counts past what it converted, so
        // the loop resumes there; skipping a byte guarantees progress.
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1)) {
            // A character the code page lacks becomes "?".
            ++in;
            --inLeft;
            if (outLeft > 0) {
                *dst++ = '?';
                --outLeft;
            }
        }
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

long DaoImportFixedWidth(CDaoDatabase& db, const std::string& table, const std::string& path,
                         const std::vector<CDaoTextColumn>& columns)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CDaoException(3024, "Could not find file '" + path + "'.");
    std::string create = "CREATE TABLE " + DaoQuoteIdent(table) + " (";
    std::string insert = "INSERT INTO " + DaoQuoteIdent(table) + " VALUES (";
    for (size_t i = 0; i < columns.size(); ++i) {
        create += (i ? ", " : "") + DaoQuoteIdent(columns[i].name) + " " +
                  DaoDeclType(dbText, static_cast<long>(columns[i].width), false);
        // Parameters are numbered from 1 to match Bind(i + 1) below; two columns give "VALUES (?1,
        // ?2)".
        insert += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    CDaoEngine& engine = db.Engine();
    engine.Exec(create + ")");
    engine.SchemaChanged();
    CDaoStatement st = engine.Prepare(insert + ")");
    long rows = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Empty lines are neither stored nor counted, but a line of blanks becomes a row of NULLs.
        if (line.empty())
            continue;
        size_t pos = 0;
        st.Reset();
        for (size_t i = 0; i < columns.size(); ++i) {
            // Short lines are allowed. With widths 5, 20 and 4, "00042Huber" gives "00042" and
            // "Huber"; the third column starts at 25, past the end, and becomes NULL.
            const std::string raw = pos < line.size() ? line.substr(pos, columns[i].width) : std::string();
            pos += columns[i].width;
            const std::string value = Trim(Convert(raw, "UTF-8", "CP850"));
            st.Bind(static_cast<int>(i + 1), value.empty() ? CDaoValue() : CDaoValue(value));
        }
        st.Step();
        ++rows;
    }
    return rows;
}

long DaoExportFixedWidth(CDaoDatabase& db, const std::string& path, const std::string& source,
                         const std::vector<CDaoTextColumn>& columns)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, source);
    std::string text;
    long rows = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        for (size_t i = 0; i < columns.size(); ++i) {
            std::string value = Convert(rs.GetFieldValue(columns[i].name).AsText(), "CP850", "UTF-8");
            value.resize(columns[i].width, ' ');  // widths count the bytes of the file
            text += value;
        }
        text += "\r\n";
        ++rows;
    }
    // The rows are personal data: the file is readable for its owner only,
    // also where it replaces one that others could read, and it replaces
    // the previous file only once complete (platform/os/AtomicWriter.h).
    COsAtomicWriter file;
    if (!file.Create(path, "export"))
        throw DaoCannotOpen(path, errno);
    // Commit is reached only if Write succeeded, so an incomplete text never replaces the previous
    // file.
    if (!file.Write(text) || !file.Commit())
        throw CDaoException(3043, "Disk or network error.");
    return rows;
}
