// The template of the short-time work assistant (409): the bases before
// short-time work and the month's days and hours on the left, the
// guarantee and the three wage-type amounts on the right. The computed
// amounts are read-only fields.
#include "dialogs/master/DialogStyles.h"
#include "dialogs/payroll/kurzarbeit/COV19KurzarbeitDlg.h"

#include "dialogs/payroll/PayrollTemplates.h"

namespace {

using namespace payroll_styles;

// Style of the three output texts: the month, the start of short-time work and the day count of
// the month behind the slash. They are Static controls, so the clerk can't type into them, yet
// unlike the captions they carry a control id, through which their text can be set at run time;
// the table starts them empty. SS_LEFT is zero in the Windows headers, so the constant adds no
// style bit.
constexpr DWORD kKurzarbeitValue = SS_LEFT;
// Shared by the amount fields and the month and start texts, so that they all come out the same
// size. The two day counts around the slash use 24 instead, as they share one row through
// LAYOUT_SAMEROW. The other numbers of a row are 0, so the arrangement rests on the order of the
// rows and the LAYOUT flags: a row moved or inserted changes which caption belongs to which field,
// and the fields after the LAYOUT_NEWCOLUMN frame belong to the right-hand side.
constexpr short kKurzarbeitAmount = 60;

// clang-format off
const DialogTemplate kKurzarbeit{IDD_COV19_KURZARBEIT, "Lohnarten-Assistent Covid-19-Kurzarbeit", kDialog, 0, 0, {
    {kNoId,                      "Button", "Grundlagen",                                    kFrame,     0, 0, 0,       0},
    {kNoId,                      "Static", "Monat",                                         kLabel,     0, 0, 0,       0},
    {IDC_KUA_MONAT,              "Static", "",                                              kKurzarbeitValue,     0, 0, kKurzarbeitAmount, 0, LAYOUT_VALUE},
    {kNoId,                      "Static", "Kurzarbeit Beginn",                             kLabel,     0, 0, 0,       0},
    {IDC_KUA_BEGINN,             "Static", "",                                              kKurzarbeitValue,     0, 0, kKurzarbeitAmount, 0, LAYOUT_VALUE},
    {kNoId,                      "Static", "SV-Beitragsgrundlage vor Kurzarbeit:",          kLabel,     0, 0, 0,       0},
    {IDC_KUA_BMGL_SV,            "Edit",   "",                                              kEdit,      0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "BV-Beitragsgrundlage vor Kurzarbeit:",          kLabel,     0, 0, 0,       0},
    {IDC_KUA_BMGL_BV,            "Edit",   "",                                              kEdit,      0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "Bruttobasis vor Kurzarbeit:",                   kLabel,     0, 0, 0,       0},
    {IDC_KUA_BRUTTOBASIS,        "Edit",   "",                                              kEdit,      0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "SV Tage innerhalb Kurzarbeit:",                 kLabel,     0, 0, 0,       0},
    {IDC_KUA_SVTAGE,             "Edit",   "",                                              kEdit,      0, 0, 24,      0},
    {kNoId,                      "Static", "/",                                             kLabel,     0, 0, 0,       0, LAYOUT_SAMEROW},
    {IDC_KUA_SVTAGE_MONAT,       "Static", "",                                              kKurzarbeitValue,     0, 0, 24,      0, LAYOUT_VALUE | LAYOUT_SAMEROW},
    {kNoId,                      "Static", "Normalstundenteiler:",                          kLabel,     0, 0, 0,       0},
    {IDC_KUA_MONATSTEILER,       "Edit",   "",                                              kEdit,      0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "Stunden Urlaub, Zeitausgleich oder EFZ 50 %:",  kLabel,     0, 0, 0,       0},
    {IDC_KUA_STUNDEN_URLAUB,     "Edit",   "",                                              kEdit,      0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Button", "Bruttogarantie",                                kFrame,     0, 0, 0,       0, LAYOUT_NEWCOLUMN},
    {kNoId,                      "Static", "Bruttogarantie gesamter Monat:",                kLabel,     0, 0, 0,       0},
    {IDC_KUA_GARANTIE_MONAT,     "Edit",   "",                                              kReadOnly,  0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "Bruttoersatzrate:",                             kLabel,     0, 0, 0,       0},
    {IDC_KUA_ERSATZRATE,         "Edit",   "",                                              kReadOnly,  0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "%",                                             kLabel,     0, 0, 0,       0, LAYOUT_SAMEROW},
    {kNoId,                      "Static", "Bruttogarantie aliquotiert:",                   kLabel,     0, 0, 0,       0},
    {IDC_KUA_GARANTIE_ALIQUOT,   "Edit",   "",                                              kEdit,      0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "Kurzarbeit innerhalb Bruttogarantie:",          kLabel,     0, 0, 0,       0},
    {IDC_KUA_BRUTTO_IN_GARANTIE, "Edit",   "",                                              kReadOnly,  0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "Kurzarbeit Brutto gesamt:",                     kLabel,     0, 0, 0,       0},
    {IDC_KUA_BRUTTO_GESAMT,      "Edit",   "",                                              kReadOnly,  0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "671 Covid-KUA Unterstützung:",                  kLabel,     0, 0, 0,       0},
    {IDC_KUA_UNTERSTUETZUNG,     "Edit",   "",                                              kReadOnly,  0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "672 Covid-KUA Erhöhung SV:",                    kLabel,     0, 0, 0,       0},
    {IDC_KUA_ERHOEHUNG_SV,       "Edit",   "",                                              kReadOnly,  0, 0, kKurzarbeitAmount, 0},
    {kNoId,                      "Static", "673 Covid-KUA Erhöhung BV:",                    kLabel,     0, 0, 0,       0},
    {IDC_KUA_ERHOEHUNG_BV,       "Edit",   "",                                              kReadOnly,  0, 0, kKurzarbeitAmount, 0},
    {IDOK,                       "Button", "&Ok",                                           kDefButton, 0, 0, 0,       0},
    {IDCANCEL,                   "Button", "&Abbrechen",                                    kButton,    0, 0, 0,       0},
}};
// clang-format on

}  // namespace

// The table sits in the unnamed namespace, so other code reaches it through this registration,
// which has to run before a dialog asks for the template IDD_COV19_KURZARBEIT. Among the fields on
// the right, the aliquot guarantee is the one declared kEdit, so the clerk may overwrite it, while
// the others there are kReadOnly. Dialog code that relies on this split has to change together
// with the table.
void RegisterKurzarbeitTemplates()
{
    // Passes the address of the table. The table lives at namespace scope and so until the program
    // ends, which keeps the pointer valid however long it is held; a template built as a local
    // variable would not give that. A second template of this file would join the braces as a
    // further pointer.
    RegisterDialogTemplates({&kKurzarbeit});
}
