// The German collation and the Jet functions, registered on every connection.
#include "platform/dao/DaoEngine.h"
#include "platform/locale/Collation.h"

#include <unicode/ucasemap.h>

#include <cstdio>
#include <ctime>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The program's German text order (platform/locale) as the collation "DE".
int CompareGerman(void*, int n1, const void* s1, int n2, const void* s2)
{
    // SQLite passes lengths because the texts need not end in a NUL, so both views are built from
    // n1 and n2.
    return CompareGermanText(std::string_view(static_cast<const char*>(s1), static_cast<size_t>(n1)),
                             std::string_view(static_cast<const char*>(s2), static_cast<size_t>(n2)));
}

// Dates are ISO text "YYYY-MM-DD[ HH:MM:SS]".
bool ParseDate(sqlite3_value* v, int& y, int& m, int& d)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return false;
    const char* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
    if (!s)
        return false;
    // The scan stops after the day, so a time behind it is ignored. On "5.3.2024" it stores 5 in y
    // and fails at the dot; the second scan then overwrites all three values.
    if (std::sscanf(s, "%d-%d-%d", &y, &m, &d) == 3)
        return true;
    if (std::sscanf(s, "%d.%d.%d", &d, &m, &y) == 3)
        return true;
    return false;
}

int DaysInMonth(int y, int m)
{
    // m must be 1 to 12, since it indexes the table directly.
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0))
        return 29;
    return days[m - 1];
}

// Days since 0000-03-01 style civil count, for day arithmetic.
long long DaysFromCivil(int y, int m, int d)
{
    // Years start in March here, so January and February belong to the year before and a leap day
    // comes last. 2024-02-29 becomes year 2023, day 365 counted from 0, and 2024-03-01 is day 0 of
    // 2024.
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years, which keeps yoe
    // within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Gives the days before the month, counted from March: April is month 1 and yields 155 / 5 =
    // 31, May is month 2 and yields 308 / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe);
}

void CivilFromDays(long long z, int& y, int& m, int& d)
{
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days so that dividing by 365 gives the year within the 400-year era. For
    // doe 8765 (2024-02-29) it is 8759 / 365 = 23; one day later it is 8760 / 365 = 24.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the year before, so they get their calendar year back
    // here.
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

void ResultDate(sqlite3_context* ctx, int y, int m, int d)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because buf ends with this
    // call.
    sqlite3_result_text(ctx, buf, -1, SQLITE_TRANSIENT);
}

// DATESERIAL(year, month, day): months and days out of range carry over,
// as Jet does (month 13 is January of the next year, day 0 the last day of
// the month before).
void FnDateSerial(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    for (int i = 0; i < 3; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    long long y = sqlite3_value_int64(argv[0]);
    long long m = sqlite3_value_int64(argv[1]);
    const long long d = sqlite3_value_int64(argv[2]);
    // Year and month become one month count, and the day is added to the first of that month.
    // DATESERIAL(2023, 14, 0) gives 24289 months, which is February 2024; one day before its first
    // is 2024-01-31.
    long long months = y * 12 + (m - 1);
    // Rounds down for negative counts too, so that m always ends up within 1 to 12.
    y = months >= 0 ? months / 12 : (months - 11) / 12;
    m = months - y * 12 + 1;
    const long long z = DaysFromCivil(static_cast<int>(y), static_cast<int>(m), 1) + (d - 1);
    int yy, mm, dd;
    CivilFromDays(z, yy, mm, dd);
    ResultDate(ctx, yy, mm, dd);
}

void FnDatePart(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    int y, m, d;
    if (!ParseDate(argv[0], y, m, d)) {
        sqlite3_result_null(ctx);
        return;
    }
    // One function serves YEAR, MONTH and DAY; the data number of the kFunctions row arrives as
    // the user data pointer and picks the part.
    const int part = static_cast<int>(reinterpret_cast<intptr_t>(sqlite3_user_data(ctx)));
    sqlite3_result_int(ctx, part == 0 ? y : part == 1 ? m : d);
}

void FnTimePart(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const char* s = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    int h = 0, mi = 0, se = 0;
    if (!s) {
        sqlite3_result_null(ctx);
        return;
    }
    // The time follows the first space. A date without one gives 0 for each part, and "2024-03-05
    // 14:30" leaves the seconds at 0.
    const char* sp = std::strchr(s, ' ');
    if (sp)
        std::sscanf(sp + 1, "%d:%d:%d", &h, &mi, &se);
    const int part = static_cast<int>(reinterpret_cast<intptr_t>(sqlite3_user_data(ctx)));
    sqlite3_result_int(ctx, part == 0 ? h : part == 1 ? mi : se);
}

bool Truthy(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return sqlite3_value_int64(v) != 0;
    case SQLITE_FLOAT:
        return sqlite3_value_double(v) != 0.0;
    default:
        // Text counts by the integer it starts with, so "abc" converts to 0 and is false.
        return sqlite3_value_int64(v) != 0;
    }
}

void FnIif(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite has evaluated both branches before the call, so the condition only picks a result. A
    // NULL condition picks the third argument.
    sqlite3_result_value(ctx, Truthy(argv[0]) ? argv[1] : argv[2]);
}

void FnNz(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        sqlite3_result_value(ctx, argv[0]);
    } else if (argc > 1) {
        sqlite3_result_value(ctx, argv[1]);
    } else {
        // With no substitute given, NULL becomes the integer 0, not an empty text.
        sqlite3_result_int(ctx, 0);
    }
}

// Character positions count UTF-8 characters.
size_t CharOffset(const std::string& s, long long chars)
{
    // Returns the byte offset behind the first chars characters. A count of zero or less gives 0
    // and one past the end gives s.size(), so the result is always a valid position for substr.
    size_t i = 0;
    while (i < s.size() && chars > 0) {
        ++i;
        // Bytes of the form 10xxxxxx continue a character, so a two-byte "ä" is stepped over as
        // one.
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        --chars;
    }
    return i;
}

long long CharCount(const std::string& s)
{
    // Counts the bytes that start a character: "Bär" has 4 bytes but gives 3.
    long long n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string Text(sqlite3_value* v)
{
    const unsigned char* s = sqlite3_value_text(v);
    // A NULL value becomes an empty text, so callers that must return NULL test the type first.
    return s ? reinterpret_cast<const char*>(s) : "";
}

void FnLeft(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string s = Text(argv[0]);
    const std::string r = s.substr(0, CharOffset(s, sqlite3_value_int64(argv[1])));
    sqlite3_result_text(ctx, r.c_str(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

void FnRight(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string s = Text(argv[0]);
    const long long n = sqlite3_value_int64(argv[1]);
    const long long len = CharCount(s);
    // Skips the leading characters: for "Grün" and 2, len - n is 2 and "ün" remains. A negative n
    // skips past the end and gives an empty text.
    const std::string r = n >= len ? s : s.substr(CharOffset(s, len - n));
    sqlite3_result_text(ctx, r.c_str(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

void FnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string s = Text(argv[0]);
    const long long start = sqlite3_value_int64(argv[1]);
    // Positions start at 1, and a start below 1 is taken as 1. MID('Käse', 2, 2) cuts at byte 1 to
    // "äse", then keeps two characters, three bytes, as "äs".
    const size_t from = CharOffset(s, start > 0 ? start - 1 : 0);
    std::string r = s.substr(from);
    if (argc > 2)
        r = r.substr(0, CharOffset(r, sqlite3_value_int64(argv[2])));
    sqlite3_result_text(ctx, r.c_str(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

void FnLen(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, CharCount(Text(argv[0])));
}

void FnClng(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
}

void FnCstr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string s = Text(argv[0]);
    sqlite3_result_text(ctx, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// DATEADD(interval, number, date) and DATEDIFF(interval, date1, date2) for
// the intervals "yyyy", "m" and "d".
void FnDateAdd(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    int y, m, d;
    if (!ParseDate(argv[2], y, m, d))
        return sqlite3_result_null(ctx);
    const std::string iv = Text(argv[0]);
    const long long n = sqlite3_value_int64(argv[1]);
    if (iv == "d") {
        // DaysFromCivil takes its arguments by value and finishes before CivilFromDays writes, so
        // the same variables can serve as input and output.
        CivilFromDays(DaysFromCivil(y, m, d) + n, y, m, d);
    } else {
        // Years are added as twelve months each, so both intervals share the day limit below. One
        // month after 2024-01-31 is count 24289, February 2024, and day 31 is cut to 29.
        long long months = y * 12LL + (m - 1) + (iv == "yyyy" ? n * 12 : n);
        y = static_cast<int>(months / 12);
        m = static_cast<int>(months % 12) + 1;
        d = std::min(d, DaysInMonth(y, m));
    }
    ResultDate(ctx, y, m, d);
}

void FnDateDiff(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    int y1, m1, d1, y2, m2, d2;
    if (!ParseDate(argv[1], y1, m1, d1) || !ParseDate(argv[2], y2, m2, d2))
        return sqlite3_result_null(ctx);
    const std::string iv = Text(argv[0]);
    long long r;
    // Years and months count calendar boundaries crossed, not full periods: from 2023-12-31 to
    // 2024-01-01 is 1 for "yyyy", "m" and "d" alike. The result is negative when the second date
    // is earlier.
    if (iv == "yyyy")
        r = y2 - y1;
    else if (iv == "m")
        r = (y2 - y1) * 12LL + (m2 - m1);
    else
        r = DaysFromCivil(y2, m2, d2) - DaysFromCivil(y1, m1, d1);
    sqlite3_result_int64(ctx, r);
}

void FnCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string s = Text(argv[0]);
    UErrorCode status = U_ZERO_ERROR;
    UCaseMap* map = ucasemap_open("de", 0, &status);
    // Changing case can lengthen a text, so the buffer is larger than the input and n gives the
    // final length. The extra 4 bytes keep it non-empty for an empty text.
    std::string out(s.size() * 3 + 4, '\0');
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    int32_t n = upper ? ucasemap_utf8ToUpper(map, out.data(), static_cast<int32_t>(out.size()), s.data(),
                                             static_cast<int32_t>(s.size()), &status)
                      : ucasemap_utf8ToLower(map, out.data(), static_cast<int32_t>(out.size()), s.data(),
                                             static_cast<int32_t>(s.size()), &status);
    ucasemap_close(map);
    // ICU calls do nothing once status holds a failure, so this one test covers both opening and
    // mapping. On failure the text is returned unchanged and n is not used.
    if (U_FAILURE(status))
        out = s;
    else
        out.resize(static_cast<size_t>(n));
    sqlite3_result_text(ctx, out.c_str(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

// NOW() and DATE(): the local clock, as Jet reads it.
void FnNow(sqlite3_context* ctx, int, sqlite3_value**)
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    // The user data is 1 for NOW, which includes the time, and 0 for DATE.
    if (sqlite3_user_data(ctx))
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    else
        std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    sqlite3_result_text(ctx, buf, -1, SQLITE_TRANSIENT);
}

// One row is one name with one argument count, so NZ and MID each have two rows. data lets several
// names share a function.
struct FnRow {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    intptr_t data;
};

// The Jet functions the program's SQL uses.
constexpr FnRow kFunctions[] = {
    {"DATESERIAL", 3, FnDateSerial, 0},
    {"YEAR", 1, FnDatePart, 0},
    {"MONTH", 1, FnDatePart, 1},
    {"DAY", 1, FnDatePart, 2},
    {"HOUR", 1, FnTimePart, 0},
    {"MINUTE", 1, FnTimePart, 1},
    {"SECOND", 1, FnTimePart, 2},
    {"IIF", 3, FnIif, 0},
    {"NZ", 1, FnNz, 0},
    {"NZ", 2, FnNz, 0},
    {"JETLEFT", 2, FnLeft, 0},
    {"JETRIGHT", 2, FnRight, 0},
    {"MID", 2, FnMid, 0},
    {"MID", 3, FnMid, 0},
    {"LEN", 1, FnLen, 0},
    {"CLNG", 1, FnClng, 0},
    {"CINT", 1, FnClng, 0},
    {"INT", 1, FnClng, 0},
    {"CSTR", 1, FnCstr, 0},
    {"DATEADD", 3, FnDateAdd, 0},
    {"DATEDIFF", 3, FnDateDiff, 0},
    {"NOW", 0, FnNow, 1},
    {"DATE", 0, FnNow, 0},
};

}  // namespace

void DaoRegisterFunctions(sqlite3* db)
{
    sqlite3_create_collation(db, "DE", SQLITE_UTF8, nullptr, CompareGerman);
    for (const FnRow& f : kFunctions) {
        // NOW and DATE, the functions without arguments, read the clock and must not be marked
        // deterministic, or SQLite could reuse a result. The exact count also matters for DATE:
        // only the call without arguments is replaced, and SQLite's own DATE still handles the
        // others.
        sqlite3_create_function(db, f.name, f.args, SQLITE_UTF8 | (f.args > 0 ? SQLITE_DETERMINISTIC : 0),
                                reinterpret_cast<void*>(f.data), f.fn, nullptr, nullptr);
    }
    // UCASE/LCASE change the case of every letter, umlauts included.
    sqlite3_create_function(db, "UCASE", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, reinterpret_cast<void*>(1), FnCase,
                            nullptr, nullptr);
    // The 0 becomes a null pointer, which FnCase reads as lower case.
    sqlite3_create_function(db, "LCASE", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, reinterpret_cast<void*>(0), FnCase,
                            nullptr, nullptr);
}
