// Template 178: page "Bank" of the employee record dialog.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

// The three transfer buttons form one radio group, and WS_GROUP on the label "Kto-Nr.:" ends it,
// so that style must stay on whichever control follows the last button. The template holds the
// fields of all three kinds at once: account number and BLZ for domestic transfers, IBAN and BIC
// for SEPA, and IBAN, SWIFT code and ISO code for foreign ones. The two IBAN fields have different
// ids, IDC_DN_SEPAIBAN and IDC_DN_IBAN, and must not be swapped. IBAN, BIC and SWIFT code use
// kUpperEdit, while the domestic fields use the plain edit style.
const DialogTemplate g_DienstnehmerBankTemplate{IDD_DN_BANK, "Bank", kPage, 0, 0, {
    {0xFFFF,                      "Button",   "Bank Auftraggeber",  kGroup,      0, 0, 0,  0},
    {0xFFFF,                      "Static",   "Konto:",             kLabel,      0, 0, 0,  0},
    {IDC_DN_BANKKONTO,            "ComboBox", "",                   kChoice,     0, 0, 0,  0},
    {IDC_DN_BANKKONTO_EDIT,       "Button",   "*",                  kButton,     0, 0, 14, 0, kSameRow | kInline},
    {0xFFFF,                      "Button",   "Bank Empfänger",     kGroup,      0, 0, 0,  0},
    {0xFFFF,                      "Static",   "Bezeichnung:",       kLabel,      0, 0, 0,  0},
    {IDC_DN_BANK,                 "Edit",     "",                   kEdit,       0, 0, 0,  0},
    {IDC_DN_UEBERWEISUNG_INLAND,  "Button",   "Inlands-Kto-Nr.:",   kRadioFirst, 0, 0, 0,  0},
    {IDC_DN_UEBERWEISUNG_SEPA,    "Button",   "SEPA-IBAN:",         kRadio,      0, 0, 0,  0, kSameRow},
    {IDC_DN_UEBERWEISUNG_AUSLAND, "Button",   "Auslands-IBAN:",     kRadio,      0, 0, 0,  0, kSameRow},
    {0xFFFF,                      "Static",   "Kto-Nr.:",           kLabel | WS_GROUP, 0, 0, 0, 0},
    {IDC_DN_KONTONR,              "Edit",     "",                   kEdit,       0, 0, 0,  0},
    {0xFFFF,                      "Static",   "BLZ:",               kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_DN_BLZ,                  "Edit",     "",                   kEdit,       0, 0, 30, 0, kSameRow},
    {0xFFFF,                      "Static",   "IBAN:",              kLabel,      0, 0, 0,  0},
    {IDC_DN_SEPAIBAN,             "Edit",     "",                   kUpperEdit,  0, 0, 0,  0},
    {0xFFFF,                      "Static",   "BIC:",               kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_DN_SEPABIC,              "Edit",     "",                   kUpperEdit,  0, 0, 70, 0, kSameRow},
    {0xFFFF,                      "Static",   "IBAN (Ausland):",    kLabel,      0, 0, 0,  0},
    {IDC_DN_IBAN,                 "Edit",     "",                   kUpperEdit,  0, 0, 0,  0},
    {0xFFFF,                      "Static",   "SWIFT-Code (BIC):",  kLabel,      0, 0, 0,  0},
    {IDC_DN_SWIFTCODE,            "Edit",     "",                   kUpperEdit,  0, 0, 70, 0},
    {0xFFFF,                      "Static",   "ISO-Code:",          kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_DN_ISOCODE,              "ComboBox", "",                   kChoice,     0, 0, 0,  0, kSameRow},
}};
