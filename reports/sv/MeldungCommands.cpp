// The registrations of employment periods to the health insurer
// from the menu "Export" > "Krankenkasse": Anmeldung, Abmeldung and
// Änderungsmeldung, the corrections and cancellations of the first two,
// before 2019 the minimum-data registration and its cancellation, and the
// special-payment report (before 2019) and its cancellation. Each
// command runs the export checks, chooses its export by the payroll month
// (from 2019 the reduced record, before it the full record), passes the
// payroll month and always offers the selection of the periods. What the
// file carried is marked after it was written (AskMarkRegistrationsReported);
// the Anmeldung and the Abmeldung then offer only the periods not yet
// marked, while their cancellations see every period.
#include "reports/sv/SvCommands.h"

#include "app/QDLohnApp.h"
#include "reports/ExportLayouts.h"
#include "reports/MainView.h"
#include "reports/print/PrintCommands.h"
#include "util/MessageBox.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"

namespace {

// The social-insurance data file.
constexpr int kMeldungKindSV = 4;

// The second value of the registration and deregistration queries: TRUE
// leaves out the periods already marked as reported; the others take the
// payroll month alone.
enum class EGemeldete { NoValue, LeaveOut, Keep };

// A registration command: its export from 2019 and before (0: none), the
// selection title, the refusal from 2019 on, and what it does with the
// periods already reported.
struct CMeldungCommand {
    UINT nCommand;
    WORD nFrom2019;
    WORD nBefore2019;
    const char* pszTitle;
    EPrintRefusal refusalFrom2019;
    EGemeldete gemeldete;
};
// clang-format off
const CMeldungCommand kMeldungCommands[] = {
    {41575, 65190, 65524, "Anmeldung exportieren",                        EPrintRefusal::None,           EGemeldete::LeaveOut},
    {41642, 65186, 65287, "Richtigstellung Anmeldung exportieren",        EPrintRefusal::None,           EGemeldete::NoValue},
    {41574, 65188, 65525, "Änderungsmeldung exportieren",                 EPrintRefusal::None,           EGemeldete::NoValue},
    {41572, 65189, 65529, "Abmeldung exportieren",                        EPrintRefusal::None,           EGemeldete::LeaveOut},
    {41643, 65187, 65288, "Richtigstellung Abmeldung exportieren",        EPrintRefusal::None,           EGemeldete::NoValue},
    {41585, 65185, 65468, "Storno-Anmeldung exportieren",                 EPrintRefusal::None,           EGemeldete::Keep},
    {41584, 65184, 65469, "Storno-Abmeldung exportieren",                 EPrintRefusal::None,           EGemeldete::Keep},
    {41611, 0,     65366, "Mindestangaben-Anmeldung exportieren",         EPrintRefusal::MinimumData,    EGemeldete::NoValue},
    {41612, 0,     65365, "Storno-Mindestangaben-Anmeldung exportieren",  EPrintRefusal::MinimumData,    EGemeldete::NoValue},
    {41590, 0,     65439, "Sonderzahlungsmeldung exportieren",            EPrintRefusal::SpecialPayment, EGemeldete::NoValue},
    {41641, 65302, 65302, "Storno-Sonderzahlungsmeldung exportieren",     EPrintRefusal::None,           EGemeldete::NoValue},
};
// clang-format on

const CMeldungCommand* FindMeldungCommand(UINT nId)
{
    for (const CMeldungCommand& command : kMeldungCommands)
        if (command.nCommand == nId)
            return &command;
    return nullptr;
}

BOOL IsFrom2019()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp && pApp->IsPeriodFrom2019();
}

// The export the command writes in the current payroll month; 0 when it is
// refused in it.
WORD MeldungExportId(const CMeldungCommand& command)
{
    return IsFrom2019() ? command.nFrom2019 : command.nBefore2019;
}

void OnMeldungExport(CMainView& view, UINT nId)
{
    const CMeldungCommand* pCommand = FindMeldungCommand(nId);
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pCommand || !pApp)
        return;
    const WORD nExportId = MeldungExportId(*pCommand);
    if (nExportId == 0) {
        MessageBoxF(MB_ICONINFORMATION, "%s", GetPrintRefusalText(pCommand->refusalFrom2019));
        return;
    }
    if (!view.CheckDVRNrForExport() || !view.ConfirmTestDataExport())
        return;
    CSDate month(pApp->GetPeriod());
    CBool onlyUnreported(pCommand->gemeldete == EGemeldete::LeaveOut ? TRUE : FALSE);
    CType* params[] = {&month, &onlyUnreported};
    const UINT nParams = pCommand->gemeldete == EGemeldete::NoValue ? 1 : 2;
    view.RunExport(kMeldungKindSV, nExportId, static_cast<WORD>(nId), nParams, params, pCommand->pszTitle, TRUE, 0, 0,
                   FALSE, nullptr);
}

BOOL IsMeldungExportAvailable(CMainView& view, UINT nId)
{
    const CMeldungCommand* pCommand = FindMeldungCommand(nId);
    if (!pCommand)
        return TRUE;
    // A command refused in this payroll month stays enabled: it says why.
    const WORD nExportId = MeldungExportId(*pCommand);
    return nExportId == 0 ||
           (FindExportLayout(view.GetExportLayoutId(nExportId)) && view.HasDataInFile(view.GetDataId(nExportId)));
}

}  // namespace

void RegisterMeldungCommands(CMainView& view)
{
    for (const CMeldungCommand& command : kMeldungCommands)
        view.AddExportCommand(
            command.nCommand, [&view, nId = command.nCommand] { OnMeldungExport(view, nId); },
            [&view, nId = command.nCommand] { return IsMeldungExportAvailable(view, nId); });
}
