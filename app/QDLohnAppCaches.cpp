// The application's caches of the open database: options, company values,
// the logged-in user's rights, the calculation parameters handed to the
// statutory data, and the export paths.
#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"

#include "app/LiveRecord.h"
#include "calc/BerDaten.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "values/TypeMoney.h"
#include "db/TypePtr.h"
#include "util/Files.h"

namespace {

// The option flags that ResetOptions writes, with their defaults, in the
// order of the options table.
struct OptionFlagDefault {
    const char* name;
    BOOL value;
};

// clang-format off
const OptionFlagDefault kOptionFlagDefaults[] = {
    {"StichtagMeldung",         TRUE},
    {"ForceWith3Dec",           FALSE},
    {"Altersunterscheidung",    TRUE},
    {"Preview",                 TRUE},
    {"PreviewAgain",            TRUE},
    {"PrintATS",                FALSE},
    {"PrintUrlaub",             TRUE},
    {"PrintKosten",             FALSE},
    {"PrintDatum",              TRUE},
    {"PrintQuarter",            FALSE},
    {"PrintKSQuer",             FALSE},
    {"PrintEntgelt",            FALSE},
    {"PrintGKK",                TRUE},
    {"ExportSVTest",            FALSE},
    {"ExportBankRulebook60",    TRUE},
    {"ExportBankRulebookISO",   TRUE},
    {"ExportBankSEPATimestamp", FALSE},
    {"ELDAHeader",              FALSE},
    {"ExportBankSALA",          FALSE},
    {"UrlaubKSNichtVerw",       FALSE},
    {"HinweisUnterJL16",        TRUE},
    {"HinweisAnAb",             TRUE},
    {"HinweisECard",            TRUE},
};
// clang-format on

// The cached option flags, in the order of the options table.
struct CachedOptionFlag {
    const char* name;
    // Pointer to the int member that receives the flag, which lets one loop in LoadOptions fill
    // them all. Only int members of COptionCache fit this type; the BYTE, text and date members
    // are read one by one instead.
    int COptionCache::*member;
};

// clang-format off
const CachedOptionFlag kCachedOptionFlags[] = {
    {"StichtagMeldung",         &COptionCache::bStichtagMeldung},
    {"Altersunterscheidung",    &COptionCache::bAltersunterscheidung},
    {"Preview",                 &COptionCache::bPreview},
    {"PrintATS",                &COptionCache::bPrintATS},
    {"PrintUrlaub",             &COptionCache::bPrintUrlaub},
    {"PrintKosten",             &COptionCache::bPrintKosten},
    {"PrintDatum",              &COptionCache::bPrintDatum},
    {"PrintQuarter",            &COptionCache::bPrintQuarter},
    {"PrintKSQuer",             &COptionCache::bPrintKSQuer},
    {"PrintEntgelt",            &COptionCache::bPrintEntgelt},
    {"PrintGKK",                &COptionCache::bPrintGKK},
    {"ExportSVTest",            &COptionCache::bExportSVTest},
    {"ExportBankRulebook60",    &COptionCache::bExportBankRulebook60},
    {"ExportBankRulebookISO",   &COptionCache::bExportBankRulebookISO},
    {"ExportBankSEPATimestamp", &COptionCache::bExportBankSEPATimestamp},
    {"ELDAHeader",              &COptionCache::bELDAHeader},
    {"PreviewAgain",            &COptionCache::bPreviewAgain},
    {"ExportBankSALA",          &COptionCache::bExportBankSALA},
    {"UrlaubKSNichtVerw",       &COptionCache::bUrlaubKSNichtVerw},
    {"KeineAutoLohnartenWarn",  &COptionCache::bKeineAutoLohnartenWarn},
    {"ExportBankRulebook90",    &COptionCache::bExportBankRulebook90},
};
// clang-format on

}  // namespace

// ---- options ---------------------------------------------------------------------------------

void CQDLohnApp::LoadOptions()
{
    // Without a row to read, the whole block is skipped and m_options keeps what it held before;
    // nothing is set back to defaults here.
    CLiveRecord record(DBID_OPTIONEN);
    if (record && record->MoveFirst() && record->IsOnRecord()) {
        CDBData* r = record.Get();
        COptionCache& o = m_options;
        // The table pairs each column with its member by name, so the order of its rows has no
        // effect on the result.
        for (const CachedOptionFlag& flag : kCachedOptionFlags)
            o.*flag.member = ReadFlag(r, flag.name);
        // This flag lives in a global variable and not in COptionCache, so it cannot be a row of
        // kCachedOptionFlags and needs its own line.
        g_bForceWith3Dec = ReadFlag(r, "ForceWith3Dec");
        // The cache keeps this value in one byte, so the column has to stay within 0 to 255; the
        // default of 31 written by ResetOptions does.
        o.nKScheinStichtag = static_cast<BYTE>(ReadLong(r, "KScheinStichtag"));
        o.dtBilanzstichtag = CTypePtr<CSDate>(r, "Bilanzstichtag").GetValue();
        o.nZinssatz = ReadLong(r, "Zinssatz");
        o.nWertpapierdeckung = ReadLong(r, "Wertpapierdeckung");
        o.nPrintAuszahlungsnachweisTyp = CTypePtr<CKey>(r, "PrintAuszahlungsnachweisTyp").GetValue();
        o.nExportFIBUTyp = CTypePtr<CKey>(r, "ExportFIBUTyp").GetValue();
        o.strExportBelegart = ReadText(r, "ExportBelegart");
        o.nExportKlientennummer = ReadLong(r, "ExportKlientennummer");
        o.strExportGeschaeftsjahr = ReadText(r, "ExportGeschaeftsjahr");
        o.strExportKassaNr = ReadText(r, "ExportKassaNr");
        o.nExportSVProgTyp = static_cast<BYTE>(ReadLong(r, "ExportSVProgTyp"));
        o.strExportSVProgDir = ReadText(r, "ExportSVProgDir");
        o.strExportSVProgParam = ReadText(r, "ExportSVProgParam");
    }
    // Stands outside the block above because the paths depend on the document and not on the
    // options: they are rebuilt even when the options row could not be read.
    BuildExportPaths();
}

// Writes the defaults into the fields of the options record that FindDBData returns, and does
// nothing when there is none. m_options is not touched, so the getters keep returning the old
// values until LoadOptions reads the row again. This method does not call for the record to be
// stored either.
void CQDLohnApp::ResetOptions()
{
    CDBData* r = FindDBData(DBID_OPTIONEN);
    if (!r)
        return;
    // The default date is the last day of the current year: a reset on any day of 2024 gives 31
    // December 2024. SetNow serves only to supply the year.
    CDateTime yearEnd;
    yearEnd.SetNow();
    yearEnd = CDateTime(yearEnd.m_nYear, 12, 31);
    CTypePtr<CLong>(r, "KScheinStichtag") = 31;
    CTypePtr<CSDate>(r, "Bilanzstichtag") = yearEnd;
    CTypePtr<CLong>(r, "Zinssatz") = 400;
    CTypePtr<CKey>(r, "PrintAuszahlungsnachweisTyp") = 1;
    CTypePtr<CKey>(r, "ExportFIBUTyp") = 1;
    CTypePtr<CBaseText>(r, "ExportKassaNr") = std::string("ED");
    CTypePtr<CLong>(r, "ExportSVProgTyp") = 1;
    CTypePtr<CBaseText>(r, "ExportSVProgDir") = std::string("/opt/GKKDFU");
    // Emptied explicitly, so that a parameter entered earlier does not survive the reset.
    CTypePtr<CBaseText>(r, "ExportSVProgParam").SetEmpty();
    // Each name must match a column of the options table exactly. The list differs from
    // kCachedOptionFlags: it also resets flags that are not cached in m_options, such as
    // HinweisECard.
    for (const OptionFlagDefault& flag : kOptionFlagDefaults)
        CTypePtr<CBool>(r, flag.name) = flag.value;
}

// ---- company ----------------------------------------------------------------------------------

void CQDLohnApp::LoadCompanyCache()
{
    CLiveRecord record(DBID_FIRMA);
    if (!record)
        return;
    CDBData* r = record.Get();
    // The live company record stands on its current row; a record made for
    // this load is moved to the one row first.
    if (!r->IsOnRecord() && (!r->MoveFirst() || !r->IsOnRecord()))
        return;
    // From here on a row is certain. The returns above leave the cache as it was, so a failed load
    // never mixes old and new company values.
    CCompanyCache& c = m_company;
    c.strBezeichnung = ReadText(r, "Bezeichnung");
    c.strDVRNr = ReadText(r, "DVRNr");
    c.strFANr = ReadText(r, "FANr");
    c.strFASteuerNr = ReadText(r, "FASteuerNr");
    c.nCentausgleich = static_cast<BYTE>(ReadLong(r, "Centausgleich"));
    c.bExportSteuerberater = ReadFlag(r, "ExportSteuerberater");
    c.bGeringfMonatlich = ReadFlag(r, "GeringfMonatlich");
    c.bGeringfMVMonatlich = ReadFlag(r, "GeringfMVMonatlich");
    c.bDBVerringert2023_2024 = ReadFlag(r, "DBVerringert2023_2024");
    c.bDBVerringert2023_2024_Bestaetigt = ReadFlag(r, "DBVerringert2023_2024_Bestaetigt");
    // The calculation reads this flag from CBerDaten and not from the cache, so it has to be
    // passed on at each load. A change to the company row therefore takes effect there only after
    // this method has run again.
    CBerDaten::SetDBVerringert2023_2024(c.bDBVerringert2023_2024);
}

// ---- user rights --------------------------------------------------------------------------------

void CQDLohnApp::LoadUserRights(long userNo)
{
    // The rights of one user never carry over to another: an unknown user
    // has none.
    m_rights = CUserRights();
    // Set before the lookup, so GetUserNr returns the requested number even when no row is found;
    // the name and all rights then stay empty.
    m_rights.nUserNr = userNo;
    CLiveRecord record(DBID_BENUTZER);
    if (!record || !record->SeekKey(userNo))
        return;
    CDBData* r = record.Get();
    // One number yields two flags: 0 means all rights, 2 means export only, and any other value,
    // such as 1, sets neither. The two can therefore never be set together. Admin and the two
    // single rights come from columns of their own and do not depend on it.
    const LONG rights = ReadLong(r, "Rechte");
    m_rights.bAdmin = ReadFlag(r, "Admin");
    m_rights.bAllRights = rights == 0 ? 1 : 0;
    m_rights.bRechteEinAustritt = ReadFlag(r, "RechteEinAustritt");
    m_rights.bRechteVerwaltung = ReadFlag(r, "RechteVerwaltung");
    m_rights.bExportOnly = rights == 2 ? 1 : 0;
    m_rights.strName = ReadText(r, "Name");
}

// ---- calculation parameters ------------------------------------------------------------------------

void CQDLohnApp::LoadCalcParameters()
{
    CLiveRecord record(DBID_BERDATENPARAM);
    // Returns before ClearParams, so parameters loaded earlier stay in place when no first row can
    // be reached.
    if (!record || !record->MoveFirst())
        return;
    CDBData* r = record.Get();
    CBerDaten cursor;
    // The old parameters must go before the first row is added; otherwise a second load, for
    // instance after another database was opened, would add its rows to those of the first.
    cursor.ClearParams();
    while (!r->IsEOF()) {
        cursor.AddBerDatenParam(CTypePtr<CKey>(r, "BerDatenParam").GetValue(),
                                CTypePtr<CSDate>(r, "MonatAb").GetValue(), CTypePtr<CSDate>(r, "MonatBis").GetValue(),
                                CTypePtr<CKey>(r, "Schluessel").GetValue(), ReadLong(r, "Wert"));
        // Leaves the loop when the move fails, since a record that neither advances nor reaches
        // its end would add the same row forever.
        if (!r->MoveNext())
            break;
    }
}

// ---- export paths ------------------------------------------------------------------------------------

void CQDLohnApp::BuildExportPaths()
{
    // Stays empty while no document exists; the file names below are then combined with an empty
    // folder.
    std::string folder;
    // Each database gets a subfolder named after its file: with the export folder "/exp" and the
    // database "/data/Muster.zirbo" the bank file becomes "/exp/Muster/Bank.txt". Two databases of
    // the same file name in different folders share one subfolder if their export folder is the
    // same. Only path texts are built here; the folder is not created.
    if (const CAppDocument* doc = GetAppDocument())
        folder = CombinePath(doc->GetExportFolder(), RemoveExtension(GetLastPathPart(doc->GetDatabasePath())));
    m_exportPaths.strBankTxt = CombinePath(folder, "Bank.txt");
    m_exportPaths.strBankXml = CombinePath(folder, "Bank.xml");
    m_exportPaths.strFibuTxt = CombinePath(folder, "FIBU.txt");
    m_exportPaths.strGkkdfuTxt = CombinePath(folder, "GKKDFU.txt");
    m_exportPaths.strGemeindeXml = CombinePath(folder, "Gemeinde.xml");
    m_exportPaths.strDienstgeberabgabeXml = CombinePath(folder, "Dienstgeberabgabe.xml");
    m_exportPaths.strProtokoll = CombinePath(folder, "Protokoll");
}
