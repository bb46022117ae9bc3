#include "platform/locale/Collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>

namespace {

// The German collation, opened on a thread's first use and closed with the
// thread: a collator compares on one thread at a time, and every sort of
// the database compares through it, so no thread waits for another's;
// null when ICU cannot open even its root collation.
UCollator* OpenGermanCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("de_AT", &status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        c = ucol_open("", &status);
    }
    if (U_FAILURE(status))
        return nullptr;
    ucol_setStrength(c, UCOL_SECONDARY);
    return c;
}

struct CThreadCollator {
    UCollator* pCollator = OpenGermanCollator();
    ~CThreadCollator()
    {
        if (pCollator)
            ucol_close(pCollator);
    }
};

UCollator* GermanCollator()
{
    thread_local const CThreadCollator collator;
    return collator.pCollator;
}

int CompareBytes(std::string_view a, std::string_view b)
{
    const int m = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return m ? m : (a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0);
}

}  // namespace

int CompareGermanText(std::string_view a, std::string_view b)
{
    // The same bytes are the same text: a sort meets them on every key its
    // rows share.
    if (a == b)
        return 0;
    UCollator* coll = GermanCollator();
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = coll ? ucol_strcollUTF8(coll, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                       static_cast<int32_t>(b.size()), &status)
                                    : UCOL_EQUAL;
    if (!coll || U_FAILURE(status))
        return CompareBytes(a, b);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

std::string GermanSortKey(std::string_view text)
{
    std::u16string wide(text.size() + 1, u'\0');
    int32_t nWide = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(wide.data(), static_cast<int32_t>(wide.size()), &nWide, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    UCollator* coll = GermanCollator();
    if (!coll || U_FAILURE(status))
        return std::string(text);
    std::string key(2 * static_cast<size_t>(nWide) + 16, '\0');
    int32_t n = ucol_getSortKey(coll, wide.data(), nWide, reinterpret_cast<uint8_t*>(key.data()),
                                static_cast<int32_t>(key.size()));
    if (n > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(n));
        n = ucol_getSortKey(coll, wide.data(), nWide, reinterpret_cast<uint8_t*>(key.data()), n);
    }
    // The key ends in a zero byte that is not part of the order.
    key.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
    return key;
}
