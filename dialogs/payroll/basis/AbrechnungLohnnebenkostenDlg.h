// CAbrechnungLohnnebenkostenDlg: the employer's non-wage labour costs of one
// calculated payroll record (template 149 "Lohnnebenkosten anzeigen"): per
// levy the basis and the amount of the month and of the month's
// retro-calculation share, their sums, and gross pay plus both sums as the
// cost of the employee. The levies are computed again from the record's
// bases for its own month; the dialog changes nothing.
#pragma once

#include "forms/DBDlg.h"
#include "values/DateTime.h"

// The rows of the grid, in their order.
enum ELohnnebenkostenZeile {
    LNK_SV,    // employer's social insurance without BV and AÜG
    LNK_BV,    // company provision fund
    LNK_AUEG,  // social and training fund of temporary agency work
    LNK_DB,
    LNK_DZ,
    LNK_KOMMST,
    LNK_UBAHNST,  // its basis is the number of weeks
    LNK_ZEILEN,
};

// What the computation takes of a payroll record; the amounts in cents.
// The second set of bases is the retro-calculation share.
struct TLohnnebenkostenBasis {
    LONGLONG bmglSVLfd = 0, bmglSVSZ = 0, bmglMVLfd = 0, bmglMVSZ = 0, mv = 0, dgasv = 0;
    LONGLONG bmglDB = 0, bmglDZ = 0, bmglKommSt = 0;
    LONG wochenUBahnSt = 0;
};

struct TLohnnebenkostenEingabe {
    CDateTime monat;
    int bundesland = 0;
    LONG gemeindeNr = 0;
    BOOL ubahnSt = FALSE;
    LONG arbeitsUeberlassungGruppe = 0;
    LONG aufloesungsAbgabeGruppe = 0;
    LONGLONG aufloesungsAbgabeBetrag = 0;
    LONGLONG brutto = 0;
    TLohnnebenkostenBasis lfd;
    TLohnnebenkostenBasis aufr;
};

struct TLohnnebenkostenSpalte {
    LONGLONG bmgl[LNK_ZEILEN] = {};
    LONGLONG betrag[LNK_ZEILEN] = {};
    LONGLONG summe = 0;
};

struct TLohnnebenkosten {
    TLohnnebenkostenSpalte lfd;
    TLohnnebenkostenSpalte aufr;
    LONGLONG aufloesungsAbgabe = 0;
    LONGLONG summe = 0;   // both sums
    LONGLONG kosten = 0;  // gross pay and both sums
};

// Throws CCalcError for a month the statutory data refuse or an overflow.
TLohnnebenkosten BerechneLohnnebenkosten(const TLohnnebenkostenEingabe& eingabe);

class CAbrechnungLohnnebenkostenDlg : public CDBDlg {
public:
    CAbrechnungLohnnebenkostenDlg(CDBData* pRecord, CWnd* pParent);

    // FALSE (the dialog closes) without the establishment's federal state,
    // or after showing the error of the computation.
    BOOL InitDialog() override;
};
