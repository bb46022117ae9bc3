// The employer's transfer list of the payroll month (report 65389). The
// work table UeberweisungslisteDGTmp is emptied and filled with one row per
// transfer inside the command's transaction:
// the tax office (wage tax, DB and DZ of every establishment with the retro
// differences of the year) and every municipality (municipal tax with its
// retro difference, the U-Bahn tax of Vienna) and, with the option
// "PrintGKK", every contribution account of a health insurer that the
// employer assesses itself, and in December the yearly amounts of the
// marginally employed. Each row states what the payment file of its payee
// transfers: the insurers' amounts follow the rule of their payment
// (KassaBetrag.h). A failing step rolls the transaction back and nothing
// prints.
#include "reports/fields/UeberweisungslisteDG.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "dialogs/master/accounts/KassaDlg.h"
#include "payroll/Spalten.h"
#include "payroll/BetriebsAbgaben.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/KassaBetrag.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/ReportSumList.h"
#include "reports/fields/WorkTable.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <algorithm>

namespace {

constexpr WORD kTransferListTable = 65388;                                // UeberweisungslisteDGTmp
constexpr WORD kTaxOfficeSource = kUeberweisungslisteDGSources[0];        // VFinanzamtAbrechnungZahlscheinAll
constexpr WORD kMunicipalitySource = kUeberweisungslisteDGSources[1];     // VUeberweisungsListeDGGemeinde
constexpr WORD kInsurerSource = kUeberweisungslisteDGInsurerSources[0];   // VBeitragsnachweisZahlscheinAll
constexpr WORD kMarginalSource = kUeberweisungslisteDGInsurerSources[1];  // VBeitragsnachweisGFZahlscheinAll
constexpr LONG kVienna = 8;

// The tax office's reference: its number and the tax number without "\" and "/".
std::string TaxOfficeReference(const std::string& faNr, const std::string& steuerNr)
{
    std::string text = faNr + steuerNr;
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\\' || c == '/'; }), text.end());
    return text;
}

// The payee's bank account and the employer's paying account of a transfer.
struct TTransferAccounts {
    std::string bank, blz, konto;
    std::string auftraggeberBank, auftraggeberBlz, auftraggeberKonto;
    BYTE typ = 0;
};

TTransferAccounts ReadTransferAccounts(CDBData& source, const char* bank, const char* blz, const char* konto,
                                       const char* auftraggeberBank, const char* auftraggeberBlz,
                                       const char* auftraggeberKonto)
{
    return {ReadText(&source, bank),
            ReadText(&source, blz),
            ReadText(&source, konto),
            ReadText(&source, auftraggeberBank),
            ReadText(&source, auftraggeberBlz),
            ReadText(&source, auftraggeberKonto),
            static_cast<BYTE>(ReadLong(&source, "UeberweisungsTyp"))};
}

// What one contribution account is paid: the rows from the current one
// while `accountColumn` stays the same, by the insurer payment's own rule
// (KassaBetrag.h), each list (`listColumn`) once with its entry of the run's
// sum list (`pLists`; null for the marginal employees' year). The data
// stands on the next account's first row (or at the end) afterwards.
BOOL SumInsurerAccount(CDBData& rows, const char* accountColumn, const char* listColumn, CReportSumList* pLists,
                       BOOL bBefore2019, const CDateTime& month, LONGLONG& total)
{
    const LONG account = ReadKey(&rows, accountColumn);
    const LONG surchargeRate = KassaZuschlagSatz(month);
    LONG list = EMPTY_LONG;
    total = 0;
    do {
        total += KassaGruppenBetrag(&rows, month, bBefore2019);
        const LONG nextList = ReadKey(&rows, listColumn);
        if (nextList != list) {
            list = nextList;
            const CReportPairNode* pNode = pLists && pLists->FindPair(nextList, account) ? pLists->GetPair() : nullptr;
            const CKassaListeZusatz extra = KassaListeZusatz(&rows, pNode, !pLists, month, bBefore2019);
            total += extra.nBetrag + MulDivRound64(extra.nZuschlagBasis, surchargeRate, 10000);
        }
        if (!rows.MoveNext())
            return FALSE;
    } while (!rows.IsEOF() && ReadKey(&rows, accountColumn) == account);
    return TRUE;
}

// "Faelligkeit": the 15th of the month after the payroll month.
BOOL AnswerFaelligkeit(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    const CDateTime month = ctx.Period();
    const BOOL bDecember = month.m_nMonth == 12;
    return AnswerText(pRequest, FormatSafe("15.%02u.%04d", bDecember ? 1u : static_cast<unsigned>(month.m_nMonth + 1),
                                           static_cast<int>(month.m_nYear) + (bDecember ? 1 : 0)));
}

// An amount of 0 prints empty; any other prints from the row.
BOOL AnswerAmountUnlessZero(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    return ReadMoney(pRequest->pData, pRequest->pszFieldName) == 0 ? AnswerText(pRequest, "") : FALSE;
}

// No customer data prints as a blank.
BOOL AnswerKundendaten(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    return ReadText(pRequest->pData, "Kundendaten").empty() ? AnswerText(pRequest, " ") : FALSE;
}

// The captions of the bank fields by the transfer type: 0 the legacy
// account, 1 IBAN and BIC, any other none.
BOOL AnswerAccountCaption(REPORTFIELDREQUEST* pRequest, const char* pszLegacy, const char* pszSepa)
{
    switch (ReadLong(pRequest->pData, "UeberweisungsTyp")) {
    case 0:
        return AnswerText(pRequest, pszLegacy);
    case 1:
        return AnswerText(pRequest, pszSepa);
    default:
        return AnswerText(pRequest, "");
    }
}

// clang-format off
const CFieldFunction<const CFieldContext&> kTransferListFields[] = {
    {"Faelligkeit",  AnswerFaelligkeit},
    {"Betrag",       AnswerAmountUnlessZero},
    {"Betrag2",      AnswerAmountUnlessZero},
    {"Betrag3",      AnswerAmountUnlessZero},
    {"Summe",        AnswerAmountUnlessZero},
    {"Kundendaten",  AnswerKundendaten},
    {"KontoNrText",  [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerAccountCaption(pRequest, "Konto-Nr.:", "IBAN:"); }},
    {"BLZText",      [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerAccountCaption(pRequest, "BLZ:", "BIC:"); }},
};
// clang-format on

// The due date, the captions of the bank fields by the transfer type, the
// empty amounts and references; every other field prints from the row.
BOOL AnswerDGUeberweisungsliste(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    const auto* pField = FindFieldName(kTransferListFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, ctx);
}

}  // namespace

BOOL FillUeberweisungslisteDG(const CFieldContext& ctx, const CDateTime& month,
                              const CInsurerListsPreparation& prepareInsurerLists)
{
    const CQDLohnApp* pApp = ctx.pApp;
    CDBDatabase* pDatabase = ctx.pDatabase;
    if (!pApp || !pDatabase)
        return FALSE;
    CProgressGuard guard;
    guard.SetStatusText("Erstelle Überweisungsliste Dienstgeber für %s ...", month.FormatMonthName(TRUE).c_str());
    if (!EmptyWorkTable(pDatabase, kTransferListTable))
        return FALSE;
    CDBData rows(kTransferListTable, pDatabase);
    if (!rows.Open())
        return FALSE;
    const auto Append = [&rows](const TTransferAccounts& accounts, const std::string& bezeichnung,
                                const std::string& text1, LONGLONG betrag1, const std::string& text2, LONGLONG betrag2,
                                const std::string& text3, LONGLONG betrag3, const std::string& kundendaten,
                                const std::string& zweck) {
        return AddUeberweisungslisteDGRow(&rows, bezeichnung, accounts.bank, accounts.blz, accounts.konto,
                                          accounts.auftraggeberBank, accounts.auftraggeberBlz,
                                          accounts.auftraggeberKonto, accounts.typ, text1, betrag1, text2, betrag2,
                                          text3, betrag3, "Summe", betrag1 + betrag2 + betrag3, kundendaten, zweck, "");
    };

    try {
        // The tax office: the establishments' wage tax, DB and DZ in one transfer.
        CDBData taxOffice(kTaxOfficeSource, pDatabase);
        CTypePtr<CSDate>(&taxOffice, 0) = month;
        if (!taxOffice.Open() || !taxOffice.MoveFirst())
            return FALSE;
        if (!taxOffice.IsEOF()) {
            LONGLONG lst = 0, db = 0, dz = 0;
            for (;;) {
                CDBDZ levy, retro;
                if (!CalcBetriebDBDZ(*pDatabase, &taxOffice, ReadKey(&taxOffice, "ListeNr"), month, levy, retro))
                    return FALSE;
                lst += ReadMoney(&taxOffice, "GesamtLSt");
                db += levy.nDB + retro.nDB;
                dz += levy.nDZ + retro.nDZ;
                if (!taxOffice.MoveNext())
                    return FALSE;
                if (taxOffice.IsEOF())
                    break;
            }
            // With the values of the last row.
            if (!taxOffice.MoveLast())
                return FALSE;
            const std::string faNr = ReadText(&taxOffice, "FANr");
            const std::string steuerNr = ReadText(&taxOffice, "FASteuerNr");
            if (!Append(ReadTransferAccounts(taxOffice, "FABank", "FABLZ", "FAKontoNr", "Bank", "BLZ", "KontoNr"),
                        ReadText(&taxOffice, "FABezeichnung"), "LSt", lst, "DB", db, "DZ", dz,
                        TaxOfficeReference(faNr, steuerNr), "FA-Nr.: " + faNr + ", FA-Steuer-Nr.: " + steuerNr))
                return FALSE;
        }

        // The municipalities: municipal tax and the U-Bahn tax of Vienna.
        CDBData municipalities(kMunicipalitySource, pDatabase);
        CTypePtr<CSDate>(&municipalities, 0) = month;
        if (!municipalities.Open() || !municipalities.MoveFirst())
            return FALSE;
        const std::string viennaSuffix =
            FormatSafe("%02u%04u", static_cast<unsigned>(month.m_nMonth), static_cast<unsigned>(month.m_nYear));
        while (!municipalities.IsEOF()) {
            const LONG nGemeindeNr = ReadKey(&municipalities, "GemeindeNr");
            const LONG nWeeks = ReadLong(&municipalities, "SummeWochenPflichtig");
            const LONGLONG kommSt = CalcKommStMitFreibetrag(ReadMoney(&municipalities, "SummeBMGLKommSt"),
                                                            ReadMoney(&municipalities, "GesamtBMGLKommSt"), nGemeindeNr,
                                                            month, FALSE);
            // The retro difference of the municipal tax is paid with the
            // municipality's row of municipal tax; its row of U-Bahn tax
            // (`Art` 1) carries none, also in a month without U-Bahn weeks.
            LONGLONG retro = 0;
            const BOOL bUBahnRow = ReadLong(&municipalities, "Art") == 1;
            if (!bUBahnRow && !CalcRetroLevyDifference(*pDatabase, FALSE, -1, nGemeindeNr, month, -1, retro, nullptr))
                return FALSE;
            const LONGLONG uBahnSt = CalcUBahnSt(nWeeks, month, FALSE);
            const std::string suffix = ReadLong(&municipalities, "Bundesland") == kVienna ? viennaSuffix : "";
            const std::string bezeichnung = ReadText(&municipalities, "GemeindeBezeichnung");
            const auto AppendLevy = [&](const char* caption, LONGLONG amount, const char* number, const char* purpose) {
                const std::string nummer = ReadText(&municipalities, number);
                return Append(ReadTransferAccounts(municipalities, "GemeindeBank", "GemeindeBLZ", "GemeindeKontoNr",
                                                   "AuftraggeberBank", "AuftraggeberBLZ", "AuftraggeberKontoNr"),
                              bezeichnung, caption, amount, "", 0, "", 0, nummer + suffix, purpose + nummer);
            };
            if (kommSt + retro != 0 && !AppendLevy("KommSt", kommSt + retro, "GemeindeNummer", "Konto-Nr. KommSt.: "))
                return FALSE;
            if (uBahnSt != 0 && !AppendLevy("UBahnSt", uBahnSt, "GemeindeNummerUBahnSt", "Konto-Nr. UBahnSt.: "))
                return FALSE;
            if (!municipalities.MoveNext())
                return FALSE;
        }
        if (!pApp->IsPrintGKK())
            return TRUE;

        // The health insurers: per contribution account of the month.
        CReportSumList lists;
        if (!prepareInsurerLists(lists))
            return FALSE;
        CDBData insurers(kInsurerSource, pDatabase);
        CTypePtr<CSDate>(&insurers, 0) = month;
        CTypePtr<CULong>(&insurers, 1) = kUeberweisungslisteDGKassaTyp;
        if (!insurers.Open() || !insurers.MoveFirst())
            return FALSE;
        const BOOL bBefore2019 = pApp->IsPeriodBefore2019();
        // The payee is read on an account's first row, before its amount walks all of them.
        const auto AppendInsurer = [&Append](CDBData& source, const char* caption) {
            const TTransferAccounts accounts =
                ReadTransferAccounts(source, "KassaBank", "KassaBLZ", "KassaKontoNr", "Bank", "BLZ", "KontoNr");
            const std::string dgKontoNr = ReadText(&source, "DGKontoNr");
            const std::string bezeichnung = ReadText(&source, "KassaBezeichnung");
            const std::string reference = FormatKassaZahlungsreferenz(ReadText(&source, "KassaNrExp"), dgKontoNr);
            return [=, &Append](LONGLONG amount) {
                return Append(accounts, bezeichnung, caption, amount, "", 0, "", 0, reference,
                              "Beitragskonto-Nr: " + dgKontoNr);
            };
        };
        while (!insurers.IsEOF()) {
            const auto AppendRow = AppendInsurer(insurers, "SV und Umlagen");
            LONGLONG total = 0;
            if (!SumInsurerAccount(insurers, "ExKassaDGKontoNr", "ExListeNr", &lists, bBefore2019, month, total) ||
                !AppendRow(total))
                return FALSE;
        }

        // December: the yearly amounts of the marginally employed, one list per account.
        if (month.m_nMonth != 12)
            return TRUE;
        CDBData marginal(kMarginalSource, pDatabase);
        CTypePtr<CSDate>(&marginal, 0) = month;
        if (!marginal.Open() || !marginal.MoveFirst())
            return FALSE;
        while (!marginal.IsEOF()) {
            const auto AppendRow = AppendInsurer(marginal, "SV und Umlagen GF");
            LONGLONG total = 0;
            if (!SumInsurerAccount(marginal, "ListeNr", "ListeNr", nullptr, bBefore2019, month, total) ||
                !AppendRow(total))
                return FALSE;
        }
    } catch (const CCalcError& error) {
        MessageBoxF(MB_ICONERROR, "%s", error.what());
        return FALSE;
    }
    return TRUE;
}

BOOL AddUeberweisungslisteDGRow(CDBData* pData, std::string Bezeichnung, std::string Bank, std::string BLZ,
                                std::string KontoNr, std::string AuftraggeberBank, std::string AuftraggeberBLZ,
                                std::string AuftraggeberKontoNr, BYTE UeberweisungsTyp, std::string BetragText,
                                LONGLONG Betrag, std::string BetragText2, LONGLONG Betrag2, std::string BetragText3,
                                LONGLONG Betrag3, std::string SummeText, LONGLONG Summe, std::string Kundendaten,
                                std::string Verwendungszweck, std::string ZusatzInformation)
{
    if (!pData || !pData->AddNew())
        return FALSE;
    const struct {
        const char* pszColumn;
        const std::string& value;
    } texts[] = {
        {"Bezeichnung", Bezeichnung},
        {"Bank", Bank},
        {"BLZ", BLZ},
        {"KontoNr", KontoNr},
        {"AuftraggeberBank", AuftraggeberBank},
        {"AuftraggeberBLZ", AuftraggeberBLZ},
        {"AuftraggeberKontoNr", AuftraggeberKontoNr},
        {"BetragText", BetragText},
        {"BetragText2", BetragText2},
        {"BetragText3", BetragText3},
        {"SummeText", SummeText},
        {"Kundendaten", Kundendaten},
        {"Verwendungszweck", Verwendungszweck},
        {"ZusatzInformation", ZusatzInformation},
    };
    for (const auto& text : texts)
        SchreibeText(pData, text.pszColumn, text.value);
    SchreibeZahl(pData, "UeberweisungsTyp", UeberweisungsTyp);
    SchreibeGeld(pData, "Betrag", Betrag);
    SchreibeGeld(pData, "Betrag2", Betrag2);
    SchreibeGeld(pData, "Betrag3", Betrag3);
    SchreibeGeld(pData, "Summe", Summe);
    return pData->Update();
}

void RegisterUeberweisungslisteDGFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{kUeberweisungslisteDGReport}, AnswerDGUeberweisungsliste, nullptr, "AnswerDGUeberweisungsliste"}};
    registry.AddFieldProviders(kFields);
}
