// CMainView: the fields of the booking and cost-centre vouchers, printed
// and exported. A row is a debit row when its "Soll" is set, else a credit
// row; its amount A is "Soll" or else "Haben" (both positive in the data).
// The running debit and credit totals follow every "Soll" and "Haben" asked
// and start again at every reset (a null request).
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <cstring>

namespace {

// Answers one named field per call: the name is compared with the known ones in turn, the first
// match hands a value to the request, and an unknown name ends in FALSE. The two totals live in
// the view's field state, so they outlast a call and a null request has to clear them before a new
// run. Most fields derive from the current row through small lambdas that read their columns only
// when called. BetragSummePerKonto alone moves the data, and steps back to its starting row before
// it answers.
constexpr WORD kOrlandoCostCentres = 65226;

// The text with "0" appended until it has the width; a longer one stays.
std::string PadZerosRight(std::string text, size_t width)
{
    // The test also keeps the unsigned difference from wrapping. "2800" at width 9 gets five zeros
    // and becomes "280000000"; a text of ten characters passes unchanged.
    if (text.size() < width)
        text.append(width - text.size(), '0');
    return text;
}

// Whole units and two cent digits of the absolute amount, "%s,%02u".
std::string UnitsComma(LONGLONG amount)
{
    // The sign is dropped here, so a caller that needs it must print it itself: -12345 gives
    // "123,45" and 5 gives "0,05".
    const unsigned long long value = static_cast<unsigned long long>(amount < 0 ? -amount : amount);
    return FormatSafe("%llu,%02u", value / 100, static_cast<unsigned>(value % 100));
}

std::string TwoDigits(unsigned value)
{
    return FormatSafe("%02u", value);
}

}  // namespace

BOOL CMainView::GetBuchungsbelegFieldValue(REPORTFIELDREQUEST* pRequest)
{
    // A reference, so that the additions below reach the view's state and not a copy.
    CVoucherState& totals = m_fieldState.voucher;
    if (!pRequest) {
        totals = {};
        return TRUE;
    }
    CDBData* pData = pRequest->pData;
    const char* pszName = pRequest->pszFieldName;
    if (!pData || !pszName)
        return FALSE;
    const auto is = [pszName](const char* pszField) { return std::strcmp(pszName, pszField) == 0; };
    const auto answer = [pRequest](CType* pValue) {
        pRequest->SetValue(pValue);
        return TRUE;
    };
    const auto text = [&answer](const std::string& value) { return answer(new CText(value)); };

    if (is("Soll") || is("Haben")) {
        // An empty column counts as 0. The request gets no value here and the answer is FALSE; the
        // total grows per request, not per row, so a second request for the same row adds its
        // amount again.
        const LONGLONG value = IsColumnEmpty(pData, pszName) ? 0 : ReadMoney(pData, pszName);
        (is("Soll") ? totals.nSoll : totals.nHaben) += value;
        return FALSE;
    }
    if (is("SummeSoll"))
        return answer(new CMoney(totals.nSoll));
    if (is("SummeHaben"))
        return answer(new CMoney(totals.nHaben));

    const CQDLohnApp* pApp = GetQDLohnApp();
    const CDateTime month = pApp ? pApp->GetPeriod() : CDateTime();
    const unsigned nMonth = month.m_nMonth;
    // The row's values, read only for the fields that need them.
    const auto debit = [pData] { return !IsColumnEmpty(pData, "Soll"); };
    // The side is chosen by whether "Soll" is filled, not by its value: a "Soll" of 0 still makes
    // a debit row.
    const auto amount = [pData, &debit] { return ReadMoney(pData, debit() ? "Soll" : "Haben"); };
    const auto nr = [pData] { return ReadText(pData, "Nr"); };
    const auto contra = [pData] { return ReadText(pData, "MFKontoNr"); };
    // The row's own account, or the contra account when the row has none.
    const auto account = [&nr, &contra] { return nr().empty() ? contra() : nr(); };
    const auto costCentre = [pData] {
        // The column is tested first because a query may come without it; the cost centre is then
        // empty, as for a row without one.
        return HasColumn(pData, "KoStNr") ? ReadText(pData, "KoStNr") : std::string();
    };
    const auto belegText = [pData, nMonth, &month] {
        return FormatSafe("%s %02u/%u", ReadText(pData, "Bezeichnung").c_str(), nMonth,
                          static_cast<unsigned>(month.m_nYear));
    };

    if (is("BelegDatum")) {
        const CDateTime today = ReportClock().Now();
        return text(FormatSafe("%02u.%02u.%04u", static_cast<unsigned>(today.m_nDay),
                               static_cast<unsigned>(today.m_nMonth), static_cast<unsigned>(today.m_nYear)));
    }
    if (is("BelegNr"))
        return text("PV" + TwoDigits(nMonth));
    if (is("BelegMonat") || is("UVAPeriode"))
        return text(TwoDigits(nMonth));
    if (is("BelegText"))
        return text(belegText());
    if (is("KoStText"))
        return costCentre().empty() ? TRUE : text(belegText());
    // The row's own account stands on the row's own side and the contra account on the other. A
    // debit row with Nr 6200 and MFKontoNr 3600 gives SollKonto 6200 and HabenKonto 3600, a credit
    // row the reverse. With an empty Nr both fields give the contra account.
    if (is("SollKonto"))
        return text(debit() && !nr().empty() ? nr() : contra());
    if (is("HabenKonto"))
        return text(!debit() && !nr().empty() ? nr() : contra());
    if (is("BetragMF2"))
        return text((amount() < 0 ? "-" : "") + UnitsComma(amount()));
    if (is("SollKoSt"))
        return text(debit() ? costCentre() : std::string());
    if (is("HabenKoSt"))
        return text(debit() ? std::string() : costCentre());
    if (is("Belegart")) {
        const std::string kind = pApp ? pApp->GetExportBelegart() : std::string();
        return text(kind.empty() ? "PV" : kind);
    }
    if (is("KontoRSFiBu"))
        return text(PadZerosRight(account(), 9));
    if (is("GegenKontoRSFiBu"))
        return text(PadZerosRight(contra(), 9));
    if (is("KoStRSFiBu") || is("KoStOrlando") || is("KoStQDFibu"))
        return text(costCentre());
    if (is("SollHaben"))
        return text(debit() ? "S" : "H");
    if (is("Vorzeichen"))
        return text(amount() < 0 ? "-" : "+");
    if (is("BetragRSFiBu")) {
        std::string value = UnitsComma(amount());
        // Zeros fill the left up to 12 characters, the comma included: "123,45" becomes
        // "000000123,45". The sign is not part of this field; "Vorzeichen" gives it.
        if (value.size() < 12)
            value.insert(0, 12 - value.size(), '0');
        return text(value);
    }
    if (is("KontoQDFibu"))
        return text(account());
    if (is("GegenKontoQDFibu"))
        return text(contra());
    if (is("BetragQDFibu")) {
        const LONGLONG value = amount();
        // The amount stays in cents without a separator, so 123,45 is written as "12345".
        return text(FormatSafe("%s%llu", value < 0 ? "-" : "",
                               static_cast<unsigned long long>(value < 0 ? -value : value)));
    }
    if (is("BetragSelectLine") || is("BetragOrlando"))
        return answer(new CMoney(amount()));
    if (is("BelegDatumSelectLine"))
        return text(FormatSafe("%04u%02u%02u", static_cast<unsigned>(month.m_nYear), nMonth,
                               static_cast<unsigned>(month.m_nDay)));
    if (is("ErfassungDatumSelectLine")) {
        const CDateTime today = ReportClock().Now();
        return text(FormatSafe("%04u%02u%02u", static_cast<unsigned>(today.m_nYear),
                               static_cast<unsigned>(today.m_nMonth), static_cast<unsigned>(today.m_nDay)));
    }
    if (is("BelegNrSelectLine"))
        return text("LB" + TwoDigits(nMonth));
    if (is("Klientennummer"))
        return answer(new CLong(pApp ? pApp->GetExportKlientennummer() : 0));
    if (is("Geschaeftsjahr"))
        return text(pApp ? pApp->GetExportGeschaeftsjahr() : std::string());
    if (is("Bilanzstichtag")) {
        if (!pApp)
            return FALSE;
        CDateTime day = pApp->GetBalanceSheetDateInPeriodYear();
        // The day after the balance sheet date, one year earlier: 31.12.2023 becomes 01.01.2024
        // and then 01.01.2023. The order matters around a leap day: 28.02.2025 leads to
        // 01.03.2024, while subtracting the year first would give 29.02.2024.
        day.AddDays(1);
        day.SubtractYears(1);
        return text(FormatSafe("%02u.%02u.%04u", static_cast<unsigned>(day.m_nDay), static_cast<unsigned>(day.m_nMonth),
                               static_cast<unsigned>(day.m_nYear)));
    }
    // The DVO accounts do not change places with the side of the row; "VorzeichenDVO" carries the
    // side instead, "-" for a debit row.
    if (is("SollKontoDVO"))
        return text(PadZerosRight(contra(), 6));
    if (is("HabenKontoDVO"))
        return text(PadZerosRight(account(), 6));
    if (is("VorzeichenDVO"))
        return text(debit() ? "-" : "+");
    if (is("KoreZeilenInfo"))
        return text(pData->GetTableId() == kOrlandoCostCentres && !costCentre().empty() ? "J" : "N");
    if (is("BetragSummePerKonto")) {
        // The rows of the same account that follow, then back to this row.
        const std::string own = nr();
        // The side is fixed by the starting row. Of the following rows only amounts on that side
        // are added: Soll 100, Haben 40, Soll 50 on one account give 150 from the first row.
        const char* pszSide = debit() ? "Soll" : "Haben";
        LONGLONG sum = amount();
        int steps = 0;
        BOOL bMoved = TRUE;
        for (;;) {
            if (!pData->MoveNext()) {
                bMoved = FALSE;
                break;
            }
            // Counts each move that succeeded, also the one onto the next account or past the end,
            // so that the loop below goes back exactly as far. Only adjacent rows are summed, so
            // the data has to be ordered by "Nr".
            ++steps;
            if (pData->IsEOF() || ReadText(pData, "Nr") != own)
                break;
            if (!IsColumnEmpty(pData, pszSide))
                sum += ReadMoney(pData, pszSide);
        }
        for (; steps > 0; --steps)
            if (!pData->MovePrev())
                return FALSE;
        // A failed move leaves the sum incomplete, so it is withheld even though the row has been
        // restored.
        return bMoved ? answer(new CMoney(sum)) : FALSE;
    }
    return FALSE;
}
