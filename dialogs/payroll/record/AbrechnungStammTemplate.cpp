// The template of the payroll record dialog (150), in three columns: the
// wage-type lines with their commands and below them the social insurance;
// the wage tax and the pay-out; the allowances and counters and the buttons
// of the record's further dialogs.
#include "dialogs/payroll/record/AbrechnungStammDlg.h"

#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/WndDBExt.h"

namespace {

using namespace payroll_styles;

// Right-aligns the result fields so that amounts of different length end at the same edge. The row
// with id 1119 under the line list names this style directly, because it is written out by hand
// instead of coming from StammValue.
constexpr DWORD kAbrechnungStammValue = SS_RIGHT;

// Builds the caption half of a result row; each call in the table is followed by the StammValue
// call for the field it names. The ids 9003, 9028 and 9045 are also declared in the header as
// label ids, so both places must change together. A caption cannot stand in for an id: "BMGL
// lfd.:" is 9003 under social insurance and 9014 under wage tax. Four labels lie one above the id
// of their field, such as 1995 beside 1994.
DialogItem Label(UINT id, const char* caption, WORD layout = 0)
{
    // The four zeros leave place and size open, as for the buttons in the table. The callers pass
    // string literals, which live as long as the program, so a caption stays valid even if the
    // item keeps only the pointer.
    return {id, "Static", caption, kLabel, 0, 0, 0, 0, layout};
}

// Builds the field beside a label, empty until a result is put into it, so the id is what ties it
// to its value. StammValue(1163), for example, gives an empty, right-aligned static with the id
// that the header names IDC_ABR_AUSZAHLUNG.
DialogItem StammValue(UINT id)
{
    // An empty caption offers no text to take a width from, so the width is set to 50 here, while
    // the height stays 0 as for the labels.
    return {id, "Static", "", kAbrechnungStammValue, 0, 0, 50, 0, LAYOUT_VALUE};
}

// clang-format off
const DialogTemplate kAbrechnungStamm{IDD_ABRECHNUNG_STAMM, "Abrechnung bearbeiten", kResizable, 0, 0, {
    {9000,                 "Button",        "Lohnarten",    kFrame,     0, 0, 0,   0},
    {IDC_DB_LIST,          "SysListView32", "",             kList,      0, 0, 240, 80,  LAYOUT_GROW},
    {IDC_DB_NEW,           "Button",        "&Neu",         kButton,    0, 0, 0,   0, LAYOUT_INLINE},
    {IDC_DB_EDIT,          "Button",        "&Bearbeiten",  kButton,    0, 0, 0,   0, LAYOUT_INLINE | LAYOUT_SAMEROW},
    {IDC_DB_DELETE,        "Button",        "&Löschen",     kButton,    0, 0, 0,   0, LAYOUT_INLINE | LAYOUT_SAMEROW},
    {IDC_ABR_COVID,        "Button",        "&Covid-KUA",   kButton,    0, 0, 0,   0, LAYOUT_INLINE | LAYOUT_SAMEROW},
    {9001,                 "Static",        "Brutto:",      kLabel,     0, 0, 0,   0, LAYOUT_ENDGROUP},
    {1119,                 "Static",        "",             kAbrechnungStammValue,     0, 0, 50,  0, LAYOUT_VALUE},
    // social insurance
    {9002,                 "Button",        "Sozialversicherung", kFrame, 0, 0, 0, 0},
    Label(9003, "BMGL lfd.:"),            StammValue(1165),
    Label(9004, "BMGL SZ:"),              StammValue(1168),
    Label(9005, "Freibetrag:"),           StammValue(1183),
    Label(9006, "SV lfd.:"),              StammValue(1329),
    Label(9007, "SV SZ:"),                StammValue(1328),
    Label(9008, "Aufr. BMGL lfd.:"),      StammValue(1528),
    Label(9009, "Aufr. BMGL SZ:"),        StammValue(1517),
    Label(9010, "Aufr. Freibetrag:"),     StammValue(1518),
    Label(9011, "Aufr. SV lfd.:"),        StammValue(1526),
    Label(9012, "Aufr. SV SZ:"),          StammValue(1527),
    Label(1995, "Einbehaltene SV:"),      StammValue(1994),
    // wage tax
    {9013,                 "Button",        "Lohnsteuer",   kFrame,     0, 0, 0,   0, LAYOUT_NEWCOLUMN},
    Label(9014, "BMGL lfd.:"),            StammValue(1185),
    Label(9015, "BMGL SZ:"),              StammValue(1188),
    Label(9016, "BMGL fest:"),            StammValue(1190),
    Label(9017, "Freibetrag:"),           StammValue(1192),
    Label(9018, "LSt lfd.:"),             StammValue(1187),
    Label(9019, "LSt SZ:"),               StammValue(1189),
    Label(9020, "LSt fest:"),             StammValue(1191),
    Label(9021, "Aufr. BMGL lfd.:"),      StammValue(1519),
    Label(9022, "Aufr. BMGL SZ:"),        StammValue(1520),
    Label(9023, "Aufr. BMGL fest:"),      StammValue(1521),
    Label(9024, "Aufr. Freibetrag:"),     StammValue(1522),
    Label(9025, "Aufr. LSt lfd.:"),       StammValue(1523),
    Label(9030, "Aufr. LSt SZ:"),         StammValue(1524),
    Label(9031, "Aufr. LSt fest:"),       StammValue(1525),
    // pay-out
    {9046,                 "Button",        "Auszahlung",   kFrame,     0, 0, 0,   0},
    Label(9026, "SV gesamt:"),            StammValue(1210),
    Label(9027, "LSt gesamt:"),           StammValue(1177),
    Label(9028, "Netto:"),                StammValue(2198),
    Label(9029, "Sonst. Abzüge:"),        StammValue(1180),
    Label(9047, "Centausgleich:"),        StammValue(1322),
    Label(9048, "Auszahlungsbetrag:"),    StammValue(1163),
    Label(4234, "inkl. DN-Anteil übern.:"), StammValue(4233),
    Label(4254, "enth. Mind. AV rückverr.:"), StammValue(4253),
    Label(4224, "Berücksichtigter Familienbonus Plus:"), StammValue(4223),
    // allowances and counters
    {9032,                 "Button",        "Freibeträge und Tage", kFrame, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    Label(9033, "FB § 67/1:"),            StammValue(1193),
    Label(9034, "FB § 68/1:"),            StammValue(1194),
    Label(9035, "FB § 68/2:"),            StammValue(1197),
    Label(9036, "§ 68/1 über:"),          StammValue(1195),
    Label(9037, "Überstunden:"),          StammValue(1196),
    Label(9038, "Urlaub:"),               StammValue(1707),
    Label(9039, "Krankenstand:"),         StammValue(1698),
    Label(9040, "Jahressechstel:"),       StammValue(1198),
    Label(9041, "J6 frei:"),              StammValue(1199),
    Label(9042, "J6 über:"),              StammValue(1200),
    Label(9043, "BGL SV SZ:"),            StammValue(1201),
    Label(9044, "SV-Tage:"),              StammValue(1574),
    Label(9045, "LSt-Tage:"),             StammValue(1575),
    {IDC_ABR_GRUNDLAGEN,   "Button",        "Berechnungs&grundlagen", kButton, 0, 0, 0, 0, LAYOUT_INLINE | LAYOUT_ENDGROUP},
    {IDC_ABR_LNK,          "Button",        "LN&K",          kButton,    0, 0, 0,   0, LAYOUT_INLINE},
    {IDC_ABR_NACHRICHTEN,  "Button",        "Nach&richten",  kButton,    0, 0, 0,   0, LAYOUT_INLINE},
    {IDC_ABR_AENDERUNGEN,  "Button",        "Än&derungen",   kButton,    0, 0, 0,   0, LAYOUT_INLINE},
    {IDC_ABR_PFAENDUNG,    "Button",        "&Pfändung",     kButton,    0, 0, 0,   0, LAYOUT_INLINE},
    {IDOK,                 "Button",        "&Ok",           kDefButton, 0, 0, 0,   0},
    {IDCANCEL,             "Button",        "&Abbrechen",    kButton,    0, 0, 0,   0},
}};
// clang-format on

}  // namespace

// The table lies in the unnamed namespace and cannot be named from other files, so this call is
// its way out and has to come before dialog 150 is opened.
void RegisterAbrechnungStammTemplate()
{
    // Passes the address of the table, which is constant and lives until the program ends. Its
    // rows come from calls to Label and StammValue during static initialization, so a call from
    // another file's static initializer could arrive before they are filled.
    RegisterDialogTemplates({&kAbrechnungStamm});
}
