/*
 * Decides whether a menu command may run and words the refusal for the user. A command id is
 * looked up in the range table for the right it needs, and that right is then weighed against the
 * program's state. The functions keep no state of their own.
 */
#include "reports/CommandRights.h"

ECommandRight FindCommandRight(UINT nId)
{
    // Both ends of a range belong to it, and the first match wins, so a narrow exception must
    // stand before the wider range around it.
    for (const CCommandRightRow& row : g_CommandRights)
        if (nId >= row.nFirst && nId <= row.nLast)
            return row.right;
    // A command without a row needs no right, so a new command that does need one must get its
    // row.
    return ECommandRight::Always;
}

BOOL IsCommandPermitted(ECommandRight right, const CCommandState& state)
{
    switch (right) {
    case ECommandRight::Always:
        return TRUE;
    case ECommandRight::Open:
        return state.bOpen;
    case ECommandRight::EntryExit:
        return state.bOpen && (state.bEntryExitRight || state.bFullRights);
    case ECommandRight::Administration:
        return state.bOpen && (state.bAdministrationRight || state.bFullRights);
    case ECommandRight::Export:
        return state.bOpen && (state.bExportRights || state.bFullRights);
    case ECommandRight::Full:
        return state.bOpen && state.bFullRights;
    }
    return FALSE;
}

// Asks IsCommandPermitted first, so that text and decision cannot differ. Once the database is
// known to be open, only a missing right can be the cause.
std::string GetRefusalText(ECommandRight right, const CCommandState& state, const std::string& user)
{
    if (IsCommandPermitted(right, state))
        return {};
    if (!state.bOpen)
        return "Dieser Menüpunkt steht erst zur Verfügung, wenn eine Datenbank geöffnet ist!";
    const char* needed = "alle Rechte";
    switch (right) {
    case ECommandRight::EntryExit:
        needed = "das Recht für Ein- und Austritte oder alle Rechte";
        break;
    case ECommandRight::Administration:
        needed = "das Recht für die Dienstnehmer-Verwaltung oder alle Rechte";
        break;
    case ECommandRight::Export:
        needed = "Export-Rechte oder alle Rechte";
        break;
    // Full lands here and keeps the preset "alle Rechte".
    default:
        break;
    }
    return "Der Benutzer '" + user + "' darf diesen Menüpunkt nicht ausführen: dafür sind " + needed + " nötig!";
}

BOOL IsWritingCommand(UINT nId)
{
    for (const CCommandRange& range : g_WritingCommands)
        if (nId >= range.nFirst && nId <= range.nLast)
            return TRUE;
    return FALSE;
}

std::string GetReadOnlyRefusalText(const std::string& path)
{
    return "Die Datenbank '" + path +
           "' kann nur gelesen werden: dieser Menüpunkt muss seine Ergebnisse in der Datenbank speichern und "
           "wird daher nicht ausgeführt.\n\nSorgen Sie dafür, dass die Datenbank beschrieben werden kann, und "
           "öffnen Sie sie erneut.";
}
