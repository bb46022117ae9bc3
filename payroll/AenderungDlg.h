// The change confirmation of a payroll run: the list of changes a
// recalculation made, shown for the user to apply or drop. The dialog itself
// ("Änderungen der Abrechnung") belongs to the payroll dialogs, which sit
// above the payroll runs; they register it here. Without a registered
// dialog the runs ask through a message box with the same answers, so that
// a run never applies changes nobody confirmed.
#pragma once

#include "db/TableIds.h"
#include "platform/base/WinTypes.h"

#include <string>

class CAenderungDlgAnzeige {
public:
    virtual ~CAenderungDlgAnzeige() = default;
    // Shows the change lines ("label\told\tnew[\tdifference]" joined by
    // "\n"); the question stands above them with form 254. Answers IDYES,
    // IDNO or IDCANCEL (form 254), IDOK or IDCANCEL (form 266).
    virtual int Zeige(WORD formTableId, const std::string& aenderung, const std::string& frage, int flag) = 0;
};

// Null unregisters.
void RegisterAenderungDlg(CAenderungDlgAnzeige* anzeige);

int CAenderungDlg(WORD formTableId, const std::string& aenderung, const std::string& frage, int flag);
