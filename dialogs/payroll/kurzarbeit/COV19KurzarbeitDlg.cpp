/*
 * Computes the short-time work amounts while the clerk types. Opening copies the starting values
 * from the employee and the payroll record into the form; after that each change of an input reads
 * that control and runs the one calculation in Berechnen. It goes from the short-time days through
 * the month's guarantee to the aliquot guarantee and ends with three results, kept both in the
 * form and in public members. Days and guarantees already present are kept unless an input they
 * depend on changes. A failed table lookup is remembered and reported later, not during typing.
 */
#include "dialogs/payroll/kurzarbeit/COV19KurzarbeitDlg.h"

#include "calc/Cov19Baender.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "util/MessageBox.h"
#include "values/MulDiv.h"

#include <algorithm>

namespace {

// The controls whose change runs the computation.
constexpr UINT kEingaben[] = {IDC_KUA_BMGL_SV,      IDC_KUA_BMGL_BV,        IDC_KUA_BRUTTOBASIS,     IDC_KUA_SVTAGE,
                              IDC_KUA_MONATSTEILER, IDC_KUA_STUNDEN_URLAUB, IDC_KUA_GARANTIE_ALIQUOT};

// The controls after whose change a typed aliquot guarantee is computed anew.
constexpr UINT kAliquotNeu[] = {IDC_KUA_BRUTTOBASIS, IDC_KUA_SVTAGE, IDC_KUA_MONATSTEILER, IDC_KUA_STUNDEN_URLAUB};

// The fields copied from the employee as they stand there.
constexpr const char* kVomDienstnehmer[] = {"COV19BeginnKurzarbeit", "COV19BMGLSVVorKurzarbeit",
                                            "COV19BMGLBVVorKurzarbeit", "COV19BruttoBasisVorKurzarbeit",
                                            "Monatsteiler"};

void Kopiere(CDBData* ziel, CDBData* quelle, const char* name)
{
    // A missing source record or source field empties the target, so that no value from earlier
    // stays in the form; a missing target field is skipped.
    CType* von = quelle ? quelle->FindField(name) : nullptr;
    CType* nach = ziel->FindField(name);
    if (!nach)
        return;
    if (von)
        nach->Assign(*von);
    else
        nach->SetEmpty();
}

CDateTime ErsterTag(CDateTime tag)
{
    // Works on its own copy, so the caller's date keeps its day.
    tag.SetFirstDayOfMonth();
    return tag;
}

LONGLONG Positiv(LONGLONG betrag)
{
    return betrag > 0 ? betrag : 0;
}

}  // namespace

LONG COV19SVTageVorschlag(LONG svTage, const CDateTime& beginn, const CDateTime& monat)
{
    if (beginn.IsEmpty() || ErsterTag(beginn) != ErsterTag(monat))
        return svTage;
    // The first day counts: a start on the 16th gives 31 - 16 = 15 days, the 16th to the 30th. A
    // start on the 31st would give 0 and is raised to 1.
    return std::max<LONG>(1, std::min<LONG>(svTage, 31 - static_cast<LONG>(beginn.m_nDay)));
}

TCOV19Ergebnis BerechneCOV19Ergebnis(LONGLONG garantieAliquot, LONGLONG bruttoInGarantie, LONGLONG bruttoGesamt,
                                     LONGLONG bmglSVVor, LONGLONG bmglBVVor)
{
    if (garantieAliquot <= 0)
        return {0, 0, 0};
    // In cents, a guarantee of 150000 with 90000 inside it gives 60000 of support. With a total
    // gross of 100000, an SV basis of 200000 and a BV basis of 210000, the increases are 200000 -
    // 100000 - 60000 = 40000 and 10000. Each amount stops at 0, so a surplus in one never reduces
    // another.
    const LONGLONG unterstuetzung = Positiv(garantieAliquot - bruttoInGarantie);
    return {unterstuetzung, Positiv(bmglSVVor - bruttoGesamt - unterstuetzung), Positiv(bmglBVVor - bmglSVVor)};
}

CCOV19KurzarbeitDlg::CCOV19KurzarbeitDlg(CDBData* pForm, CWnd* pParent, CDBData* pAbrechnung,
                                         const CAbrechnungCalc* pCalc)
    : CDBDlg(pForm, pParent, FALSE, FALSE, FALSE), m_pAbrechnung(pAbrechnung), m_pCalc(pCalc)
{
    for (UINT id : kEingaben) {
        HandleCommand(id, EN_CHANGE, [this, id] { Berechnen(id); });
        // Leaving the control shows the field's value again, which also brings up a value that was
        // filled in but held back during typing.
        HandleCommand(id, EN_KILLFOCUS, [this, id] {
            Zeige(id);
            if (id == IDC_KUA_BRUTTOBASIS)
                ZeigeTabellenFehler();
        });
    }
}

BOOL CCOV19KurzarbeitDlg::InitDialog()
{
    CDBData* form = GetRecord();
    const CDateTime monat = CTypePtr<CSDate>(m_pAbrechnung, "Monat").GetValue();
    CTypePtr<CBaseText>(form, "Monat") = monat.FormatMonthName(TRUE);
    CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    for (const char* name : kVomDienstnehmer)
        Kopiere(form, dienstnehmer, name);
    Kopiere(form, m_pAbrechnung, "SVTage");
    // The calculation on the short-time basis left out the COVID-19 wage
    // types: its gross is the month's short-time gross, and the lines marked
    // "Innerhalb Covid-KUA Bruttogarantie" add up to the gross inside the
    // guarantee.
    CTypePtr<CMoney>(form, "COV19BruttoInGarantie") = m_pCalc ? m_pCalc->SummeCOV19Garantie : 0;
    CTypePtr<CMoney>(form, "COV19BruttoGesamt") = ReadMoney(m_pAbrechnung, "Brutto");
    if (!CDBDlg::InitDialog())
        return FALSE;
    // With 0 no control is read and no input counts as changed, so only the empty fields are
    // filled and existing ones are kept.
    Berechnen(0);
    ZeigeTabellenFehler();
    return TRUE;
}

void CCOV19KurzarbeitDlg::Zeige(UINT nCtrlId)
{
    UpdateControl(FALSE, nCtrlId);
}

// A field the clerk has just emptied is filled again, but shown only when
// the clerk leaves its control: a toolkit that replaces a selection as a
// deletion and an insertion would otherwise put the value back between the
// two, and the typed text would land in front of it.
void CCOV19KurzarbeitDlg::ZeigeAusserBeimTippen(UINT nCtrlId, UINT nGetippt)
{
    if (nCtrlId != nGetippt)
        Zeige(nCtrlId);
}

BOOL CCOV19KurzarbeitDlg::Lies(UINT nCtrlId)
{
    CType* field = GetRecord()->FindFieldByCtrlId(static_cast<WORD>(nCtrlId));
    CWnd* control = GetDlgItem(static_cast<int>(nCtrlId));
    if (!field || !control)
        return FALSE;
    // Text that cannot be read is normal in the middle of typing; the exception becomes FALSE and
    // Berechnen stops without a message.
    try {
        field->SetText(control->GetWindowText());
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CCOV19KurzarbeitDlg::BerechneGarantieMonat()
{
    CDBData* form = GetRecord();
    CTypePtr<CMoney> garantie(form, "BruttoGarantieMonat");
    // Drops the failure of the previous basis, so that a successful lookup leaves nothing to
    // report.
    m_tabellenFehler.clear();
    try {
        garantie = LookupCov19BandValue(ReadMoney(form, "COV19BruttoBasisVorKurzarbeit"),
                                        ReadLong(m_pAbrechnung, "Lehrling") != 0);
    } catch (const CCalcError& e) {
        // The empty field makes the next run of Berechnen try the lookup again, and until then it
        // counts as 0.
        garantie.SetEmpty();
        m_tabellenFehler = e.what();
    }
    Zeige(IDC_KUA_GARANTIE_MONAT);
}

// Shown when the basis is complete (opening, leaving its control), not at
// every keystroke on the way to it.
void CCOV19KurzarbeitDlg::ZeigeTabellenFehler()
{
    if (!m_tabellenFehler.empty())
        MessageBoxF(MB_ICONWARNING, "%s\n\nBitte geben Sie die 'Bruttogarantie aliquotiert' selbst ein.",
                    m_tabellenFehler.c_str());
    // Cleared after showing, so that the same failure is not reported again without a new lookup.
    m_tabellenFehler.clear();
}

void CCOV19KurzarbeitDlg::Berechnen(UINT nCtrlId)
{
    if (nCtrlId != 0 && !Lies(nCtrlId))
        return;
    CDBData* form = GetRecord();
    const auto geaendert = [nCtrlId](const auto& ids) {
        return std::find(std::begin(ids), std::end(ids), nCtrlId) != std::end(ids);
    };

    // The short-time SV days, never more than the month's.
    CTypePtr<CUShort500> kuaTage(form, "COV19SVTage");
    const LONG svTage = ReadLong(form, "SVTage");
    // An empty field gets the proposal; a typed number is kept as long as it does not exceed the
    // month's days.
    if (kuaTage.IsEmpty()) {
        const CDateTime beginn = CTypePtr<CSDate>(form, "COV19BeginnKurzarbeit").GetValue();
        kuaTage = COV19SVTageVorschlag(svTage, beginn, CTypePtr<CSDate>(m_pAbrechnung, "Monat").GetValue());
        ZeigeAusserBeimTippen(IDC_KUA_SVTAGE, nCtrlId);
    } else if (kuaTage.GetValue() > svTage) {
        // Corrected and shown at once, even during typing: 31 entered in a month with 30 SV days
        // becomes 30.
        kuaTage = svTage;
        Zeige(IDC_KUA_SVTAGE);
    }

    // The lookup depends on the basis, so other inputs leave an existing amount alone.
    if (CTypePtr<CMoney>(form, "BruttoGarantieMonat").IsEmpty() || nCtrlId == IDC_KUA_BRUTTOBASIS)
        BerechneGarantieMonat();
    const LONGLONG garantieMonat = ReadMoney(form, "BruttoGarantieMonat");

    LONG teiler = ReadLong(form, "Monatsteiler");
    // Avoids a division by 0 below. Without leave hours the factor is then 1 / 1, so the guarantee
    // is reduced by days only.
    if (teiler == 0)
        teiler = 1;
    // Leave hours beyond the divisor count as no working time left, not as a negative amount.
    const LONG arbeitsstunden = std::max<LONG>(0, teiler - ReadLong(form, "StundenUrlaub"));

    // The factor 10000 gives hundredths of a percent: 180000 of 200000 cents becomes 9000, that is
    // 90 %.
    CTypePtr<CPercent>(form, "BruttoErsatzRate") =
        static_cast<LONG>(MulDivRound64NoThrow(garantieMonat, 10000, ReadMoney(form, "COV19BruttoBasisVorKurzarbeit")));
    Zeige(IDC_KUA_ERSATZRATE);

    CTypePtr<CMoney> aliquot(form, "BruttoGarantieAliquot");
    // A typed guarantee survives changes of the SV and BV bases, which do not enter into it. Its
    // own control is not in the list either, so typing there is not overwritten unless the field
    // is emptied.
    if (aliquot.IsEmpty() || geaendert(kAliquotNeu)) {
        // Reduced by days and by hours in one step, so rounding happens only once. For 150000
        // cents, 15 of 30 days, a divisor of 160.00 and 40.00 leave hours: 150000 * 15 * 12000 /
        // (30 * 16000) = 56250. A month without SV days gives 0 instead of a division by 0.
        aliquot = svTage == 0 ? 0
                              : MulDivRound64NoThrow(garantieMonat, LONGLONG{kuaTage.GetValue()} * arbeitsstunden,
                                                     LONGLONG{svTage} * teiler);
        ZeigeAusserBeimTippen(IDC_KUA_GARANTIE_ALIQUOT, nCtrlId);
    }

    // The guarantee is taken from the form, so a typed amount is used in the same way as a
    // computed one.
    const TCOV19Ergebnis ergebnis =
        BerechneCOV19Ergebnis(ReadMoney(form, "BruttoGarantieAliquot"), ReadMoney(form, "COV19BruttoInGarantie"),
                              ReadMoney(form, "COV19BruttoGesamt"), ReadMoney(form, "COV19BMGLSVVorKurzarbeit"),
                              ReadMoney(form, "COV19BMGLBVVorKurzarbeit"));
    ErgebnisUnterstuetzung = ergebnis.Unterstuetzung;
    ErgebnisErhoehungSV = ergebnis.ErhoehungSV;
    ErgebnisErhoehungBV = ergebnis.ErhoehungBV;
    const std::pair<const char*, LONGLONG> anzeigen[] = {{"Unterstuetzung", ErgebnisUnterstuetzung},
                                                         {"ErhoehungSV", ErgebnisErhoehungSV},
                                                         {"ErhoehungBV", ErgebnisErhoehungBV}};
    for (const auto& [name, betrag] : anzeigen) {
        CTypePtr<CMoney> feld(form, name);
        // A result of 0 is shown as an empty field, while the public member keeps the 0.
        if (betrag == 0)
            feld.SetEmpty();
        else
            feld = betrag;
    }
    for (UINT id : {IDC_KUA_UNTERSTUETZUNG, IDC_KUA_ERHOEHUNG_SV, IDC_KUA_ERHOEHUNG_BV})
        Zeige(id);
}

BOOL CCOV19KurzarbeitDlg::CanClose()
{
    // Tests the field and not the text on the screen, so a guarantee that was emptied and filled
    // again by the calculation is accepted.
    if (ReadMoney(GetRecord(), "BruttoGarantieAliquot") > 0)
        return TRUE;
    MessageBoxF(MB_ICONINFORMATION,
                "Die automatischen errechneten Covid-KUA-Lohnarten können nur übernommen werden, wenn ein positiver "
                "Wert für 'Bruttogarantie aliquotiert' errechnet oder eingegeben wird.\nBitte passen Sie die Werte "
                "entsprechend an!");
    return FALSE;
}
