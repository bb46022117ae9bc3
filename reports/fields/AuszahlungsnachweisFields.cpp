// The derived fields of the payslips and the gross-pay list: titles by the
// running report, group and employment-kind texts, the real net pay, the
// schilling amounts, the payout, leave and employer-cost lines of the
// remarks. Every other field prints from the row of the payslip query.
//
// Period-dependent lookups use the current payroll month, also on a retro
// payslip. A field answered without a value prints empty.
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "reports/DBReport.h"
#include "reports/DBView.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeMoney.h"
#include "values/TypeText.h"

#include <cstring>
#include <stdexcept>

namespace {

// The report ids the payslip titles depend on.
constexpr WORD kMonthlyLandscape = 65476;
constexpr WORD kMonthlyPortrait = 65475;
// The two letterhead forms take their heading from two fields, Ueberschrift and UeberschriftAufr,
// so a change to one heading has to be checked against the other.
constexpr WORD kMonthlyLetterhead = 65253;
constexpr WORD kRetroLandscape = 65474;
constexpr WORD kRetroPortrait = 65473;
constexpr WORD kRetroLetterhead = 65252;

std::string AmountText(LONGLONG amount)
{
    return CMoney(amount).GetDisplayText();
}

// "(" amount in schilling " ATS)".
std::string SchillingText(LONGLONG amount)
{
    // Takes the amount in euro and converts it here; callers must not convert it first.
    return "(" + AmountText(EuroToSchilling64(amount)) + " ATS)";
}

std::string MonthText(const CDateTime& month)
{
    return month.FormatMonthName(TRUE);
}

// Turns a null text into an empty one, as building a std::string from a null pointer is undefined.
std::string TextAuszahlungsnachweis(const char* psz)
{
    return psz ? psz : "";
}

// The text of a contribution group for the month; empty when unknown.
std::string GroupText(LONG key, const CDateTime& month)
{
    // The lookup also hands back a rate through this pointer; only the text is used here.
    std::int32_t rate = 0;
    return TextAuszahlungsnachweis(GetBeitragsgruppeText(key, month, &rate));
}

// The payout line of a record with a payout account: domestic by account
// number and bank code, else by IBAN and BIC.
std::string PayoutText(CDBData* pData)
{
    const std::string bank = ReadText(pData, "Bank");
    // The transfer type picks the branch: 0 is the domestic form, any other value the IBAN form.
    if (ReadLong(pData, "UeberweisungsTyp") == 0) {
        const std::string account = ReadText(pData, "KontoNr");
        const std::string code = ReadText(pData, "BLZ");
        // With none of the three parts the result is empty, so the lead-in never prints alone; the
        // caller turns an empty text into a field without a value.
        if (bank.empty() && account.empty() && code.empty())
            return std::string();
        // With account 123, code 456 and bank X this reads "Überweisung des Betrages an 123 bei
        // 456 X"; without the account it reads "... an 456 X".
        return "Überweisung des Betrages an " + (account.empty() ? "" : account + " bei ") +
               (code.empty() ? "" : code + " ") + bank;
    }
    const std::string iban = ReadText(pData, "IBAN");
    const std::string bic = ReadText(pData, "SwiftCode");
    if (bank.empty() && iban.empty() && bic.empty())
        return std::string();
    std::string text = "Überweisung des Betrages an ";
    // The word "bei" is added only when a BIC or a bank name follows, so an IBAN on its own ends
    // the line.
    if (!iban.empty())
        text += iban + (bic.empty() && bank.empty() ? "" : " bei ");
    return text + (bic.empty() ? "" : bic + " ") + bank;
}

std::string LeaveText(CDBData* pData)
{
    // Each half depends on its own column being filled, and the comma is set only between two
    // halves. Anspruch 25 and RestUrlaub 10 without a Stichtag give "Urlaubsanspruch: 25 Tag(e),
    // verfügbarer Urlaub: 10 Tag(e)".
    const BOOL bEntitlement = !IsColumnEmpty(pData, "Anspruch");
    const BOOL bRest = !IsColumnEmpty(pData, "RestUrlaub");
    std::string text;
    if (bEntitlement)
        text = "Urlaubsanspruch: " + ReadText(pData, "Anspruch") + " Tag(e)";
    if (bEntitlement && bRest)
        text += ", ";
    if (bRest) {
        text += "verfügbarer Urlaub";
        if (!IsColumnEmpty(pData, "Stichtag"))
            text += " bis " + ReadText(pData, "Stichtag");
        text += ": " + ReadText(pData, "RestUrlaub") + " Tag(e)";
    }
    return text;
}

// Gross pay plus the employer's side costs of the record, for the month.
std::string CostText(CDBData* pData, const CDateTime& month, BOOL bSchilling)
{
    // Amounts are read by column name from the one record, so every column named below must be in
    // the payslip query.
    const auto money = [pData](const char* column) { return ReadMoney(pData, column); };
    const LONGLONG subway = ReadFlag(pData, "UBahnSt") ? CalcUBahnSt(ReadLong(pData, "WochenUBahnSt"), month, FALSE)
                                                       : 0;
    // The regular and the retro base are added before the levy is calculated, so one call covers
    // both; the surcharge and the levy below do the same.
    const LONGLONG municipal = CalcKommSt(money("BMGLKommSt") + money("AufrBMGLKommSt"),
                                          ReadKey(pData, "GemeindeArbeitsstaetteNr"), month, FALSE);
    const LONGLONG surcharge =
        CalcDZ(money("BMGLDZ") + money("AufrBMGLDZ"), static_cast<int>(ReadLong(pData, "Bundesland")), month, FALSE);
    const LONGLONG levy = CalcDB(money("BMGLDB") + money("AufrBMGLDB"), month, FALSE);
    const LONGLONG retroSubway = CalcUBahnSt(ReadLong(pData, "AufrWochenUBahnSt"), month, FALSE);
    // DGASV and AufrDGASV are already contributions and are added as they stand, while the other
    // parts were calculated above from bases or weeks. With a Brutto of 2000 and side costs of 600
    // the total is 2600.
    const LONGLONG side = municipal + surcharge + levy + retroSubway + money("AufrDGASV") + money("DGASV") + subway;
    const LONGLONG total = money("Brutto") + side;
    return "Gesamtkosten des Dienstnehmers: " + AmountText(total) +
           (bSchilling ? " (" + AmountText(EuroToSchilling64(total)) + " ATS)" : "") +
           ", davon Lohnnebenkosten: " + AmountText(side) +
           (bSchilling ? " (" + AmountText(EuroToSchilling64(side)) + " ATS)" : "");
}

}  // namespace

// Compares the field name with one case after another and returns at the first match. A case must
// come before the final FALSE even where the row has a column of the same name, as with
// Pendlerpauschale, or the raw column would print.
BOOL AnswerAuszahlungsnachweis(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const char* pszName = pRequest->pszFieldName;
    const auto is = [pszName](const char* pszField) { return std::strcmp(pszName, pszField) == 0; };
    const CQDLohnApp* pApp = ctx.pApp;
    const CDateTime month = ctx.Period();
    // Without an application object the print options count as off.
    const BOOL bSchilling = pApp && pApp->IsPrintATS();
    // Without a current report the id is 0, which matches none of the title cases and leaves the
    // titles empty.
    const WORD nReport = ctx.view.GetCurrentReport() ? ctx.view.GetCurrentReport()->GetId() : 0;
    // Tells whether the record has an insurer account; without one the employment-kind and
    // contribution-group texts stay empty.
    const BOOL bCashier = !IsColumnEmpty(pData, "KassaDGKontoNr");

    if (is("Ueberschrift")) {
        const std::string title = "Auszahlungsnachweis für ";
        switch (nReport) {
        case kMonthlyPortrait:
        case kMonthlyLandscape:
            return AnswerText(pRequest, title + MonthText(month));
        case kRetroPortrait:
        case kRetroLandscape:
            // Two months meet here: the row's Monat is the month the payslip is for, the period is
            // the month in which the retro run is made.
            return AnswerText(pRequest,
                              title + MonthText(ReadDate(pData, "Monat")) + " (Aufrollung " + MonthText(month) + ")");
        case kRetroLetterhead:
            return AnswerText(pRequest, title + MonthText(ReadDate(pData, "Monat")));
        case kMonthlyLetterhead:
            // Answers a single blank, not an empty text; this form gets its title through
            // UeberschriftAufr.
            return AnswerText(pRequest, " ");
        default:
            return AnswerText(pRequest, std::string());
        }
    }
    if (is("UeberschriftAufr")) {
        if (nReport == kRetroLetterhead)
            return AnswerText(pRequest, "(Aufrollung " + MonthText(month) + ")");
        if (nReport == kMonthlyLetterhead)
            return AnswerText(pRequest, "Auszahlungsnachweis für " + MonthText(month));
        return AnswerText(pRequest, std::string());
    }
    if (is("TitelVorneLeer") || is("TitelHintenLeer")) {
        const std::string title = ReadText(pData, is("TitelVorneLeer") ? "TitelVorne" : "TitelHinten");
        // The blank separates the title from the name beside it; an empty title gets none, so no
        // stray space prints.
        return AnswerText(pRequest, title.empty() ? title : title + " ");
    }
    if (is("Dienstverh") || is("DienstverhKurz")) {
        if (!bCashier)
            return AnswerText(pRequest, std::string());
        // The kind is looked up without a month, unlike the contribution groups, which take the
        // period.
        const LONG kind = ReadLong(pData, "Dienstverh");
        return AnswerText(pRequest,
                          TextAuszahlungsnachweis(is("Dienstverh") ? GetDVATextLatest(kind) : GetDVATextLatest2(kind)));
    }
    if (is("SVGruppe"))
        return AnswerText(pRequest, bCashier ? GroupText(ReadLong(pData, "SVGruppe"), month) : std::string());
    if (is("StrasseExp"))
        return AnswerText(pRequest, FormatRowStreetLine(pData));
    if (is("SVGruppeReport")) {
        if (!bCashier)
            return AnswerText(pRequest, std::string());
        const LONG group = ReadLong(pData, "SVGruppe");
        const LONG own = ReadLong(pData, "DienstnehmerSVGruppe");
        // The codes are compared, not their texts. Equal codes print one text; an employee's own
        // group A with a record in group B prints "A (B)".
        if (group == own)
            return AnswerText(pRequest, GroupText(group, month));
        return AnswerText(pRequest,
                          FormatSafe("%s (%s)", GroupText(own, month).c_str(), GroupText(group, month).c_str()));
    }
    // The column holds a code, not an amount; the amount is looked up for the period.
    if (is("Pendlerpauschale"))
        return AnswerText(pRequest,
                          AmountText(GetPendlerpauschaleBetrag(static_cast<int>(ReadLong(pData, "Pendlerpauschale")),
                                                               month)));
    if (is("CentausgleichText"))
        return AnswerText(pRequest, ReadMoney(pData, "Centausgleich") != 0 ? "Centausgleich:" : "");
    // Label and amount vanish together: at zero both are blank, otherwise FALSE lets the row's own
    // amount print beside the label.
    if (is("Centausgleich"))
        return ReadMoney(pData, "Centausgleich") == 0 ? AnswerNothing(pRequest) : FALSE;
    if (is("BruttoATS"))
        return bSchilling ? AnswerText(pRequest, SchillingText(ReadMoney(pData, "Brutto"))) : AnswerNothing(pRequest);
    // The comparison covers the first 9 characters, so longer names with this start also end here
    // and get the schilling text; only the exact name gets the money value.
    if (std::strncmp(pszName, "RealNetto", 9) == 0) {
        const LONGLONG retained = ReadMoney(pData, "EinbehalteneSV");
        // SVGesamt and LStGesamt are added, so they lower the result only when they carry a minus
        // sign. Brutto 2000, SVGesamt -360 and LStGesamt -150 give 1490; an EinbehalteneSV of -20
        // raises this to 1510, while +20 leaves it at 1490.
        const LONGLONG real = ReadMoney(pData, "Brutto") + ReadMoney(pData, "SVGesamt") +
                              ReadMoney(pData, "LStGesamt") + (retained < 0 ? -retained : 0);
        if (is("RealNetto")) {
            pRequest->SetValue(new CMoney(real));
            return TRUE;
        }
        return bSchilling ? AnswerText(pRequest, SchillingText(real)) : AnswerNothing(pRequest);
    }
    if (is("NettoATS"))
        return bSchilling ? AnswerText(pRequest, SchillingText(ReadMoney(pData, "Netto"))) : AnswerNothing(pRequest);
    if (is("BankText")) {
        // PayoutText expects a record with a payout account, so the others are answered before it
        // is called.
        if (IsColumnEmpty(pData, "BankKontoNr"))
            return AnswerText(pRequest, std::string());
        const std::string text = PayoutText(pData);
        return text.empty() ? AnswerNothing(pRequest) : AnswerText(pRequest, text);
    }
    if (is("UrlaubText")) {
        // A switched-off option and a record without leave data both give an empty text and so the
        // same field without a value.
        const std::string text = pApp && pApp->IsPrintUrlaub() ? LeaveText(pData) : std::string();
        return text.empty() ? AnswerNothing(pRequest) : AnswerText(pRequest, text);
    }
    if (is("UrlaubKrankenstandRep")) {
        // Without an application object the record's own leave and sick days are printed.
        if (pApp && pApp->IsUrlaubKSNichtVerw())
            return AnswerText(pRequest, "anderwärtig geführt");
        return AnswerText(pRequest, ReadText(pData, "UrlaubAkt") + " / " + ReadText(pData, "KSTageAkt"));
    }
    if (is("KostenText")) {
        if (!pApp || !pApp->IsPrintKosten())
            return AnswerNothing(pRequest);
        // Outside the statutory data the line is left out; the report goes on.
        try {
            // CostText is finished before AnswerText is called, so an exception in the calculation
            // leaves no half-built answer behind.
            return AnswerText(pRequest, CostText(pData, month, bSchilling));
        } catch (const std::exception&) {
            return AnswerNothing(pRequest);
        }
    }
    if (is("EinbehalteneSVText")) {
        const LONGLONG retained = ReadMoney(pData, "EinbehalteneSV");
        // Only a positive amount gets this line; a negative one is added back in RealNetto
        // instead.
        return retained > 0 ? AnswerText(pRequest, "Einbehaltene SV: " + AmountText(retained))
                            : AnswerNothing(pRequest);
    }
    if (is("FamilienbonusPlusText")) {
        const LONGLONG bonus = ReadMoney(pData, "FamilienbonusPlus");
        return bonus > 0 ? AnswerText(pRequest, "Berücksichtigter Familienbonus Plus: " + AmountText(bonus))
                         : AnswerNothing(pRequest);
    }
    // Names not matched above are not answered here, so they print from the row.
    return FALSE;
}

void RegisterAuszahlungsnachweisFields(CReportRegistry& registry)
{
    // One function serves all the listed ids; it learns which report is running from the view, not
    // from this entry.
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65474, 65476, 65511}, AnswerAuszahlungsnachweis, nullptr, "AnswerAuszahlungsnachweis"}};
    registry.AddFieldProviders(kFields);
}
