// The application's caches of the open database: options, company values,
// the logged-in user's rights, the calculation parameters handed to the
// statutory data, and the export paths.
#include "app/QDLohnApp.h"

#include "app/LiveRecord.h"
#include "calc/BerDaten.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "values/TypeMoney.h"
#include "db/TypePtr.h"
#include "util/Files.h"

namespace {

LONG Num(CDBData* record, const char* name)
{
    return CTypePtr<CLong>(record, name).GetValue();
}

int Flag(CDBData* record, const char* name)
{
    return CTypePtr<CBool>(record, name).GetValue() ? 1 : 0;
}

std::string Text(CDBData* record, const char* name)
{
    return CTypePtr<CBaseText>(record, name).GetValue();
}

// The option flags that ResetOptions writes, with their defaults, in the
// order of the options table.
struct OptionFlagDefault {
    const char* name;
    BOOL value;
};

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

// The cached option flags, in the order of the options table.
struct CachedOptionFlag {
    const char* name;
    int COptionCache::*member;
};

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

}  // namespace

// ---- options ---------------------------------------------------------------------------------

void CQDLohnApp::LoadOptions()
{
    CLiveRecord record(DBID_OPTIONEN);
    if (record && record->MoveFirst() && record->IsOnRecord()) {
        CDBData* r = record.Get();
        COptionCache& o = m_options;
        for (const CachedOptionFlag& flag : kCachedOptionFlags)
            o.*flag.member = Flag(r, flag.name);
        g_bForceWith3Dec = Flag(r, "ForceWith3Dec");
        o.nKScheinStichtag = static_cast<BYTE>(Num(r, "KScheinStichtag"));
        o.dtBilanzstichtag = CTypePtr<CSDate>(r, "Bilanzstichtag").GetValue();
        o.nZinssatz = Num(r, "Zinssatz");
        o.nWertpapierdeckung = Num(r, "Wertpapierdeckung");
        o.nPrintAuszahlungsnachweisTyp = CTypePtr<CKey>(r, "PrintAuszahlungsnachweisTyp").GetValue();
        o.nExportFIBUTyp = CTypePtr<CKey>(r, "ExportFIBUTyp").GetValue();
        o.strExportBelegart = Text(r, "ExportBelegart");
        o.nExportKlientennummer = Num(r, "ExportKlientennummer");
        o.strExportGeschaeftsjahr = Text(r, "ExportGeschaeftsjahr");
        o.strExportKassaNr = Text(r, "ExportKassaNr");
        o.nExportSVProgTyp = static_cast<BYTE>(Num(r, "ExportSVProgTyp"));
        o.strExportSVProgDir = Text(r, "ExportSVProgDir");
        o.strExportSVProgParam = Text(r, "ExportSVProgParam");
    }
    BuildExportPaths();
}

void CQDLohnApp::ResetOptions()
{
    CDBData* r = FindDBData(DBID_OPTIONEN);
    if (!r)
        return;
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
    CTypePtr<CBaseText>(r, "ExportSVProgParam").SetEmpty();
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
    CCompanyCache& c = m_company;
    c.strBezeichnung = Text(r, "Bezeichnung");
    c.strDVRNr = Text(r, "DVRNr");
    c.strFANr = Text(r, "FANr");
    c.strFASteuerNr = Text(r, "FASteuerNr");
    c.nCentausgleich = static_cast<BYTE>(Num(r, "Centausgleich"));
    c.bExportSteuerberater = Flag(r, "ExportSteuerberater");
    c.bGeringfMonatlich = Flag(r, "GeringfMonatlich");
    c.bGeringfMVMonatlich = Flag(r, "GeringfMVMonatlich");
    c.bDBVerringert2023_2024 = Flag(r, "DBVerringert2023_2024");
    c.bDBVerringert2023_2024_Bestaetigt = Flag(r, "DBVerringert2023_2024_Bestaetigt");
    CBerDaten::SetDBVerringert2023_2024(c.bDBVerringert2023_2024);
}

// ---- user rights --------------------------------------------------------------------------------

void CQDLohnApp::LoadUserRights(long userNo)
{
    // The rights of one user never carry over to another: an unknown user
    // has none.
    m_rights = CUserRights();
    m_rights.nUserNr = userNo;
    CLiveRecord record(DBID_BENUTZER);
    if (!record || !record->SeekKey(userNo))
        return;
    CDBData* r = record.Get();
    const LONG rights = Num(r, "Rechte");
    m_rights.bAdmin = Flag(r, "Admin");
    m_rights.bAllRights = rights == 0 ? 1 : 0;
    m_rights.bRechteEinAustritt = Flag(r, "RechteEinAustritt");
    m_rights.bRechteVerwaltung = Flag(r, "RechteVerwaltung");
    m_rights.bExportOnly = rights == 2 ? 1 : 0;
    m_rights.strName = Text(r, "Name");
}

// ---- calculation parameters ------------------------------------------------------------------------

void CQDLohnApp::LoadCalcParameters()
{
    CLiveRecord record(DBID_BERDATENPARAM);
    if (!record || !record->MoveFirst())
        return;
    CDBData* r = record.Get();
    CBerDaten cursor;
    cursor.ClearParams();
    while (!r->IsEOF()) {
        cursor.AddBerDatenParam(CTypePtr<CKey>(r, "BerDatenParam").GetValue(),
                                CTypePtr<CSDate>(r, "MonatAb").GetValue(), CTypePtr<CSDate>(r, "MonatBis").GetValue(),
                                CTypePtr<CKey>(r, "Schluessel").GetValue(), Num(r, "Wert"));
        if (!r->MoveNext())
            break;
    }
}

// ---- export paths ------------------------------------------------------------------------------------

void CQDLohnApp::BuildExportPaths()
{
    std::string folder;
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
