/*
 * Passes a change confirmation to the registered dialog, or asks through a message box when none
 * is registered.
 */
#include "payroll/AenderungDlg.h"

#include "util/MessageBox.h"

namespace {

// Not owned: whoever registers must unregister before destroying the object.
CAenderungDlgAnzeige* g_pAnzeige = nullptr;

// The change lines one per line, their columns apart by blanks.
std::string Liste(const std::string& aenderung)
{
    std::string text = aenderung;
    for (char& c : text) {
        if (c == '\t')
            c = ' ';
    }
    return text;
}

}  // namespace

void RegisterAenderungDlg(CAenderungDlgAnzeige* anzeige)
{
    g_pAnzeige = anzeige;
}

int CAenderungDlg(WORD formTableId, const std::string& aenderung, const std::string& frage, int flag)
{
    if (g_pAnzeige)
        return g_pAnzeige->Zeige(formTableId, aenderung, frage, flag);
    // The group form has a fixed heading, so the question passed in is not shown here.
    if (formTableId == DBID_AENDERUNG_GRUPPEN)
        return MessageBoxF(MB_OKCANCEL | MB_ICONQUESTION,
                           "Folgende SV- bzw. Verrechnungs-Gruppen werden geändert:\n\n%s", Liste(aenderung).c_str());
    return MessageBoxF(MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, "%s\n\n%s", frage.c_str(),
                       Liste(aenderung).c_str());
}
