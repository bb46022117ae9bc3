// CMainView: the employees' payments of the payroll month. The printed
// transfer lists, the payment slips, the data carrier's cover sheet and the
// transfer files (PAYMUL domestic and abroad, pain.001) read the transfers
// of their query, one row per payroll record with a positive net pay, keyed
// by the ordering account; this provider answers their computed fields: the
// remittance text of the month, the payee's name and addresses, the
// ordering and the payee's account in the form of the output, the counts,
// the customer references and the slip's amount line. Every other name goes
// to the payment file's frame with the prefix "Dienstnehmer".
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// The cover sheet counts the transfers of each ordering account; it sums
// no amounts.
constexpr WORD kBegleitzettel = 65520;
// The file abroad names the payee's bank by its BIC itself.
constexpr WORD kAuslandExport = 65331;

// What a field of the table needs: the view, the request and the month.
struct CDNField {
    CMainView& view;
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    CDateTime month;
};

// The month's and the year's digits, at least `width` of them, written at
// `out`: the texts of the payroll month are asked for every transfer, so
// they are made without a format string. Returns the end.
char* ZeroPadded(char* out, unsigned value, size_t width)
{
    char digits[16];
    const size_t n = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    for (size_t i = n; i < width; ++i)
        *out++ = '0';
    return std::copy(digits, digits + n, out);
}

char* MonthDigits(char* out, const CDNField& f)
{
    return ZeroPadded(out, static_cast<unsigned>(f.month.m_nMonth), 2);
}

char* YearDigits(char* out, const CDNField& f)
{
    return ZeroPadded(out, static_cast<unsigned>(f.month.m_nYear), 4);
}

// "Lohn/Gehalt MM/YYYY"
std::string RemittanceText(const CDNField& f)
{
    constexpr std::string_view kLead = "Lohn/Gehalt ";
    char text[48];
    char* end = std::copy(kLead.begin(), kLead.end(), text);
    end = MonthDigits(end, f);
    *end++ = '/';
    end = YearDigits(end, f);
    return std::string(text, end);
}

// "YYYYMM"
std::string YearMonth(const CDNField& f)
{
    char text[32];
    char* end = MonthDigits(YearDigits(text, f), f);
    return std::string(text, end);
}

std::string Column(const CDNField& f, const char* pszName)
{
    return ReadText(f.pData, pszName);
}

std::string Beguenstigter(const CDNField& f)
{
    const std::string nachname = Column(f, "Nachname");
    const std::string vorname = Column(f, "Vorname");
    std::string name = nachname;
    if (!nachname.empty() && !vorname.empty())
        name += " ";
    name += vorname;
    for (const char* pszTitle : {"TitelVorne", "TitelHinten"}) {
        const std::string title = Column(f, pszTitle);
        if (!title.empty())
            name += ", " + title;
    }
    return name;
}

// "A-<postcode> <place>, <street>" with the parts that are there.
std::string FirmaAdresse(const CDNField& f)
{
    std::string text = Column(f, "FirmaPLZ");
    if (!text.empty())
        text = "A-" + text + " ";
    text += Column(f, "FirmaOrt");
    if (!text.empty())
        text += ", ";
    return text + Column(f, "FirmaStrasse");
}

std::string EmpfaengerAdresse(const CDNField& f)
{
    std::string text = Column(f, "DienstnehmerPLZ");
    if (!text.empty())
        text += " ";
    text += Column(f, "DienstnehmerOrt");
    if (!text.empty())
        text += ", ";
    return text + FormatStreetLine(Column(f, "DienstnehmerStrasse"), Column(f, "DienstnehmerHausnummer"),
                                   Column(f, "DienstnehmerStockTuer"));
}

BOOL TextMainViewDNUeberweisung(const CDNField& f, std::string text)
{
    return AnswerText(f.pRequest, std::move(text));
}

using DNFieldFunction = BOOL (*)(const CDNField&);

struct CDNFieldRow {
    const char* pszName;
    DNFieldFunction pfn;
};

// clang-format off
const CDNFieldRow kDNFields[] = {
    {"Text1",          [](const CDNField& f) { return TextMainViewDNUeberweisung(f, RemittanceText(f)); }},
    {"DelimiterText1", [](const CDNField& f) { return TextMainViewDNUeberweisung(f, ""); }},
    {"Text2",          [](const CDNField& f) { return TextMainViewDNUeberweisung(f, ""); }},
    {"DelimiterText2", [](const CDNField& f) { return TextMainViewDNUeberweisung(f, ""); }},
    {"Text3",          [](const CDNField& f) { return TextMainViewDNUeberweisung(f, ""); }},
    {"DelimiterText3", [](const CDNField& f) { return TextMainViewDNUeberweisung(f, ""); }},
    {"Text4",          [](const CDNField& f) { return TextMainViewDNUeberweisung(f, ""); }},
    {"DelimiterText4", [](const CDNField& f) { return TextMainViewDNUeberweisung(f, ""); }},
    {"Text5",          [](const CDNField& f) { return TextMainViewDNUeberweisung(f, ""); }},
    {"Beguenstigter",  [](const CDNField& f) { return TextMainViewDNUeberweisung(f, Beguenstigter(f)); }},
    {"FirmaAdresse",   [](const CDNField& f) { return TextMainViewDNUeberweisung(f, FirmaAdresse(f)); }},
    {"EmpfaengerAdresse", [](const CDNField& f) { return TextMainViewDNUeberweisung(f, EmpfaengerAdresse(f)); }},
    {"SEPABIC",        [](const CDNField& f) { return TextMainViewDNUeberweisung(f, f.view.FormatDbtrAgt(Column(f, "SEPABIC"))); }},
    {"SEPAIBAN",       [](const CDNField& f) { return TextMainViewDNUeberweisung(f, RemoveBlanksIfExport(f.view.FieldContext(), Column(f, "SEPAIBAN"))); }},
    {"DienstnehmerIBAN", [](const CDNField& f) { return TextMainViewDNUeberweisung(f, RemoveBlanksIfExport(f.view.FieldContext(), Column(f, "DienstnehmerIBAN"))); }},
    {"DienstnehmerSWIFTCode", [](const CDNField& f) {
        const std::string bic = Column(f, "DienstnehmerSWIFTCode");
        return TextMainViewDNUeberweisung(f, f.pData->GetTableId() == kAuslandExport ? bic : f.view.FormatCdtrAgt(bic)); }},
    {"KundenReferenz", [](const CDNField& f) { return TextMainViewDNUeberweisung(f, "LOHN"); }},
    {"Kundendaten",    [](const CDNField& f) { return TextMainViewDNUeberweisung(f, YearMonth(f)); }},
    {"Betrag00",       [](const CDNField& f) { return TextMainViewDNUeberweisung(f, CMainView::FormatAmountLine(ReadMoney(f.pData, "Betrag"))); }},
};
// clang-format on

// The function of a field name, looked up at once: every transfer asks for
// several fields, most of them not in the table.
DNFieldFunction FindDNField(std::string_view name)
{
    static const std::unordered_map<std::string_view, DNFieldFunction> kIndex = [] {
        std::unordered_map<std::string_view, DNFieldFunction> index;
        for (const CDNFieldRow& row : kDNFields)
            index.emplace(row.pszName, row.pfn);
        return index;
    }();
    const auto it = kIndex.find(name);
    return it == kIndex.end() ? nullptr : it->second;
}

}  // namespace

BOOL CMainView::GetDNUeberweisungFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bGroupStart)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    if (bGroupStart)
        return GetSEPAHeaderFieldValue(pRequest, TRUE, 0, nullptr,
                                       pData->GetTableId() == kBegleitzettel ? nullptr : "Betrag", nullptr, nullptr);
    if (GetSEPAMsgIdFieldValue(pRequest))
        return TRUE;
    if (const DNFieldFunction pfn = FindDNField(pRequest->pszFieldName)) {
        const CQDLohnApp* pApp = GetQDLohnApp();
        return pfn(CDNField{*this, pRequest, pData, pApp ? pApp->GetPeriod() : CDateTime()});
    }
    if (std::strncmp(pRequest->pszFieldName, "Anzahl", 6) == 0)
        return GetSEPAHeaderFieldValue(pRequest, FALSE, ReadLong(pData, "Anzahl"), nullptr, nullptr, nullptr,
                                       nullptr);
    return GetSEPAHeaderFieldValue(pRequest, FALSE, 0, "Dienstnehmer", nullptr, nullptr, nullptr);
}
