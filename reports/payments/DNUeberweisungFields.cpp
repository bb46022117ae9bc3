// The employees' payments of the payroll month. The printed transfer lists,
// the payment slips, the data carrier's cover sheet and the transfer files
// (PAYMUL domestic and abroad, pain.001) read the transfers of their query,
// one row per payroll record with a positive net pay, keyed by the ordering
// account; this family answers their computed fields: the remittance text
// of the month, the payee's name and addresses, the ordering and the
// payee's account in the form of the output, the counts, the customer
// references and the slip's amount line. Every other name goes to the
// payment file's frame with the prefix "Dienstnehmer". The payment slips
// hold one transfer each.
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PaymentFile.h"
#include "reports/fields/ReportRow.h"
#include "reports/payments/PaymentFieldFamilies.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The cover sheet counts the transfers of each ordering account; it sums
// no amounts.
constexpr WORD kBegleitzettel = 65520;
// The file abroad names the payee's bank by its BIC itself.
constexpr WORD kAuslandExport = 65331;

// What a field of the table needs: the context, the row and the month.
struct CDNField {
    const CFieldContext& ctx;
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

std::string PayeeBic(const CDNField& f)
{
    const std::string bic = Column(f, "DienstnehmerSWIFTCode");
    return f.pData->GetTableId() == kAuslandExport ? bic : FormatCdtrAgt(f.ctx, bic);
}

// A field whose answer is a text of the row.
struct CDNTextField {
    const char* pszName;
    std::string (*pfnText)(const CDNField& f);
};

// clang-format off
const CDNTextField kDNFields[] = {
    {"Text1",                 RemittanceText},
    {"DelimiterText1",        [](const CDNField&) { return std::string(); }},
    {"Text2",                 [](const CDNField&) { return std::string(); }},
    {"DelimiterText2",        [](const CDNField&) { return std::string(); }},
    {"Text3",                 [](const CDNField&) { return std::string(); }},
    {"DelimiterText3",        [](const CDNField&) { return std::string(); }},
    {"Text4",                 [](const CDNField&) { return std::string(); }},
    {"DelimiterText4",        [](const CDNField&) { return std::string(); }},
    {"Text5",                 [](const CDNField&) { return std::string(); }},
    {"Beguenstigter",         Beguenstigter},
    {"FirmaAdresse",          FirmaAdresse},
    {"EmpfaengerAdresse",     EmpfaengerAdresse},
    {"SEPABIC",               [](const CDNField& f) { return FormatDbtrAgt(f.ctx, Column(f, "SEPABIC")); }},
    {"SEPAIBAN",              [](const CDNField& f) { return RemoveBlanksIfExport(f.ctx, Column(f, "SEPAIBAN")); }},
    {"DienstnehmerIBAN",      [](const CDNField& f) { return RemoveBlanksIfExport(f.ctx, Column(f, "DienstnehmerIBAN")); }},
    {"DienstnehmerSWIFTCode", PayeeBic},
    {"KundenReferenz",        [](const CDNField&) { return std::string("LOHN"); }},
    {"Kundendaten",           YearMonth},
    {"Betrag00",              [](const CDNField& f) { return FormatAmountLine(ReadMoney(f.pData, "Betrag")); }},
};
// clang-format on

// Mode TRUE: the payment file's counting pass at a group start (the cover
// sheet counts without sum).
BOOL AnswerDNUeberweisung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bGroupStart)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    if (bGroupStart)
        return CountPaymentFile(ctx, pRequest, pData->GetTableId() == kBegleitzettel ? nullptr : "Betrag");
    if (AnswerSEPAMsgId(ctx, pRequest))
        return TRUE;
    if (const CDNTextField* pField = FindFieldName(kDNFields, pRequest->pszFieldName))
        return AnswerText(pRequest, pField->pfnText(CDNField{ctx, pData, ctx.Period()}));
    if (std::strncmp(pRequest->pszFieldName, "Anzahl", 6) == 0)
        return AnswerPaymentFileField(ctx, pRequest, ReadLong(pData, "Anzahl"), nullptr);
    return AnswerPaymentFileField(ctx, pRequest, 0, "Dienstnehmer");
}

// A payment slip holds one transfer: every record starts a new group, so
// that the next slip takes the other half of the sheet.
BOOL EndDNSlipRecord(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    pRequest->nGroupBreak = 1;
    return TRUE;
}

}  // namespace

void RegisterDNUeberweisungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{65228, 65281, 65282, 65331, 65461, 65464, 65520}, AnswerDNUeberweisung, nullptr, "AnswerDNUeberweisung"}};
    static const std::vector<CFamilyFieldProvider> kFields = {{{65160, 65228, 65281, 65282, 65331, 65461, 65464, 65520},
                                                               nullptr,
                                                               AnswerDNUeberweisung,
                                                               "AnswerDNUeberweisung"}};
    static const std::vector<CFamilyRecordEndProvider> kRecordEnds = {
        {{65461, 65282}, EndDNSlipRecord, "EndDNSlipRecord"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
    registry.AddRecordEndProviders(kRecordEnds);
}
