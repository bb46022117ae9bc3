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
    // A null-terminated pair of literals; SatzartRep looks the row's Satzart up in pszKind and
    // prints pszCancels.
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
// Looked up by the row's GroupInfo for SatzartMBGM. The T groups give a G kind and the X groups an
// R kind, so "TF" becomes "G3" and "XF" becomes "R3". A group not listed here makes that field
// fail, so a new group needs its line.
constexpr CGroupKind kGroupKinds[] = {
    {"TA", "G1"},
    {"TF", "G3"},
    {"TK", "G5"},
    {"XA", "R1"},
    {"XF", "R3"},
    {"XK", "R5"},
};
// clang-format on

std::string FormatStamp(const CDateTime& when)
{
    // Gives day first with leading zeros, such as "05.03.2025 14:07:09". The casts give each
    // argument the unsigned type that %u expects.
    return FormatSafe("%02u.%02u.%04u %02u:%02u:%02u", static_cast<unsigned>(when.m_nDay),
                      static_cast<unsigned>(when.m_nMonth), static_cast<unsigned>(when.m_nYear),
                      static_cast<unsigned>(when.m_nHour), static_cast<unsigned>(when.m_nMinute),
                      static_cast<unsigned>(when.m_nSecond));
}

// A position and its cancellation both carry an amount, so the two sums take in both kinds.
BOOL IsPosition(const std::string& satzart)
{
    return satzart == "VP" || satzart == "XP";
}

// Puts the data source back on the first row with the detail key (and,
// when given, the source: an earlier message's detail and a new line may
// share a number in the correction mode).
BOOL SeekDetail(CDBData* pData, LONG nDetail, const std::string* pSource = nullptr)
{
    // A linear search from the top, since the row wanted may lie before the current one. FALSE
    // means that a move failed or no row matched; the data source then no longer stands on its old
    // row.
    if (!pData->MoveFirst())
        return FALSE;
    while (!pData->IsEOF()) {
        // Without a source the number alone decides, and the first row that has it wins.
        if (ReadKey(pData, "mBGMDetailNr") == nDetail && (!pSource || ReadText(pData, "Quelle") == *pSource))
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
    // Both values are copied before the first move, because afterwards the fields show another
    // row. They are the only way back to the starting row.
    const LONG nDetail = ReadKey(pData, "mBGMDetailNr");
    const std::string source = ReadText(pData, "Quelle");
    if (bFromFirst ? !pData->MoveFirst() : !pData->MoveNext())
        return FALSE;
    // The visitor ends the walk early by returning FALSE. That is no failure: the starting row is
    // still sought and the result of that search is returned.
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

// Compares the field name with one name after the other and puts the computed value into the
// request. TRUE means the name was handled, even where no value was set; FALSE means an unknown
// name, missing input or a failed walk.
BOOL CMainView::GetMBGMFieldValue(REPORTFIELDREQUEST* pRequest)
{
    // A null request leaves pData null too, so the check below stops before it reads the field
    // name through the request.
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData || !pRequest->pszFieldName)
        return FALSE;
    const std::string name = pRequest->pszFieldName;
    // Returns TRUE so that a branch can set its text and finish in one statement.
    const auto SetText = [pRequest](const std::string& text) {
        pRequest->SetValue(new CText(text));
        return TRUE;
    };

    if (name == "Verarbeitung")
        return SetText("MB");
    if (name == "NameGesamt")
        return SetText(FormatSafe("%s %s", ReadText(pData, "Nachname").c_str(), ReadText(pData, "Vorname").c_str()));
    if (name == "AufrollungMonatRep") {
        if (IsColumnEmpty(pData, "AufrollungMonat"))
            return SetText("");
        const CDateTime month = ReadDate(pData, "AufrollungMonat");
        return SetText(FormatSafe("Aufrollung per: %02u.%02u.%04u", static_cast<unsigned>(month.m_nDay),
                                  static_cast<unsigned>(month.m_nMonth), static_cast<unsigned>(month.m_nYear)));
    }
    if (name == "Optionen") {
        const BOOL bKE = ReadFlag(pData, "KEoderUE");
        const BOOL bLeer = ReadFlag(pData, "LeererTarifblock");
        // The comma appears only between two texts: both flags give "KE/UE, leer", one flag gives
        // its text alone and none gives an empty text.
        return SetText(FormatSafe("%s%s%s", bKE ? "KE/UE" : "", bKE && bLeer ? ", " : "", bLeer ? "leer" : ""));
    }
    if (name == "StorniertAmExportiertAm") {
        if (IsColumnEmpty(pData, "ExportAm"))
            return SetText("");
        std::string text = "exportiert: " + FormatStamp(ReadDate(pData, "ExportAm"));
        // The cancellation time is only added to an export time; a row without ExportAm has
        // returned an empty text above.
        if (!IsColumnEmpty(pData, "StorniertAm"))
            text += ", storniert: " + FormatStamp(ReadDate(pData, "StorniertAm"));
        return SetText(text);
    }
    if (name == "MBGM_SelbstVorschr") {
        const LONG nTyp = ReadLong(pData, "KassaTyp");
        if (nTyp == 0)
            return SetText("PS");
        if (nTyp == 1)
            return SetText("PV");
        // Any other KassaTyp counts as handled, but the request gets no value.
        return TRUE;
    }
    // A ListeNr of 1 or more prints the note instead of the reference.
    if (name == "mBGMReferenzRep")
        return SetText(ReadLong(pData, "ListeNr") >= 1 ? "(noch nicht exportiert)" : ReadText(pData, "mBGMReferenz"));
    if (name == "mBGMReferenzExp")
        return SetText(ReadFlag(pData, "Storno") ? "St-" + ReadText(pData, "mBGMReferenz") : ReadText(pData, "mBGMReferenz"));
    // Filled for a storno row only, where mBGMReferenzExp carries the same reference behind "St-".
    if (name == "mBGMReferenzUrsprExp")
        return SetText(ReadFlag(pData, "Storno") ? ReadText(pData, "mBGMReferenz") : std::string());
    if (name == "SatzartRep") {
        const std::string satzart = ReadText(pData, "Satzart");
        if (satzart.empty())
            return TRUE;
        // A cancellation is printed by the kind it cancels, so "XP" becomes "St. (VP)". Kinds
        // outside the table are printed as they are.
        for (const CCancelKind& kind : kCancelKinds)
            if (satzart == kind.pszKind)
                return SetText(FormatSafe("St. (%s)", kind.pszCancels));
        return SetText(satzart);
    }
    if (name == "AnzahlMBGM") {
        // Read before the walk, because the visitor compares each row with the package of the row
        // the report stands on.
        const std::string package = ReadText(pData, "Paketreferenzwert");
        LONG nCount = 0;
        // Counts the "DN" rows of the package over the whole data source. If the walk fails, the
        // field fails without a value.
        if (!Walk(pData, TRUE, [&](CDBData* pRow) {
                if (ReadText(pRow, "Satzart") == "DN" && ReadText(pRow, "Paketreferenzwert") == package)
                    ++nCount;
                return TRUE;
            }))
            return FALSE;
        pRequest->SetValue(new CLong(nCount));
        return TRUE;
    }
    if (name == "SummeVSUM") {
        LONGLONG nSum = 0;
        // Starts after the current row and stops at the next "DN" row, so it covers the lines up
        // to the next message. With rows DN, VP 100, VP 50, DN, VP 70 and the first DN current,
        // the sum is 150.
        if (!Walk(pData, FALSE, [&](CDBData* pRow) {
                const std::string satzart = ReadText(pRow, "Satzart");
                if (satzart == "DN")
                    return FALSE;
                if (IsPosition(satzart))
                    nSum += ReadMoney(pRow, "VerrechPosBetrag");
                return TRUE;
            }))
            return FALSE;
        pRequest->SetValue(new CMoney(nSum));
        return TRUE;
    }
    if (name == "SummeGSUM") {
        const std::string package = ReadText(pData, "Paketreferenzwert");
        // The sign comes from the current row and applies to every amount added: positions of 100
        // and 50 give 150, or -150 when the current row is a storno.
        const LONGLONG nSign = ReadFlag(pData, "Storno") ? -1 : 1;
        LONGLONG nSum = 0;
        if (!Walk(pData, TRUE, [&](CDBData* pRow) {
                if (IsPosition(ReadText(pRow, "Satzart")) && ReadText(pRow, "Paketreferenzwert") == package)
                    nSum += nSign * ReadMoney(pRow, "VerrechPosBetrag");
                return TRUE;
            }))
            return FALSE;
        pRequest->SetValue(new CMoney(nSum));
        return TRUE;
    }
    if (name == "SatzartMBGM") {
        const std::string group = ReadText(pData, "GroupInfo");
        for (const CGroupKind& kind : kGroupKinds)
            if (group == kind.pszGroup)
                return SetText(kind.pszKind);
        return FALSE;
    }
    // Shared by the three Tarifblock kinds below, where an empty block takes the number three
    // higher: T1 becomes T4, T2 becomes T5 and T3 becomes T6.
    const BOOL bLeer = ReadFlag(pData, "LeererTarifblock");
    if (name == "SatzartTarifblock")
        return SetText(bLeer ? "T4" : "T1");
    if (name == "SatzartTarifblockFW")
        return SetText(bLeer ? "T5" : "T2");
    if (name == "SatzartTarifblockKuerzer1M")
        return SetText(bLeer ? "T6" : "T3");
    if (name == "SVNrExp")
        return SetText(GetSVNrSerial(pRequest, "SVNr"));
    if (name == "GeburtsdatumExp6") {
        const CDateTime birth = BirthDateForSVNr(ReadText(pData, "SVNr"), ReadDate(pData, "Geburtsdatum"), FALSE);
        if (birth.IsEmpty())
            return SetText("");
        // Six digits with the century dropped: 5 March 1987 gives "050387" and a birth year of
        // 2004 ends in "04".
        return SetText(FormatSafe("%02u%02u%02u", static_cast<unsigned>(birth.m_nDay),
                                  static_cast<unsigned>(birth.m_nMonth), static_cast<unsigned>(birth.m_nYear % 100)));
    }
    // A cleared flag is exported as one blank, not as an empty text.
    if (name == "KEoderUEExp")
        return SetText(ReadFlag(pData, "KEoderUE") ? "J" : " ");
    if (name == "SatzartVerrechnungbasis")
        return SetText("BS");
    if (name == "SatzartVerrechnungposition")
        return SetText("V1");
    // These field names are also the column names, so the requested name is used to read the text
    // unchanged.
    if (name == "KassaNrExp" || name == "Paketreferenzwert" || name == "Paketkennung" || name == "DGKontoNr")
        return SetText(ReadText(pData, pRequest->pszFieldName));
    if (name == "GeringfJaehrlich")
        return SetText(ReadFlag(pData, "GeringfJaehrlich") ? "J" : "N");
    return FALSE;
}
