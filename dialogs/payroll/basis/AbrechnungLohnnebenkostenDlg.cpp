/*
 * Computes the employer's costs for one payroll record in two columns and shows them as text.
 * InitDialog gathers the columns of the record into one input structure, BerechneLohnnebenkosten
 * runs Spalte once for the month and once for the retro-calculation share, and the results go to
 * the controls that kZeilen names per row. The computation sees only the input structure, neither
 * the record nor the dialog. An exception from it ends in InitDialog, before a control has been
 * filled.
 */
#include "dialogs/payroll/basis/AbrechnungLohnnebenkostenDlg.h"

#include "app/AppChecks.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/basis/BasisIds.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"

#include <string>

namespace {

// The controls of the grid: per row the basis and the amount of the month
// and of the retro-calculation share.
struct TZeilenControls {
    UINT bmgl;
    UINT betrag;
    UINT aufrBmgl;
    UINT aufrBetrag;
};

// Indexed by ELohnnebenkostenZeile, so the entries must keep the order of that enum. A new row
// needs its entry at the same place, otherwise amounts appear beside the wrong label.
const TZeilenControls kZeilen[LNK_ZEILEN] = {
    {2271, 1399, 2272, 2273},  // "Dienstgeberanteil SV (ohne BV && AÜG)"
    {2274, 2275, 2276, 2277},  // "Betriebliche Vorsorge-Beitrag"
    {2403, 2400, 2404, 2405},  // "Sozial- u. Weiterbildungsfonds-Beitrag (AÜG)"
    {2278, 1746, 2279, 2280},  // "Dienstgeberbeitrag"
    {2281, 1069, 2282, 2283},  // "Zuschlag zum DB"
    {2284, 1025, 2285, 2286},  // "Kommunalsteuer"
    {2287, 1150, 2288, 2289},  // "U-Bahnsteuer"
};

// The prefix goes before each money column: "BMGLDB" for the month, "AufrBMGLDB" with "Aufr". The
// weeks column does not get the prefix, so pszWochen must be its complete name.
TLohnnebenkostenBasis LiesBasis(CDBData* pRecord, const std::string& prefix, const char* pszWochen)
{
    // The joined name is a temporary that lives until ReadMoney returns, so its c_str() stays
    // valid for the call.
    auto geld = [&](const char* name) { return ReadMoney(pRecord, (prefix + name).c_str()); };
    TLohnnebenkostenBasis basis;
    basis.bmglSVLfd = geld("BMGLSVLfd");
    basis.bmglSVSZ = geld("BMGLSVSZ");
    basis.bmglMVLfd = geld("BMGLMVLfd");
    basis.bmglMVSZ = geld("BMGLMVSZ");
    basis.mv = geld("MV");
    basis.dgasv = geld("DGASV");
    basis.bmglDB = geld("BMGLDB");
    basis.bmglDZ = geld("BMGLDZ");
    basis.bmglKommSt = geld("BMGLKommSt");
    basis.wochenUBahnSt = ReadLong(pRecord, pszWochen);
    return basis;
}

// One column; the termination levy belongs to the month's column only.
TLohnnebenkostenSpalte Spalte(const TLohnnebenkostenEingabe& e, const TLohnnebenkostenBasis& b, LONG aueSatz,
                              BOOL aueGefunden, LONGLONG aufloesung, LONG wochen)
{
    TLohnnebenkostenSpalte s;
    // This row is computed before LNK_SV because its amount is subtracted there; later on, the
    // subtraction would still find the initial 0.
    s.bmgl[LNK_AUEG] = b.bmglSVLfd + b.bmglSVSZ;
    // Without a matching contribution group the basis is still shown, but the amount is 0 and
    // nothing is taken off the LNK_SV row.
    s.betrag[LNK_AUEG] = aueGefunden ? Percent64(s.bmgl[LNK_AUEG], aueSatz) : 0;
    s.bmgl[LNK_BV] = b.bmglMVLfd + b.bmglMVSZ;
    s.betrag[LNK_BV] = b.mv;
    s.bmgl[LNK_SV] = b.bmglSVLfd + b.bmglSVSZ;
    // dgasv includes the termination levy, the AÜG amount and the BV contribution, which are shown
    // separately and must not count twice. With dgasv 80000, levy 12000, AÜG 1000 and BV 5000 this
    // row gets 62000; together with the other three it gives 80000 again.
    s.betrag[LNK_SV] = b.dgasv - aufloesung - s.betrag[LNK_AUEG] - b.mv;
    s.bmgl[LNK_DB] = b.bmglDB;
    s.betrag[LNK_DB] = CalcDB(b.bmglDB, e.monat, FALSE);
    s.bmgl[LNK_DZ] = b.bmglDZ;
    s.betrag[LNK_DZ] = CalcDZ(b.bmglDZ, e.bundesland, e.monat, FALSE);
    s.bmgl[LNK_KOMMST] = b.bmglKommSt;
    s.betrag[LNK_KOMMST] = CalcKommSt(b.bmglKommSt, e.gemeindeNr, e.monat, FALSE);
    // This basis is a count of weeks, not cents, which is why InitDialog formats this row
    // differently.
    s.bmgl[LNK_UBAHNST] = wochen;
    s.betrag[LNK_UBAHNST] = CalcUBahnSt(wochen, e.monat, FALSE);
    // The levy has no row in the arrays. The sum starts with it to put back what the LNK_SV row
    // took off.
    s.summe = aufloesung;
    for (int i = 0; i < LNK_ZEILEN; ++i)
        s.summe += s.betrag[i];
    return s;
}

}  // namespace

// Looks up the AÜG rate once, for the record's month, and applies it to both columns, so the
// retro-calculation share is also computed with the rates of that month.
TLohnnebenkosten BerechneLohnnebenkosten(const TLohnnebenkostenEingabe& e)
{
    std::int32_t aueSatz = 0;
    const BOOL aueGefunden = GetBeitragsgruppeText(e.arbeitsUeberlassungGruppe, e.monat, &aueSatz) != nullptr;
    TLohnnebenkosten k;
    // An amount without a group counts as 0, and then it is not subtracted from the social
    // insurance row either.
    k.aufloesungsAbgabe = e.aufloesungsAbgabeGruppe != 0 ? e.aufloesungsAbgabeBetrag : 0;
    // The record's U-Bahn flag governs the month's weeks only: when it is off they count as 0,
    // while the weeks of the retro-calculation share are used as stored.
    k.lfd = Spalte(e, e.lfd, aueSatz, aueGefunden, k.aufloesungsAbgabe, e.ubahnSt ? e.lfd.wochenUBahnSt : 0);
    // The 0 keeps the termination levy out of this column, both in the subtraction and in the sum.
    k.aufr = Spalte(e, e.aufr, aueSatz, aueGefunden, 0, e.aufr.wochenUBahnSt);
    k.summe = k.lfd.summe + k.aufr.summe;
    k.kosten = e.brutto + k.summe;
    return k;
}

CAbrechnungLohnnebenkostenDlg::CAbrechnungLohnnebenkostenDlg(CDBData* pRecord, CWnd* pParent)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
}

BOOL CAbrechnungLohnnebenkostenDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    CDBData* pRecord = GetRecord();
    // A record without an establishment closes the dialog without a word:
    // the seek of an empty key would report a missing row.
    const LONG betriebNr = ReadLong(pRecord, "BetriebNr");
    long bundesland = 0;
    // The test for 0 comes first, so the lookup is not called without an establishment number.
    if (betriebNr == 0 || !GetBetriebBundesland(betriebNr, bundesland))
        return FALSE;
    TLohnnebenkostenEingabe e;
    e.monat = CTypePtr<CSDate>(pRecord, "Monat").GetValue();
    e.bundesland = static_cast<int>(bundesland);
    e.gemeindeNr = ReadLong(pRecord, "GemeindeArbeitsstaetteNr");
    e.ubahnSt = CTypePtr<CBool>(pRecord, "UBahnSt").GetValue() != 0;
    e.arbeitsUeberlassungGruppe = ReadLong(pRecord, "ArbeitsUeberlassungGruppe");
    e.aufloesungsAbgabeGruppe = ReadLong(pRecord, "AufloesungsAbgabeGruppe");
    e.aufloesungsAbgabeBetrag = ReadMoney(pRecord, "AufloesungsAbgabeBetrag");
    e.brutto = ReadMoney(pRecord, "Brutto");
    e.lfd = LiesBasis(pRecord, "", "WochenUBahnSt");
    e.aufr = LiesBasis(pRecord, "Aufr", "AufrWochenUBahnSt");
    TLohnnebenkosten k;
    // A month the statutory data refuse, or an overflow, arrives here as an exception. It is shown
    // as a message and the dialog closes instead of letting the exception leave InitDialog.
    try {
        k = BerechneLohnnebenkosten(e);
    } catch (const std::exception& error) {
        // The text is passed as an argument to "%s", so a percent sign in it is not taken for a
        // format.
        MessageBoxF(MB_ICONERROR, "%s", error.what());
        return FALSE;
    }
    auto geld = [](LONGLONG betrag) { return CTypePtr<CMoney>(betrag).GetText(); };
    // The cast matches the argument to %ld, since LONGLONG can be wider than long.
    auto wochen = [](LONGLONG anzahl) { return FormatSafe("%ld Wo", static_cast<long>(anzahl)); };
    for (int i = 0; i < LNK_ZEILEN; ++i) {
        const TZeilenControls& c = kZeilen[i];
        // Only the basis of the U-Bahn row is in weeks; its amount is money like the others.
        const BOOL bWochen = i == LNK_UBAHNST;
        SetDlgItemText(static_cast<int>(c.bmgl), bWochen ? wochen(k.lfd.bmgl[i]) : geld(k.lfd.bmgl[i]));
        SetDlgItemText(static_cast<int>(c.betrag), geld(k.lfd.betrag[i]));
        SetDlgItemText(static_cast<int>(c.aufrBmgl), bWochen ? wochen(k.aufr.bmgl[i]) : geld(k.aufr.bmgl[i]));
        SetDlgItemText(static_cast<int>(c.aufrBetrag), geld(k.aufr.betrag[i]));
    }
    SetDlgItemText(IDC_LNK_AUFLOESUNG, geld(k.aufloesungsAbgabe));
    SetDlgItemText(IDC_LNK_SUMME, geld(k.lfd.summe));
    SetDlgItemText(IDC_LNK_AUFR_SUMME, geld(k.aufr.summe));
    SetDlgItemText(IDC_LNK_GESAMT, geld(k.summe));
    SetDlgItemText(IDC_LNK_BRUTTO, geld(e.brutto));
    SetDlgItemText(IDC_LNK_KOSTEN, geld(k.kosten));
    return TRUE;
}
