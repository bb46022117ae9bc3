// The version check of an employer database and the upgrade of its schema to
// the current version, one version at a time.
//
// A file belongs to this program when its table "Version" has a row whose
// "Kennung" is "zirbo" or the older product word "QDLohn". Files of a newer
// version than the program's, and files older than the oldest version whose
// conversion this program carries (195), are refused with a message that
// names their version.
//
// Every piece of the upgrade (dropping the saved queries, relations and
// indexes; each step to the next version) works on a compacted copy of the
// file inside one transaction while the file itself is held exclusively, and
// the copy replaces the file only when the piece committed. A failure, a
// cancel or a killed process therefore leaves the file exactly as it was
// before that piece, at the last version that was reached; the next open
// goes on from there. The saved queries, relations and indexes are
// re-created in the piece of the last step (for a current file, in the piece
// that drops them), so a file that says the current version has them all.
// Before the first piece the file is copied aside to
// "<name>.~<version>.<yyyymmddhhmmss>.bak" (its owner's only), which stays.
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>
#include <string>

class CDateTime;
class CDocumentFile;

// The oldest schema version whose conversion this program carries, and the
// oldest version that ever had a conversion.
inline constexpr DWORD kOldestUpgradableVersion = 195;
inline constexpr DWORD kOldestConvertibleVersion = 48;
// The first version whose payroll table has the partner table "AbrechnungEx".
inline constexpr DWORD kAbrechnungExVersion = 196;

// Checks the version of the document's open database and brings an older
// file up to the current version. force runs the upgrade machinery (safety
// copy, dropping and re-creating the saved queries, relations and indexes)
// also for a current file; noQuestion skips the offer of a backup before an
// upgrade. TRUE when the file is (now) current and may be used; the database
// is then open (shared) again. On FALSE the caller closes it.
BOOL CheckDatabaseVersion(CDocumentFile& doc, BOOL force, BOOL noQuestion);

// Upgrades the closed or open database at the document's path from the given
// version to the current one. TRUE: the document's connection is open again
// (shared). FALSE: the connection is closed; the steps already done stay.
BOOL UpgradeSchema(CDocumentFile& doc, DWORD fromVersion);

// The name of the safety copy of an upgrade from version nVersion begun at
// the local time stamp.
std::string MakeSafetyCopyName(const std::string& databasePath, DWORD nVersion, const CDateTime& stamp);

// For tests: called with the target version at the start of every upgrade
// step, before the step touches the file (null: none).
void SetUpgradeStepObserver(std::function<void(DWORD nTargetVersion)> observer);
