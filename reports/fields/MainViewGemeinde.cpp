// The municipal-tax settlement: per municipality of the workplaces the
// base of the month's records and of the retro-calculations made in it, the
// tax of the month after the allowance of the company's base, the change
// the retro-calculations cause in the earlier months of the year, and the
// texts of the payment to the municipality. The detailed list shows each
// employee's base with the municipality's rate and no allowance.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "document/MainDoc.h"
#include "payroll/BetriebsAbgaben.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "util/MessageBox.h"
#include "values/CalcError.h"
#include "values/FormatSafe.h"

#include <string>

namespace {

// The federal state whose municipal account numbers carry the month.
constexpr LONG kWien = 8;
// The payment slips and transfer files of the municipal tax.
constexpr WORD kZahlschein = 65440;
constexpr WORD kZahlscheinSEPA = 65280;

// The municipality's account, and the one its settings pay it from.
const CMainView::CPaymentAccounts kMunicipalityAccounts = {
    "Gemeinde", "GemeindeSEPAIBAN", "GemeindeSEPAIBAN", "GemeindeSEPABIC", "GemeindeSEPABIC", "SEPAIBAN", "SEPABIC"};

}  // namespace

BOOL CMainView::GetGemeindeFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CGemeindeState& state = m_fieldState.gemeinde;
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const CDateTime month = pApp ? pApp->GetPeriod() : CDateTime();
    const LONG nGemeindeNr = ReadKey(pData, "GemeindeNr");

    if (bMode) {
        // The first group of a run sums the payments to all municipalities
        // for the transfer file's header; then the group's municipality.
        const auto Tax = [&](CGemeindeState& row) -> BOOL {
            const LONG nNr = ReadKey(pData, "GemeindeNr");
            row.nBasis = ReadMoney(pData, "SummeBMGLKommSt") + ReadMoney(pData, "AufrSummeBMGLKommSt");
            row.nSteuer = CalcKommStMitFreibetrag(ReadMoney(pData, "SummeBMGLKommSt"),
                                                  ReadMoney(pData, "GesamtBMGLKommSt"), nNr, month, FALSE);
            CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
            return pDatabase &&
                   CalcRetroLevyDifference(*pDatabase, FALSE, -1, nNr, month, -1, row.nAufrSteuer, nullptr);
        };
        LONGLONG nSum = 0;
        DWORD nCount = 0;
        const WORD nId = pData->GetTableId();
        const BOOL bPayments = pRequest->bPass && (nId == kZahlschein || nId == kZahlscheinSEPA);
        try {
            if (bPayments) {
                for (BOOL ok = TRUE; !pData->IsEOF(); ok = pData->MoveNext()) {
                    CGemeindeState row;
                    if (!ok || !Tax(row))
                        return FALSE;
                    nSum += row.nSteuer + row.nAufrSteuer;
                    ++nCount;
                }
                if (!pData->MoveFirst())
                    return FALSE;
            }
            state = CGemeindeState();
            if (!Tax(state))
                return FALSE;
        } catch (const CCalcError& error) {
            MessageBoxF(MB_ICONERROR, "%s", error.what());
            return FALSE;
        }
        return bPayments ? GetSEPAHeaderFieldValue(pRequest, TRUE, 1, nullptr, nullptr, &nSum, &nCount)
                         : GetSEPAHeaderFieldValue(pRequest, TRUE, 1, nullptr, nullptr, nullptr, nullptr);
    }
    if (GetSEPAMsgIdFieldValue(pRequest))
        return TRUE;

    const LONGLONG gesamt = state.nSteuer + state.nAufrSteuer;
    if (Is(pRequest, "GesamtBMGLKommSt"))
        return AnswerMoney(pRequest, state.nBasis);
    if (Is(pRequest, "SummeKommSt"))
        return AnswerMoney(pRequest, state.nSteuer);
    if (Is(pRequest, "AufrSummeKommSt"))
        return AnswerMoney(pRequest, state.nAufrSteuer);
    if (Is(pRequest, "GesamtKommSt") || Is(pRequest, "GesamtKommStDetail") || Is(pRequest, "Betrag") ||
        Is(pRequest, "SummeBetrag"))
        return AnswerMoney(pRequest, gesamt);
    if (Is(pRequest, "GesamtKommSt00") || Is(pRequest, "Betrag00"))
        return AnswerText(pRequest, FormatAmountLine(gesamt));
    // The base of a row of the municipality's records; the settlement's own
    // rows have none.
    const auto RowBase = [pData] { return ReadMoney(pData, "BMGLKommSt") + ReadMoney(pData, "AufrBMGLKommSt"); };
    if (Is(pRequest, "KommSt"))
        return AnswerMoney(pRequest, CalcKommSt(RowBase(), nGemeindeNr, month, FALSE));
    if (Is(pRequest, "BMGLKommSt"))
        return AnswerMoney(pRequest, RowBase());
    if (Is(pRequest, "AufrollungText"))
        return AnswerText(pRequest, ReadMoney(pData, "AufrBMGLKommSt") != 0 ? " (Aufr.)" : "");
    if (Is(pRequest, "KommStAndererProzentsatzMeldung")) {
        const CDateTime first(month.m_nYear, month.m_nMonth, 1);
        const LONG nRate = GetKommStRateAt(nGemeindeNr, first, FALSE);
        if (nRate == GetKommStRateAt(EMPTY_LONG, first, FALSE))
            return AnswerText(pRequest, "");
        return AnswerText(pRequest, "Berechnung der KommSt erfolgte mittels dem individuellen Satz idHv " +
                                        FormatKommStPercent(nRate) + "%.");
    }
    if (Is(pRequest, "Text1"))
        return AnswerText(pRequest, FormatSafe("KommSt %02u/%04u", static_cast<unsigned>(month.m_nMonth),
                                               static_cast<unsigned>(month.m_nYear)));
    if (Is(pRequest, "DelimiterText1"))
        return AnswerText(pRequest, ":");
    if (Is(pRequest, "Text2"))
        return AnswerText(pRequest, "KontoNr: " + ReadText(pData, "GemeindeNummer"));
    if (Is(pRequest, "DelimiterText2") || Is(pRequest, "Text3") || Is(pRequest, "DelimiterText3") ||
        Is(pRequest, "Text4") || Is(pRequest, "DelimiterText4") || Is(pRequest, "Text5"))
        return AnswerText(pRequest, "");
    if (Is(pRequest, "Beguenstigter"))
        return AnswerText(pRequest, ReadText(pData, "GemeindeBezeichnung"));
    if (Is(pRequest, "KundenReferenz"))
        return AnswerText(pRequest, "GEMEINDE");
    if (Is(pRequest, "Kundendaten")) {
        std::string text = ReadText(pData, "GemeindeNummer");
        if (ReadLong(pData, "Bundesland") == kWien)
            text += FormatSafe("%02u%04u", static_cast<unsigned>(month.m_nMonth),
                               static_cast<unsigned>(month.m_nYear));
        return AnswerText(pRequest, text);
    }
    return GetPaymentAccountFieldValue(pRequest, kMunicipalityAccounts);
}
