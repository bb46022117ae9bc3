// CZeitraumStammDlg: the record dialog of one period of an employee: a
// vacation (table and template 248), a sick leave (223) or a rest period
// (243). What it does follows from the template's controls: where there is
// an "Arbeitstage:" edit (1096), every change of "Von:" (1081) or "Bis:"
// (1184) counts the working days from Von to Bis, both included, leaving
// out Saturdays, Sundays and Austrian public holidays (1,00 per day).
//
// OK refuses a Bis before Von, and asks before it accepts a Von or Bis on a
// Saturday, Sunday or public holiday. The dialog never saves: its opener
// writes the record after IDOK.
#pragma once

#include "forms/DBDlg.h"

enum : UINT {
    IDD_ZEITRAUM_URLAUB = 248,        // "Urlaub bearbeiten"
    IDD_ZEITRAUM_KRANKENSTAND = 223,  // "Krankenstand bearbeiten"
    IDD_ZEITRAUM_RUHEZEIT = 243,      // "Ruhezeit bearbeiten"
    IDC_ZEITRAUM_VON = 1081,          // "Von:"
    IDC_ZEITRAUM_BIS = 1184,          // "Bis:"
    IDC_ZEITRAUM_ARBEITSTAGE = 1096,  // "Arbeitstage:"
    IDC_ZEITRAUM_BEMERKUNG = 1989,    // "Bemerkung:" of a vacation
    IDC_ZEITRAUM_GRUND = 1157,        // "Grund:" of a sick leave
};

class CZeitraumStammDlg : public CDBDlg {
public:
    CZeitraumStammDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;
    BOOL CanClose() override;

    void CountArbeitstage();
};

// Registers the templates of the three period dialogs.
void RegisterZeitraumTemplates();
