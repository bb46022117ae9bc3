// The frame of every bank transfer file (PaymentFile.h). The counting pass
// at every group start resets the run on the first group and counts the
// rows and sums their amounts over the whole data (or takes the provider's
// preset count and sum), so that the group header states the file's
// transactions and control sum; every group gets its own reference base
// from the clock.
#include "reports/fields/PaymentFile.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "forms/ISOStaat.h"
#include "reports/DBExport.h"
#include "reports/DBView.h"
#include "reports/ExportFormat.h"
#include "reports/ExportLayout.h"
#include "reports/ExportWriter.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/TypeFamily.h"
#include "values/TypeMoney.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The pain.001 version the rulebook options choose: the namespace of the
// document element, its root element, the group header's grouping, the
// longest initiating party's name the version takes, and how a financial
// institution without BIC is named (the debtor's agent is required in
// every version).
struct CPainVersion {
    const char* pszNamespace;
    const char* pszRoot;
    bool bGrouping;
    unsigned nPartyNameWidth;
    const char* pszNoBic;
};

// clang-format off
const CPainVersion kPain09    = {"urn:iso:std:iso:20022:tech:xsd:pain.001.001.09",        "CstmrCdtTrfInitn", false, 100, "<Othr><Id>NOTPROVIDED</Id></Othr>"};
const CPainVersion kPain03Iso = {"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03",        "CstmrCdtTrfInitn", false, 100, "<Othr><Id>NOTPROVIDED</Id></Othr>"};
const CPainVersion kPain03At  = {"APC:STUZZA:payments:ISO:pain:001:001:03:austrian:003",  "CstmrCdtTrfInitn", false, 100, "<Othr><Id>NOTPROVIDED</Id></Othr>"};
const CPainVersion kPain02Iso = {"urn:iso:std:iso:20022:tech:xsd:pain.001.001.02",        "pain.001.001.02",  true,  70,  "<PrtryId><Id>NOTPROVIDED</Id></PrtryId>"};
const CPainVersion kPain02At  = {"APC:STUZZA:payments:ISO:pain:001:001:02:austrian:002",  "pain.001.001.02",  true,  70,  "<PrtryId><Id>NOTPROVIDED</Id></PrtryId>"};
// clang-format on

const CPainVersion& PainVersion(const CQDLohnApp* pApp)
{
    if (!pApp)
        return kPain02At;
    if (pApp->IsExportBankRulebook90())
        return kPain09;
    if (pApp->IsExportBankRulebook60())
        return pApp->IsExportBankRulebookISO() ? kPain03Iso : kPain03At;
    return pApp->IsExportBankRulebookISO() ? kPain02Iso : kPain02At;
}

// The XML text rule at a width no text reaches: the escaping alone.
std::string XmlEscaped(const std::string& text)
{
    std::string escaped;
    FormatXmlField(text, static_cast<unsigned>(text.size() * 6 + 1), escaped);
    return escaped;
}

// The display text of an amount in cents with "." before the cents and no
// thousands separator; empty for 0, as the display of 0 is.
std::string CtrlSumText(LONGLONG nSum)
{
    std::string text = CMoney(nSum).FormatDisplay();
    std::string plain;
    for (char c : text) {
        if (c == '.')
            continue;
        plain += c == ',' ? '.' : c;
    }
    return plain;
}

std::string CountText(DWORD nCount)
{
    return nCount == 0 ? std::string() : FormatSafe("%lu", static_cast<unsigned long>(nCount));
}

// Whether the running export writes a pain.001 document: its layout
// carries the document frame.
bool WritesPainDocument(const CDBExport* pExport)
{
    if (!pExport || !pExport->HasLayout())
        return false;
    const EXPORTLAYOUT& layout = pExport->GetLayout();
    for (DWORD r = 0; r < layout.nRecordCount; ++r) {
        const EXPORTRECORD& record = layout.pRecords[r];
        for (DWORD f = 0; f < record.nFieldCount; ++f)
            if (record.pFields[f].pszText && std::strcmp(record.pFields[f].pszText, "BeforeFirstTransaction") == 0)
                return true;
    }
    return false;
}

// A pain.001 document states its transfers and their sum, and a bank takes
// neither an empty count nor a transfer of nothing or less: such a file is
// not written. FALSE after the message.
BOOL CheckPainTotals(DWORD nTransactions, LONGLONG nSum)
{
    if (nTransactions > 0 && nSum > 0)
        return TRUE;
    MessageBoxF(MB_OK | MB_ICONINFORMATION,
                "Es gibt nichts zu überweisen: Die Summe der Überweisungen beträgt %s €.\n\nDie SEPA-Datei wurde "
                "nicht erstellt.",
                CMoney(nTransactions > 0 ? nSum : 0).FormatDisplay().c_str());
    return FALSE;
}

// The names of the fields that a pain.001 layout writes inside "<IBAN>":
// the ordering account's in the block's record, the payee's in the
// transfer's.
struct CPainIbanFields {
    std::vector<const char*> ordering;
    std::vector<const char*> payee;
};

CPainIbanFields FindPainIbanFields(const EXPORTLAYOUT& layout)
{
    CPainIbanFields fields;
    for (DWORD r = 0; r < layout.nRecordCount; ++r) {
        const EXPORTRECORD& record = layout.pRecords[r];
        for (DWORD f = 0; f + 1 < record.nFieldCount; ++f) {
            const EXPORTFIELD& field = record.pFields[f];
            const EXPORTFIELD& next = record.pFields[f + 1];
            if (field.nType != 0 || !field.pszText || !std::string_view(field.pszText).ends_with("<IBAN>") ||
                next.nType == 0 || !next.pszText)
                continue;
            (record.nKind == EXPORT_KIND_DATA ? fields.payee : fields.ordering).push_back(next.pszText);
        }
    }
    return fields;
}

// Whether a column of the row is there and empty; a field that the
// providers compute is not looked at here.
bool IsColumnBlank(CDBData* pData, const char* pszName)
{
    return HasColumn(pData, pszName) && ReadText(pData, pszName).find_first_not_of(' ') == std::string::npos;
}

// A bank takes no transfer from or to an account without IBAN, and the
// schema takes no empty IBAN: such a file is not written. The counting pass
// shows it every row.
class CPainAccountCheck {
public:
    explicit CPainAccountCheck(CPainIbanFields fields) : m_fields(std::move(fields)) {}

    // The record's fields of those names, looked up once for the pass; a
    // name without one is read from the row every time. Adds them to the
    // fields the pass reads.
    void Find(CDBData* pData, std::vector<const CType*>& read)
    {
        for (const char* pszName : m_fields.ordering)
            m_ordering.push_back(pData->FindField(pszName));
        for (const char* pszName : m_fields.payee)
            m_payee.push_back(pData->FindField(pszName));
        for (const std::vector<const CType*>* pFields : {&m_ordering, &m_payee})
            for (const CType* pField : *pFields)
                if (pField)
                    read.push_back(pField);
    }

    void Read(CDBData* pData)
    {
        for (size_t i = 0; i < m_fields.ordering.size() && !m_bOrderingMissing; ++i)
            m_bOrderingMissing = IsBlank(pData, m_fields.ordering[i], m_ordering[i]);
        for (size_t i = 0; i < m_fields.payee.size(); ++i)
            if (IsBlank(pData, m_fields.payee[i], m_payee[i]))
                ++m_nPayeesMissing;
    }

    // FALSE after the message.
    BOOL Check() const
    {
        if (m_bOrderingMissing) {
            MessageBoxF(MB_OK | MB_ICONINFORMATION,
                        "Die SEPA-Datei wurde nicht erstellt: Das Bankkonto, von dem überwiesen wird, hat keine "
                        "IBAN (oder es ist keines gewählt).\n\nBitte tragen Sie in den Stammdaten ein Bankkonto mit "
                        "IBAN ein.");
            return FALSE;
        }
        if (m_nPayeesMissing > 0) {
            MessageBoxF(MB_OK | MB_ICONINFORMATION,
                        "Die SEPA-Datei wurde nicht erstellt: %lu Überweisung(en) an einen Empfänger ohne IBAN.\n\n"
                        "Bitte tragen Sie die IBAN des Empfängers in den Stammdaten ein.",
                        m_nPayeesMissing);
            return FALSE;
        }
        return TRUE;
    }

private:
    bool IsBlank(CDBData* pData, const char* pszName, const CType* pField)
    {
        if (!pField)
            return IsColumnBlank(pData, pszName);
        const auto* pText = TypeFamily<CBaseText>(pField);
        const std::string& text = pText ? pText->GetValue() : (m_display = pField->GetDisplayText());
        return text.find_first_not_of(' ') == std::string::npos;
    }

    CPainIbanFields m_fields;
    std::vector<const CType*> m_ordering;
    std::vector<const CType*> m_payee;
    std::string m_display;
    bool m_bOrderingMissing = false;
    unsigned long m_nPayeesMissing = 0;
};

// The counting pass's moves load the fields it reads and no other; the
// row it ends on is loaded whole.
class CCountingLoads {
public:
    CCountingLoads(CDBData* pData, const std::vector<const CType*>& read) : m_pData(pData)
    {
        m_pData->BeginLoadOnly(read);
    }
    ~CCountingLoads() { m_pData->EndLoadOnly(); }
    CCountingLoads(const CCountingLoads&) = delete;
    CCountingLoads& operator=(const CCountingLoads&) = delete;

private:
    CDBData* m_pData;
};

std::string FormatPainMsgId(const CDateTime& now)
{
    return FormatSafe("%04d%02d%02d%02d%02d%02d", static_cast<int>(now.m_nYear), static_cast<int>(now.m_nMonth),
                      static_cast<int>(now.m_nDay), static_cast<int>(now.m_nHour), static_cast<int>(now.m_nMinute),
                      static_cast<int>(now.m_nSecond));
}

// The document's start and its group header: the file's transactions and
// control sum, the initiating party from the row.
std::string FormatPainDocumentFrame(const CFieldContext& ctx, CDBData* pData)
{
    const CPaymentFileState& state = ctx.state.paymentFile;
    const CPainVersion& version = PainVersion(ctx.pApp);
    const CDateTime now = ctx.clock.Now();
    const CDBExport* pExport = ctx.view.GetCurrentExport();
    const CDateTime created = pExport ? pExport->GetRunTime() : now;
    std::string name;
    FormatXmlField(ReadText(pData, "FirmaBezeichnung"), version.nPartyNameWidth, name);
    std::string frame = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    frame += std::string("<Document xmlns=\"") + version.pszNamespace +
             "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
    frame += std::string("<") + version.pszRoot + ">";
    frame += "<GrpHdr><MsgId>" + FormatPainMsgId(now) + "</MsgId>";
    frame += "<CreDtTm>" +
             FormatSafe("%04u-%02u-%02uT%02u:%02u:%02u", static_cast<unsigned>(created.m_nYear),
                        static_cast<unsigned>(created.m_nMonth), static_cast<unsigned>(created.m_nDay),
                        static_cast<unsigned>(created.m_nHour), static_cast<unsigned>(created.m_nMinute),
                        static_cast<unsigned>(created.m_nSecond)) +
             "</CreDtTm>";
    frame += "<NbOfTxs>" + CountText(state.nTransactions) + "</NbOfTxs>";
    frame += "<CtrlSum>" + CtrlSumText(state.nSum) + "</CtrlSum>";
    if (version.bGrouping)
        frame += "<Grpg>MIXD</Grpg>";
    frame += "<InitgPty><Nm>" + name + "</Nm></InitgPty></GrpHdr>";
    return frame;
}

// The closing tags, given by the trailer of the last group; nothing before.
BOOL AnswerPainClosingTags(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    // A look at the next row tells the last group; the row stays where the
    // writer left it.
    CPaymentFileState& state = ctx.state.paymentFile;
    CDBData* pData = pRequest->pData;
    if (!pData->MoveNext())
        return FALSE;
    if (pData->IsEOF()) {
        state.bClosed = TRUE;
        if (!pData->MoveLast())
            return FALSE;
    } else if (!pData->MovePrev()) {
        return FALSE;
    }
    if (!state.bClosed)
        return AnswerNothing(pRequest);
    return AnswerText(pRequest, std::string("</") + PainVersion(ctx.pApp).pszRoot + "></Document>");
}

std::string FormatAgent(const CFieldContext& ctx, const char* pszAgent, const std::string& bic)
{
    if (!ctx.IsExport())
        return bic;
    if (bic.empty())
        return std::string();
    // The BIC may come from a bank's return file: escaped, it reads the
    // same for every BIC of letters and digits. Made for every transfer,
    // so joined rather than formatted.
    const std::string_view element = ctx.pApp && ctx.pApp->IsExportBankRulebook90() ? "BICFI" : "BIC";
    const std::string_view agent = pszAgent;
    const bool bPlain = std::all_of(bic.begin(), bic.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    const std::string escaped = bPlain ? std::string() : XmlEscaped(bic);
    std::string text;
    text.reserve(2 * agent.size() + 2 * element.size() + bic.size() + escaped.size() + 40);
    text.append("<").append(agent).append("><FinInstnId><").append(element).append(">").append(bPlain ? bic : escaped);
    text.append("</").append(element).append("></FinInstnId></").append(agent).append(">");
    return text;
}

}  // namespace

// ---- the counting pass --------------------------------------------------------------------------

BOOL CountPaymentFile(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const char* pszAmountField,
                      const LONGLONG* pPresetSum, const DWORD* pPresetCount)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    CPaymentFileState& state = ctx.state.paymentFile;
    CDBData* pData = pRequest->pData;
    if (pRequest->bPass) {
        state.nGroup = 0;
        state.nTransactions = 0;
        state.nSum = 0;
        state.bClosed = FALSE;
        if (pPresetSum)
            state.nSum = *pPresetSum;
        if (pPresetCount)
            state.nTransactions = *pPresetCount;
        const CDBExport* pExport = ctx.view.GetCurrentExport();
        const bool bPain = WritesPainDocument(pExport);
        const bool bCount = !pPresetSum && !pPresetCount;
        CPainAccountCheck accounts(bPain ? FindPainIbanFields(pExport->GetLayout()) : CPainIbanFields());
        if (bCount || bPain) {
            std::vector<const CType*> read;
            if (bCount && pszAmountField)
                read.push_back(pData->FindField(pszAmountField));
            if (bPain)
                accounts.Find(pData, read);
            // The walk ends where it began: on the row the payee provider
            // left for the group's transfers (the last row of a group that
            // it pays as one transfer), which is the first row when it
            // moved nowhere.
            if (!pData->SaveBookmark())
                return FALSE;
            {
                const CCountingLoads loads(pData, read);
                for (BOOL ok = TRUE; !pData->IsEOF(); ok = pData->MoveNext()) {
                    if (!ok)
                        return FALSE;
                    if (bCount) {
                        ++state.nTransactions;
                        if (pszAmountField)
                            state.nSum += ReadMoney(pData, pszAmountField);
                    }
                    if (bPain)
                        accounts.Read(pData);
                }
            }
            if (!pData->RestoreBookmark())
                return FALSE;
        }
        if (bPain && (!CheckPainTotals(state.nTransactions, state.nSum) || !accounts.Check()))
            return FALSE;
    }
    ++state.nGroup;
    state.nReference = 0;
    const CDateTime now = ctx.clock.Now();
    state.referenceBase = FormatSafe("%u%02u%02u%02u%02u%02u", static_cast<unsigned>(now.m_nYear % 100),
                                     static_cast<unsigned>(now.m_nMonth), static_cast<unsigned>(now.m_nDay),
                                     static_cast<unsigned>(now.m_nHour), static_cast<unsigned>(now.m_nMinute),
                                     static_cast<unsigned>(now.m_nSecond))
                              .substr(0, 14);
    return TRUE;
}

// ---- the fields --------------------------------------------------------------------------------------

BOOL AnswerSEPAMsgId(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!Is(pRequest, "SEPAMsgId"))
        return FALSE;
    return AnswerText(pRequest, FormatPainMsgId(ctx.clock.Now()));
}

BOOL AnswerPaymentFileField(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, LONG nCount,
                            const char* pszPayeePrefix)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    CPaymentFileState& state = ctx.state.paymentFile;
    CDBData* pData = pRequest->pData;
    const std::string_view name = pRequest->pszFieldName;
    if (name == "BeforeFirstTransaction")
        return state.nGroup == 1 ? AnswerText(pRequest, FormatPainDocumentFrame(ctx, pData)) : AnswerNothing(pRequest);
    if (name == "AfterLastTransaction")
        return AnswerPainClosingTags(ctx, pRequest);
    if (name == "Anzahl")
        return AnswerNumber(pRequest, nCount);
    if (name == "AnzahlSeg") {
        // The segments from UNH to UNT: the header's, every transfer's and
        // the trailer's.
        switch (ReadLong(pData, "UeberweisungsTyp")) {
        case 0:
            return AnswerNumber(pRequest, nCount * 7 + 13);
        case 2:
            return AnswerNumber(pRequest, nCount * 8 + 16);
        default:
            return AnswerNothing(pRequest);
        }
    }
    if (name.substr(0, 14) == "ReferenzNummer") {
        const std::string& base = state.referenceBase;
        const unsigned group = static_cast<unsigned>(state.nGroup);
        if (name == "ReferenzNummerUNB")
            return AnswerText(pRequest, FormatSafe("%s%02u", base.c_str(), group));
        if (name == "ReferenzNummerUNH")
            return AnswerText(pRequest, FormatSafe("%s%02u", base.c_str(), group + 50));
        if (name == "ReferenzNummerBGM" || name == "ReferenzNummerRFF11")
            return AnswerText(pRequest,
                              FormatSafe("%s%02u%010d", base.c_str(), group, static_cast<int>(++state.nReference)));
        return AnswerText(pRequest, "");
    }
    if (pszPayeePrefix && (name == "EmpfKontoNr" || name == "EmpfBLZ" || name == "EmpfBank"))
        return AnswerText(pRequest, ReadText(pData, (pszPayeePrefix + std::string(name.substr(4))).c_str()));
    if (name == "FirmaISOCode" || name == "DienstnehmerISOCode")
        return AnswerText(pRequest, CISOStaat().FindCode(ReadKey(pData, pRequest->pszFieldName)));
    return FALSE;
}

// ---- the agents and the accounts -----------------------------------------------------------------------

std::string FormatCdtrAgt(const CFieldContext& ctx, const std::string& bic)
{
    return FormatAgent(ctx, "CdtrAgt", bic);
}

std::string FormatDbtrAgt(const CFieldContext& ctx, const std::string& bic)
{
    // The file names the debtor's agent also for an ordering account
    // without BIC, as the schema requires: as not provided.
    if (ctx.IsExport() && bic.empty())
        return std::string("<DbtrAgt><FinInstnId>") + PainVersion(ctx.pApp).pszNoBic + "</FinInstnId></DbtrAgt>";
    return FormatAgent(ctx, "DbtrAgt", bic);
}

std::string FormatAmountLine(LONGLONG nCents)
{
    return FormatSafe("%011lld<", static_cast<long long>(nCents));
}

BOOL AnswerPaymentAccount(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const CPaymentAccounts& accounts,
                          LONG nCount)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    if (AnswerSEPAMsgId(ctx, pRequest))
        return TRUE;
    CDBData* pData = pRequest->pData;
    if (std::strncmp(pRequest->pszFieldName, "Anzahl", 6) == 0)
        return AnswerPaymentFileField(ctx, pRequest, nCount, nullptr);
    if (Is(pRequest, "SEPABIC"))
        return AnswerText(pRequest, FormatDbtrAgt(ctx, ReadText(pData, accounts.pszOrderingBicColumn)));
    if (Is(pRequest, "SEPAIBAN"))
        return AnswerText(pRequest, RemoveBlanksIfExport(ctx, ReadText(pData, accounts.pszOrderingIbanColumn)));
    if (Is(pRequest, accounts.pszPayeeIban))
        return AnswerText(pRequest, RemoveBlanksIfExport(ctx, ReadText(pData, accounts.pszPayeeIbanColumn)));
    if (Is(pRequest, accounts.pszPayeeBic))
        return AnswerText(pRequest, FormatCdtrAgt(ctx, ReadText(pData, accounts.pszPayeeBicColumn)));
    return AnswerPaymentFileField(ctx, pRequest, 0, accounts.pszPayeePrefix);
}
