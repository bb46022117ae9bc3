// CMainView: what an mBGM export sent, stored once its file was written:
// one package and one message per message of the file with a copy of every
// line, the cancellation time of the messages a storno row cancelled, and
// the message on the payroll lines it reported. All of it in one
// transaction: a failing step leaves nothing of the export marked.
#include "reports/MainView.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "document/MainDoc.h"
#include "payroll/Spalten.h"
#include "reports/fields/MbgmData.h"
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr WORD kMainViewMbgmMarkingMbgmExport = 65202;
constexpr WORD kMbgmStornoExport = 65200;
constexpr WORD kTableMbgmPaket = 338;
constexpr WORD kTableMbgmDetail = 339;

// The columns of a sent line that its stored copy keeps.
constexpr const char* kDetailColumns[] = {
    "AbrmBGMZeileNr",
    "SortId",
    "DienstnehmerNr",
    "GroupInfo",
    "Satzart",
    "Nachname",
    "Vorname",
    "SVNr",
    "BeschaeftigtenGruppe",
    "BeschaeftigtenGruppeErg",
    "Von",
    "Bis",
    "KEoderUE",
    "LeererTarifblock",
    "VerrechbTyp",
    "VerrechbBetrag",
    "VerrechPosTyp",
    "VerrechPosProz",
    "VerrechPosBetrag",
    "Verrechnungsgrundlage",
    "KassaNrExp",
    "DGKontoNr",
    "KassaTyp",
};

// The further columns of a sent row that the marking reads: the package and
// message it starts and the lines it marks.
constexpr const char* kMessageColumns[] = {
    "mBGMPaketNr",  "AbrechnungNr",     "Storno",       "BeitragsMonat",   "Paketreferenzwert",
    "Paketkennung", "GeringfJaehrlich", "mBGMReferenz", "AufrollungMonat", "mBGMMeldungNr",
};

// Copies the value of the sent row's field into the target field.
void CopyValue(CType* pTo, const CType* pFrom)
{
    if (pFrom->IsEmpty())
        pTo->SetEmpty();
    else
        pTo->Assign(*pFrom);
}

// Copies the column of the sent row into the target's column.
void CopyColumn(CDBData& target, const char* pszTarget, CDBData& source, const char* pszSource)
{
    CopyValue(FindSpalte(&target, pszTarget), FindSpalte(&source, pszSource));
}

// A text column, or any column emptied by an empty text.
void SetText(CDBData& data, const char* pszName, const std::string& text)
{
    CType* pField = FindSpalte(&data, pszName);
    if (text.empty())
        pField->SetEmpty();
    else
        pField->Parse(text);
}

// One message of the file: its package and its message row; the new
// message's number.
BOOL AddMessage(CDBData& sent, CDBData& packages, CDBData& messages, const CDateTime& now, LONG& nMessage)
{
    const BOOL bStorno = ReadFlag(&sent, "Storno");
    if (!packages.AddNew())
        return FALSE;
    CopyColumn(packages, "Monat", sent, "BeitragsMonat");
    CopyColumn(packages, "Paketreferenzwert", sent, "Paketreferenzwert");
    CopyColumn(packages, "Paketkennung", sent, "Paketkennung");
    CopyColumn(packages, "GeringfJaehrlich", sent, "GeringfJaehrlich");
    if (auto* pFlag = SpalteAls<CBool>(&packages, "GeringfJaehrlich"); pFlag->IsEmpty())
        pFlag->SetValue(FALSE);
    SpalteAls<CBool>(&packages, "Storno")->SetValue(bStorno ? TRUE : FALSE);
    if (!packages.Update())
        return FALSE;
    const LONG nPackage = packages.KeyValue();

    const CType* pReference = FindSpalte(&sent, "mBGMReferenz");
    const std::string reference = !pReference->IsEmpty() ? pReference->FormatPlain() : std::string();
    if (!messages.AddNew())
        return FALSE;
    SpalteAls<CBaseNum>(&messages, "mBGMPaketNr")->SetValue(nPackage);
    // A cancellation is stored under "St_" and the reference it cancels.
    SetText(messages, "mBGMReferenz", bStorno ? "St_" + reference : reference);
    SetText(messages, "mBGMReferenzUrspr", bStorno ? reference : std::string());
    SetText(messages, "mBGMReferenzVSNrAnf", std::string());
    SchreibeDatum(&messages, "ExportAm", now);
    SetText(messages, "StorniertAm", std::string());
    CopyColumn(messages, "AufrollungMonat", sent, "AufrollungMonat");
    if (!messages.Update())
        return FALSE;
    nMessage = messages.KeyValue();
    if (!bStorno)
        return TRUE;
    // The message the storno row cancels, found by its key.
    const LONG nCancelled = ReadKey(&sent, "mBGMMeldungNr");
    CDBData cancelled(DBID_MBGMMELDUNG, messages.GetDatabase());
    if (nCancelled == EMPTY_LONG || !cancelled.SeekKey(nCancelled) || cancelled.KeyValue() != nCancelled ||
        !cancelled.Edit())
        return FALSE;
    SchreibeDatum(&cancelled, "StorniertAm", now);
    return cancelled.Update();
}

BOOL MarkRows(CDBData& sent, CDBDatabase& db)
{
    CDBData packages(kTableMbgmPaket, &db);
    CDBData messages(DBID_MBGMMELDUNG, &db);
    std::vector<const char*> detailColumns{"mBGMMeldungNr"};
    detailColumns.insert(detailColumns.end(), std::begin(kDetailColumns), std::end(kDetailColumns));
    CMbgmRowBatch details(kTableMbgmDetail, &db, detailColumns);
    if (!sent.MoveFirst() || !packages.Open() || !messages.Open())
        return FALSE;
    // The sent line's fields and their copies', found once.
    CDBData& detail = details.Fields();
    auto* pMessageKey = SpalteAls<CBaseNum>(&detail, "mBGMMeldungNr");
    std::vector<std::pair<CType*, const CType*>> detailFields;
    for (const char* pszColumn : kDetailColumns)
        detailFields.emplace_back(FindSpalte(&detail, pszColumn), FindSpalte(&sent, pszColumn));
    CDateTime now;
    now.SetNow();
    LONG nLastPackage = 0;
    LONG nMessage = EMPTY_LONG;
    // The record and message of the last statement that pointed a record's
    // lines to a message: the next row of that record and message would
    // change nothing.
    LONG nMarkedRecord = EMPTY_LONG;
    LONG nMarkedMessage = EMPTY_LONG;
    std::vector<std::vector<CDaoValue>> marks;
    for (; !sent.IsEOF();) {
        const LONG nPackage = ReadKey(&sent, "mBGMPaketNr");
        if (nPackage != nLastPackage) {
            if (!AddMessage(sent, packages, messages, now, nMessage))
                return FALSE;
            nLastPackage = nPackage;
        }
        const LONG nRecord = ReadKey(&sent, "AbrechnungNr");
        if (!ReadFlag(&sent, "Storno") && nRecord != EMPTY_LONG &&
            (nRecord != nMarkedRecord || nMessage != nMarkedMessage)) {
            marks.push_back({CDaoValue(static_cast<long>(nMessage)), CDaoValue(static_cast<long>(nRecord))});
            nMarkedRecord = nRecord;
            nMarkedMessage = nMessage;
        }
        pMessageKey->SetValue(nMessage);
        for (const auto& [pTo, pFrom] : detailFields)
            CopyValue(pTo, pFrom);
        details.Add();
        if (!sent.MoveNext())
            return FALSE;
    }
    // The lines and the payroll lines' messages go in together once every
    // message is stored.
    return details.Write() &&
           (marks.empty() ||
            db.ExecuteSQLRows("UPDATE AbrmBGMZeile SET mBGMMeldungNr = Param0 WHERE AbrechnungNr = Param1", marks));
}

// The walk over the sent rows loads the columns the marking reads only.
BOOL MarkSentRows(CDBData& sent, CDBDatabase& db)
{
    std::vector<const CType*> read;
    for (const char* pszColumn : kMessageColumns)
        read.push_back(sent.FindField(pszColumn));
    for (const char* pszColumn : kDetailColumns)
        read.push_back(sent.FindField(pszColumn));
    sent.BeginLoadOnly(read);
    const BOOL bMarked = MarkRows(sent, db);
    sent.EndLoadOnly();
    return bMarked;
}

}  // namespace

BOOL CMainView::MarkMBGMReported(WORD nExportId, CDBData* pSent)
{
    if (nExportId != kMainViewMbgmMarkingMbgmExport && nExportId != kMbgmStornoExport)
        return TRUE;
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pSent || !pDatabase || !pDatabase->BeginTrans())
        return FALSE;
    if (!MarkSentRows(*pSent, *pDatabase)) {
        pDatabase->Rollback();
        return FALSE;
    }
    return pDatabase->CommitTrans();
}
