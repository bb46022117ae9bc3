// The payee fields of the garnishment transfers: the transfer lists 65374
// and 65271, the payment forms 65272 and 65273 and their files. A transfer
// goes to the representative when the garnishment says so, else to the
// creditor; every name the transfer does not answer goes to the frame of
// the payment files. The payment forms and files record every transfer
// they carry for the marking as paid.
#include "db/DBData.h"
#include "reports/ExportFormat.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/PaymentFile.h"
#include "reports/fields/ReportRow.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr WORD kUeberweisungsliste = 65374;
constexpr WORD kUeberweisungslisteSEPA = 65271;
constexpr WORD kZahlschein = 65272;
constexpr WORD kZahlscheinSEPA = 65273;
constexpr WORD kPfaendungUeberweisungIds[] = {kUeberweisungslisteSEPA, kZahlschein, kZahlscheinSEPA,
                                              kUeberweisungsliste};

// The SEPA file's unstructured remittance of a transfer: "Text1", ", ",
// "Text2", ", ", "Text3", ", ", "Text4", "DelimiterText4SEPA", "Text5",
// each part at most 50 characters as the file writes it, the whole at most
// the 140 the schema allows. The first three parts always fit; the last
// ones (the customer data) take the room that is left.
struct CRemittanceTail {
    std::string text4, delimiter, text5;
};

constexpr unsigned kRemittanceWidth = 140;
constexpr unsigned kRemittancePartWidth = 50;

unsigned XmlLength(const std::string& text, unsigned nWidth)
{
    std::string xml;
    FormatXmlField(text, nWidth, xml);
    return static_cast<unsigned>(xml.size());
}

CRemittanceTail FitRemittance(const std::string& text1, const std::string& text2, const std::string& text3,
                              CRemittanceTail tail)
{
    const unsigned head = XmlLength(text1, kRemittancePartWidth) + XmlLength(text2, kRemittancePartWidth) +
                          XmlLength(text3, kRemittancePartWidth) + 3 * 2;
    unsigned room = kRemittanceWidth - std::min(head, kRemittanceWidth);
    tail.text4 = XmlTextPrefix(tail.text4, std::min(room, kRemittancePartWidth));
    room -= XmlLength(tail.text4, kRemittancePartWidth);
    // The delimiter goes whole, or with the text behind it.
    if (XmlLength(tail.delimiter, 2) > room) {
        tail.delimiter.clear();
        tail.text5.clear();
    }
    room -= XmlLength(tail.delimiter, 2);
    tail.text5 = XmlTextPrefix(tail.text5, std::min(room, kRemittancePartWidth));
    return tail;
}

// The payment date of a transfer: the last day of the payroll month for an
// employee paid on the last day, else the employee's pay day of that month
// (at most its last day); empty without pay day or payroll month.
std::string PaymentDate(CDBData* pData)
{
    CDateTime month = ReadDate(pData, "MonatAbrechnung");
    if (month.IsEmpty())
        return "";
    const int days = month.GetDaysInMonth();
    if (ReadFlag(pData, "MonatsLetzter")) {
        month.m_nDay = static_cast<decltype(month.m_nDay)>(days);
        return month.FormatDate();
    }
    if (IsColumnEmpty(pData, "Auszahlungstag"))
        return "";
    month.m_nDay = static_cast<decltype(month.m_nDay)>(std::min<LONG>(ReadLong(pData, "Auszahlungstag"), days));
    return month.FormatDate();
}

// One field of a transfer: its row, and whether it goes to the
// representative, pays a running claim and carries customer data.
struct CTransfer {
    const CFieldContext& ctx;
    CDBData* pData;
    bool vertreter;
    bool laufend;
    std::string kundendaten;

    bool Both() const { return laufend && !kundendaten.empty(); }
    // A column of the payee: the representative's or the creditor's.
    std::string Payee(const char* pszColumn) const
    {
        return ReadText(pData, (std::string(vertreter ? "Vertreter" : "Glaeubiger") + pszColumn).c_str());
    }
    std::string Reference() const { return ReadText(pData, vertreter ? "VertreterInterneAZ" : "InterneAZ"); }
    std::string Text1() const { return "Kennzahl: " + Reference(); }
    std::string Text2() const { return "Pfändung vom " + ReadText(pData, "PfaendungDatum"); }
    std::string Text3() const { return "Gesamtbetrag: " + ReadText(pData, "PfaendungBetrag"); }
    CRemittanceTail Tail() const
    {
        CRemittanceTail tail{laufend ? "Lfd." : kundendaten, Both() ? ", " : "", Both() ? kundendaten : ""};
        if (pData->GetTableId() == kZahlscheinSEPA && ctx.IsExport())
            tail = FitRemittance(Text1(), Text2(), Text3(), tail);
        return tail;
    }
};

// The runs a field belongs to; in the others its name goes to the frame.
enum class ETransferRuns { kAll, kSepa, kDomestic };

struct CTransferField {
    const char* pszName;
    ETransferRuns runs;
    BOOL (*pfnAnswer)(REPORTFIELDREQUEST* pRequest, const CTransfer& t);
};

BOOL AnswerPayeeName(REPORTFIELDREQUEST* pRequest, const CTransfer& t)
{
    return AnswerText(pRequest, t.Payee("Name"));
}
BOOL AnswerColon(REPORTFIELDREQUEST* pRequest, const CTransfer&)
{
    return AnswerText(pRequest, ":");
}

// The forms and files carry the transfer: it is listed for the marking.
BOOL AnswerCarriedTransfer(REPORTFIELDREQUEST* pRequest, const CTransfer& t)
{
    t.ctx.state.pfaendungTransfers.insert(static_cast<DWORD>(ReadKey(t.pData, "PfaendungAbrechnungNr")));
    return AnswerText(pRequest, Is(pRequest, "Text5") ? t.Tail().text5 : "");
}

// Printed, the accounts stand as they were entered; in the file the IBANs
// without blanks and the BICs as agent elements.
// clang-format off
constexpr CTransferField kTransferFields[] = {
    {"KontaktInterneAZ",      ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Reference()); }},
    {"KontaktName",           ETransferRuns::kAll,      AnswerPayeeName},
    {"Beguenstigter",         ETransferRuns::kAll,      AnswerPayeeName},
    {"KontaktBank",           ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Payee("Bank")); }},
    {"KontaktSEPABIC",        ETransferRuns::kSepa,     [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, FormatCdtrAgt(t.ctx, t.Payee("SEPABIC"))); }},
    {"KontaktSEPAIBAN",       ETransferRuns::kSepa,     [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, RemoveBlanksIfExport(t.ctx, t.Payee("SEPAIBAN"))); }},
    {"SEPABIC",               ETransferRuns::kSepa,     [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, FormatDbtrAgt(t.ctx, ReadText(t.pData, "AuftraggeberSEPABIC"))); }},
    {"SEPAIBAN",              ETransferRuns::kSepa,     [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, RemoveBlanksIfExport(t.ctx, ReadText(t.pData, "AuftraggeberSEPAIBAN"))); }},
    {"KontaktBLZ",            ETransferRuns::kDomestic, [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Payee("BLZ")); }},
    {"KontaktKontoNr",        ETransferRuns::kDomestic, [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Payee("KontoNr")); }},
    {"BLZ",                   ETransferRuns::kDomestic, [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, ReadText(t.pData, "AuftraggeberBLZ")); }},
    {"KontoNr",               ETransferRuns::kDomestic, [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, ReadText(t.pData, "AuftraggeberKontoNr")); }},
    {"MonatAbrechnung",       ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, ReadDate(t.pData, "MonatAbrechnung").FormatMonthName(TRUE)); }},
    {"SummeBetrag",           ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerMoney(r, ReadMoney(t.pData, "Betrag")); }},
    {"KundenReferenz",        ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer&) { return AnswerText(r, "PFAENDUNG"); }},
    {"Text1",                 ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Text1()); }},
    {"Text1_1",               ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer&) { return AnswerText(r, "Kennzahl: "); }},
    {"Text1_2",               ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Reference()); }},
    {"DelimiterText1",        ETransferRuns::kAll,      AnswerColon},
    {"DelimiterText2",        ETransferRuns::kAll,      AnswerColon},
    {"Text2",                 ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Text2()); }},
    {"Text2_1",               ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer&) { return AnswerText(r, "Pfändung v."); }},
    {"Text2_2",               ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, ReadText(t.pData, "PfaendungDatum")); }},
    {"Text3",                 ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Text3()); }},
    {"Text3_1",               ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer&) { return AnswerText(r, "Gesamtbetrag:"); }},
    {"Text3_2",               ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, ReadText(t.pData, "PfaendungBetrag")); }},
    {"DelimiterText3",        ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.laufend || !t.kundendaten.empty() ? ":" : ""); }},
    {"Text4",                 ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Tail().text4); }},
    {"DelimiterText4",        ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Both() ? ":" : ""); }},
    {"DelimiterText4SEPA",    ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, t.Tail().delimiter); }},
    {"Text5",                 ETransferRuns::kAll,      AnswerCarriedTransfer},
    {"PfaendungAbrechnungNr", ETransferRuns::kAll,      AnswerCarriedTransfer},
    {"Betrag00",              ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, FormatAmountLine(ReadMoney(t.pData, "Betrag"))); }},
    {"Auszahlungstag",        ETransferRuns::kAll,      [](REPORTFIELDREQUEST* r, const CTransfer& t) { return AnswerText(r, PaymentDate(t.pData)); }},
};
// clang-format on

ETransferRuns RunsOf(WORD nDataId)
{
    return nDataId == kUeberweisungslisteSEPA || nDataId == kZahlscheinSEPA ? ETransferRuns::kSepa
                                                                            : ETransferRuns::kDomestic;
}

}  // namespace

BOOL AnswerPfaendungUeberweisung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    if (bMode) {
        // A run of the lists, forms or files starts with no transfer listed.
        if (pRequest->bPass)
            ctx.state.pfaendungTransfers.clear();
        return CountPaymentFile(ctx, pRequest, "Betrag");
    }
    if (AnswerSEPAMsgId(ctx, pRequest))
        return TRUE;
    const bool vertreter = ReadFlag(pData, "VertreterUeberweisung");
    const auto* pField = FindFieldName(kTransferFields, pRequest->pszFieldName);
    if (pField && (pField->runs == ETransferRuns::kAll || pField->runs == RunsOf(pData->GetTableId())))
        return pField->pfnAnswer(pRequest, {ctx, pData, vertreter, ReadFlag(pData, "Laufend") != FALSE,
                                            ReadText(pData, "Kundendaten")});
    // The frame of the transfer files, each group one transfer (its counts
    // close the EDIFACT message); the payee's legacy account for the
    // EDIFACT file.
    return AnswerPaymentFileField(ctx, pRequest, 1, vertreter ? "Vertreter" : "Glaeubiger");
}

void RegisterPfaendungUeberweisungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{std::begin(kPfaendungUeberweisungIds), std::end(kPfaendungUeberweisungIds)},
         AnswerPfaendungUeberweisung,
         nullptr,
         "AnswerPfaendungUeberweisung"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{std::begin(kPfaendungUeberweisungIds), std::end(kPfaendungUeberweisungIds)},
         nullptr,
         AnswerPfaendungUeberweisung,
         "AnswerPfaendungUeberweisung"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
