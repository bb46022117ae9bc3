// CMainView: the fields of the monthly contribution-basis report (mBGM),
// printed (65202) and exported (65202, storno 65200). The row is a line of
// one message of VMBGM; the package and message totals walk the data
// source and put it back on the row they started from.
#include "reports/MainView.h"

#include "app/AppChecks.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <functional>

namespace {

// A cancellation kind and the kind it cancels.
struct CCancelKind {
    const char* pszKind;
    const char* pszCancels;
};
// clang-format off
constexpr CCancelKind kCancelKinds[] = {
    {"XF", "TF"},
    {"XK", "TK"},
    {"XA", "TA"},
    {"XB", "VB"},
    {"XP", "VP"},
};

// The record kind of a message's employee record by its group.
struct CGroupKind {
    const char* pszGroup;
    const char* pszKind;
};
constexpr CGroupKind kGroupKinds[] = {
    {"TA", "G1"},
    {"TF", "G3"},
    {"TK", "G5"},
    {"XA", "R1"},
    {"XF", "R3"},
    {"XK", "R5"},
};
// clang-format on

// A flag of the row: a yes/no field, or a number column of the query row
// (any non-zero value is set).
BOOL IsTrue(CDBData* pData, const char* pszName)
{
    if (const auto* pFlag = dynamic_cast<const CBool*>(pData->FindField(pszName)))
        return !pFlag->IsEmpty() && pFlag->GetValue() != 0;
    return !IsRowColumnEmpty(pData, pszName) && ReadRowLong(pData, pszName) != 0;
}

std::string Text(CDBData* pData, const char* pszName)
{
    return ReadRowText(pData, pszName);
}

std::string FormatStamp(const CDateTime& when)
{
    return FormatSafe("%02u.%02u.%04u %02u:%02u:%02u", static_cast<unsigned>(when.m_nDay),
                      static_cast<unsigned>(when.m_nMonth), static_cast<unsigned>(when.m_nYear),
                      static_cast<unsigned>(when.m_nHour), static_cast<unsigned>(when.m_nMinute),
                      static_cast<unsigned>(when.m_nSecond));
}

BOOL IsPosition(const std::string& satzart)
{
    return satzart == "VP" || satzart == "XP";
}

// Puts the data source back on the first row with the detail key (and,
// when given, the source: an earlier message's detail and a new line may
// share a number in the correction mode).
BOOL SeekDetail(CDBData* pData, LONG nDetail, const std::string* pSource = nullptr)
{
    if (!pData->MoveFirst())
        return FALSE;
    while (!pData->IsEOF()) {
        if (ReadRowKey(pData, "mBGMDetailNr") == nDetail && (!pSource || Text(pData, "Quelle") == *pSource))
            return TRUE;
        if (!pData->MoveNext())
            return FALSE;
    }
    return FALSE;
}

// Walks the rows from the first (or after the current one) and returns to
// the current row; FALSE when a move fails.
BOOL Walk(CDBData* pData, BOOL bFromFirst, const std::function<BOOL(CDBData*)>& visit)
{
    const LONG nDetail = ReadRowKey(pData, "mBGMDetailNr");
    const std::string source = Text(pData, "Quelle");
    if (bFromFirst ? !pData->MoveFirst() : !pData->MoveNext())
        return FALSE;
    while (!pData->IsEOF() && visit(pData))
        if (!pData->MoveNext())
            return FALSE;
    return SeekDetail(pData, nDetail, &source);
}

}  // namespace

BOOL CMainView::SeekMBGMDetail(CDBData* pData, LONG nDetail)
{
    return SeekDetail(pData, nDetail);
}

BOOL CMainView::GetMBGMFieldValue(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData || !pRequest->pszFieldName)
        return FALSE;
    const std::string name = pRequest->pszFieldName;
    const auto SetText = [pRequest](const std::string& text) {
        pRequest->SetValue(new CText(text));
        return TRUE;
    };

    if (name == "Verarbeitung")
        return SetText("MB");
    if (name == "NameGesamt")
        return SetText(FormatSafe("%s %s", Text(pData, "Nachname").c_str(), Text(pData, "Vorname").c_str()));
    if (name == "AufrollungMonatRep") {
        if (IsRowColumnEmpty(pData, "AufrollungMonat"))
            return SetText("");
        const CDateTime month = ReadRowDate(pData, "AufrollungMonat");
        return SetText(FormatSafe("Aufrollung per: %02u.%02u.%04u", static_cast<unsigned>(month.m_nDay),
                                  static_cast<unsigned>(month.m_nMonth), static_cast<unsigned>(month.m_nYear)));
    }
    if (name == "Optionen") {
        const BOOL bKE = IsTrue(pData, "KEoderUE");
        const BOOL bLeer = IsTrue(pData, "LeererTarifblock");
        return SetText(FormatSafe("%s%s%s", bKE ? "KE/UE" : "", bKE && bLeer ? ", " : "", bLeer ? "leer" : ""));
    }
    if (name == "StorniertAmExportiertAm") {
        if (IsRowColumnEmpty(pData, "ExportAm"))
            return SetText("");
        std::string text = "exportiert: " + FormatStamp(ReadRowDate(pData, "ExportAm"));
        if (!IsRowColumnEmpty(pData, "StorniertAm"))
            text += ", storniert: " + FormatStamp(ReadRowDate(pData, "StorniertAm"));
        return SetText(text);
    }
    if (name == "MBGM_SelbstVorschr") {
        const LONG nTyp = ReadRowLong(pData, "KassaTyp");
        if (nTyp == 0)
            return SetText("PS");
        if (nTyp == 1)
            return SetText("PV");
        return TRUE;
    }
    if (name == "mBGMReferenzRep")
        return SetText(ReadRowLong(pData, "ListeNr") >= 1 ? "(noch nicht exportiert)" : Text(pData, "mBGMReferenz"));
    if (name == "mBGMReferenzExp")
        return SetText(IsTrue(pData, "Storno") ? "St-" + Text(pData, "mBGMReferenz") : Text(pData, "mBGMReferenz"));
    if (name == "mBGMReferenzUrsprExp")
        return SetText(IsTrue(pData, "Storno") ? Text(pData, "mBGMReferenz") : std::string());
    if (name == "SatzartRep") {
        const std::string satzart = Text(pData, "Satzart");
        if (satzart.empty())
            return TRUE;
        for (const CCancelKind& kind : kCancelKinds)
            if (satzart == kind.pszKind)
                return SetText(FormatSafe("St. (%s)", kind.pszCancels));
        return SetText(satzart);
    }
    if (name == "AnzahlMBGM") {
        const std::string package = Text(pData, "Paketreferenzwert");
        LONG nCount = 0;
        if (!Walk(pData, TRUE, [&](CDBData* pRow) {
                if (Text(pRow, "Satzart") == "DN" && Text(pRow, "Paketreferenzwert") == package)
                    ++nCount;
                return TRUE;
            }))
            return FALSE;
        pRequest->SetValue(new CLong(nCount));
        return TRUE;
    }
    if (name == "SummeVSUM") {
        LONGLONG nSum = 0;
        if (!Walk(pData, FALSE, [&](CDBData* pRow) {
                const std::string satzart = Text(pRow, "Satzart");
                if (satzart == "DN")
                    return FALSE;
                if (IsPosition(satzart))
                    nSum += ReadRowMoney(pRow, "VerrechPosBetrag");
                return TRUE;
            }))
            return FALSE;
        pRequest->SetValue(new CMoney(nSum));
        return TRUE;
    }
    if (name == "SummeGSUM") {
        const std::string package = Text(pData, "Paketreferenzwert");
        const LONGLONG nSign = IsTrue(pData, "Storno") ? -1 : 1;
        LONGLONG nSum = 0;
        if (!Walk(pData, TRUE, [&](CDBData* pRow) {
                if (IsPosition(Text(pRow, "Satzart")) && Text(pRow, "Paketreferenzwert") == package)
                    nSum += nSign * ReadRowMoney(pRow, "VerrechPosBetrag");
                return TRUE;
            }))
            return FALSE;
        pRequest->SetValue(new CMoney(nSum));
        return TRUE;
    }
    if (name == "SatzartMBGM") {
        const std::string group = Text(pData, "GroupInfo");
        for (const CGroupKind& kind : kGroupKinds)
            if (group == kind.pszGroup)
                return SetText(kind.pszKind);
        return FALSE;
    }
    const BOOL bLeer = IsTrue(pData, "LeererTarifblock");
    if (name == "SatzartTarifblock")
        return SetText(bLeer ? "T4" : "T1");
    if (name == "SatzartTarifblockFW")
        return SetText(bLeer ? "T5" : "T2");
    if (name == "SatzartTarifblockKuerzer1M")
        return SetText(bLeer ? "T6" : "T3");
    if (name == "SVNrExp")
        return SetText(GetSVNrSerial(pRequest, "SVNr"));
    if (name == "GeburtsdatumExp6") {
        const CDateTime birth = BirthDateForSVNr(Text(pData, "SVNr"), ReadRowDate(pData, "Geburtsdatum"), FALSE);
        if (birth.IsEmpty())
            return SetText("");
        return SetText(FormatSafe("%02u%02u%02u", static_cast<unsigned>(birth.m_nDay),
                                  static_cast<unsigned>(birth.m_nMonth), static_cast<unsigned>(birth.m_nYear % 100)));
    }
    if (name == "KEoderUEExp")
        return SetText(IsTrue(pData, "KEoderUE") ? "J" : " ");
    if (name == "SatzartVerrechnungbasis")
        return SetText("BS");
    if (name == "SatzartVerrechnungposition")
        return SetText("V1");
    if (name == "KassaNrExp" || name == "Paketreferenzwert" || name == "Paketkennung" || name == "DGKontoNr")
        return SetText(Text(pData, pRequest->pszFieldName));
    if (name == "GeringfJaehrlich")
        return SetText(IsTrue(pData, "GeringfJaehrlich") ? "J" : "N");
    return FALSE;
}
