// The two settings records of the registry: the page setup ("PrinterSettings")
// and the user settings ("Settings"), loaded at start and copied into the
// application. A record whose sentinel field was never stored gets all its
// defaults written first.
#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"

namespace {

// The page setup in the raw scale (tenths of a millimetre), defaults in the
// order of the record.
struct PageSetupField {
    // The field name within the record. LoadPageSetup reads by the same names, so a renamed field
    // has to change in both places.
    const char* name;
    LONG defaultValue;
};

// clang-format off
const PageSetupField kPageSetupFields[] = {
    {"PortraitHorz",    0},
    {"PortraitVert",    0},
    {"LandscapeHorz",   0},
    {"LandscapeVert",   0},
    {"PortraitLeft",    200},
    {"PortraitTop",     100},
    {"PortraitRight",   100},
    {"PortraitBottom",  100},
    {"LandscapeLeft",   100},
    {"LandscapeTop",    200},
    {"LandscapeRight",  100},
    {"LandscapeBottom", 100},
};
// clang-format on

const char* const kUserSettingFlags[] = {
    "Return",
    "SelListCheckboxModeEnabled",
    "UseConfiguredBackupFile",
    "AutomaticOnlineServicesDisabled",
    "OnlineServicesUseHTTP",
};

// ResetUserSettings empties these, so none of them can serve as the sentinel of
// LoadRegistryRecord.
const char* const kUserSettingTexts[] = {"ConfiguredBackupFile", "OnlineServicesLastChecked", "ExportDir"};

// All four margins 0: the application uses the defaults (the registry keeps
// the zeros).
void RepairMargins(CDBPageMargins& margins, const CDBPageMargins& defaults)
{
    // A single zero is a valid margin and stays: left 0 with top 100 is left alone.
    if (margins.nLeft == 0 && margins.nTop == 0 && margins.nRight == 0 && margins.nBottom == 0)
        margins = defaults;
}

}  // namespace

// The record is fetched on first use and the pointer kept, so loading, resetting and reading work
// on the same object.
CDBData* CQDLohnApp::GetPrinterSettingsRecord()
{
    if (!m_pPrinterSettings)
        m_pPrinterSettings = CDBData::GetOrCreate(DBID_PRINTERSETTINGS, nullptr);
    return m_pPrinterSettings;
}

CDBData* CQDLohnApp::GetSettingsRecord()
{
    if (!m_pSettings)
        m_pSettings = CDBData::GetOrCreate(DBID_SETTINGS, nullptr);
    return m_pSettings;
}

// Loads the record and, if the sentinel field is missing or empty, lets the reset method fill it
// and stores the result. The reset gets no record passed and fetches its own through the getter,
// so record and reset must belong together.
void CQDLohnApp::LoadRegistryRecord(CDBData* record, const char* sentinel, void (CQDLohnApp::*reset)())
{
    record->LoadFromRegistry();
    const CType* field = record->FindField(sentinel);
    // The reset replaces the values of all the fields it knows, not just the sentinel. It must
    // give the sentinel a value that is not empty, or the defaults would be written again on every
    // load.
    if (!field || field->IsEmpty()) {
        (this->*reset)();
        record->SaveToRegistry();
    }
}

// ---- page setup ----------------------------------------------------------------------------

void CQDLohnApp::ResetPageSetup()
{
    // Changes the record in memory only; LoadRegistryRecord stores it afterwards. A default of 200
    // is 20 mm.
    CDBData* record = GetPrinterSettingsRecord();
    for (const PageSetupField& field : kPageSetupFields)
        CTypePtr<CLong>(record, field.name) = field.defaultValue;
}

// Copies from the record into m_pageSetup and does not read the registry itself, so the record has
// to be loaded before.
void CQDLohnApp::LoadPageSetup()
{
    CDBData* record = GetPrinterSettingsRecord();
    // The values are assigned by position: horizontal before vertical here, and left, top, right,
    // bottom for the margins. A swapped pair would compile and shift the print.
    m_pageSetup.portraitAdjust = {ReadLong(record, "PortraitHorz"), ReadLong(record, "PortraitVert")};
    m_pageSetup.landscapeAdjust = {ReadLong(record, "LandscapeHorz"), ReadLong(record, "LandscapeVert")};
    m_pageSetup.portraitMargins = {ReadLong(record, "PortraitLeft"), ReadLong(record, "PortraitTop"),
                                   ReadLong(record, "PortraitRight"), ReadLong(record, "PortraitBottom")};
    m_pageSetup.landscapeMargins = {ReadLong(record, "LandscapeLeft"), ReadLong(record, "LandscapeTop"),
                                    ReadLong(record, "LandscapeRight"), ReadLong(record, "LandscapeBottom")};
    // The fallback margins repeat the defaults of kPageSetupFields; a change there has to be made
    // here as well.
    RepairMargins(m_pageSetup.portraitMargins, {200, 100, 100, 100});
    RepairMargins(m_pageSetup.landscapeMargins, {100, 200, 100, 100});
}

CDBPageAdjust CQDLohnApp::GetPageAdjust(BOOL landscape) const
{
    return landscape ? m_pageSetup.landscapeAdjust : m_pageSetup.portraitAdjust;
}

CDBPageMargins CQDLohnApp::GetPageMargins(BOOL landscape) const
{
    return landscape ? m_pageSetup.landscapeMargins : m_pageSetup.portraitMargins;
}

// ---- user settings -----------------------------------------------------------------------------

void CQDLohnApp::ResetUserSettings()
{
    CDBData* record = GetSettingsRecord();
    // Flags get an explicit FALSE and texts are emptied, in memory only, as with the page setup.
    for (const char* name : kUserSettingFlags)
        CTypePtr<CBool>(record, name) = FALSE;
    for (const char* name : kUserSettingTexts)
        CTypePtr<CBaseText>(record, name).SetEmpty();
}

// Copies the loaded record into the members. The export folder goes to the document instead, so
// without a document that step is skipped.
void CQDLohnApp::LoadUserSettings()
{
    CDBData* record = GetSettingsRecord();
    m_nReturn = ReadFlag(record, "Return");
    m_nSelListCheckboxMode = ReadFlag(record, "SelListCheckboxModeEnabled");
    m_nUseConfiguredBackupFile = ReadFlag(record, "UseConfiguredBackupFile");
    m_nAutomaticOnlineServicesDisabled = ReadFlag(record, "AutomaticOnlineServicesDisabled");
    m_nOnlineServicesUseHTTP = ReadFlag(record, "OnlineServicesUseHTTP");
    m_strConfiguredBackupFile = CTypePtr<CBaseText>(record, "ConfiguredBackupFile").GetValue();

    // An unreadable or missing date counts as yesterday, so today's check runs.
    try {
        m_dtLastOnlineCheck.ParseDate(CTypePtr<CBaseText>(record, "OnlineServicesLastChecked").GetValue());
    } catch (const CUserException&) {
        CDateTime now;
        now.SetNow();
        m_dtLastOnlineCheck = now.MinusDays(1);
    }
    // The time of day is dropped on both paths, as in SaveOnlineCheckDate, so that dates compare
    // by whole days.
    m_dtLastOnlineCheck.ClearTime();

    if (CAppDocument* doc = GetAppDocument()) {
        const std::string exportDir = CTypePtr<CBaseText>(record, "ExportDir").GetValue();
        // An empty setting means the document's default folder. The folder is set before
        // BuildExportPaths runs.
        doc->SetExportFolder(exportDir.empty() ? doc->GetDefaultExportFolder() : exportDir);
    }
    BuildExportPaths();
}

BOOL CQDLohnApp::SaveOnlineCheckDate()
{
    // The member takes today's date before anything is stored, so it holds for this run even if
    // the registry write fails and FALSE is returned.
    m_dtLastOnlineCheck.SetNow();
    m_dtLastOnlineCheck.ClearTime();
    CDBData* record = GetSettingsRecord();
    CTypePtr<CBaseText>(record, "OnlineServicesLastChecked") = m_dtLastOnlineCheck.FormatDate();
    // The whole record is written, so any other setting changed in it is stored along with the
    // date.
    return record->SaveToRegistry();
}

BOOL CQDLohnApp::IsNameCheckDisabled() const
{
    // A negative value means not asked yet. The registry is read once and the answer kept, so a
    // later change there has no effect on this object. A missing value counts as not disabled.
    if (m_nNameCheckDisabled < 0) {
        DWORD value = 0;
        m_nNameCheckDisabled =
            CRegistry::GetDword(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, "CheckNameIsDisabled", value) && value != 0;
    }
    return m_nNameCheckDisabled != 0;
}
