// Driver of the calculation, the line pass, the employee levies, the
// one-sixth of the year and the cent rounding of the payout.
#include "calc/LohnCalc.h"

#include "calc/CalcJ6.h"
#include "calc/LohnCalcIntern.h"
#include "calc/LohnCalcPeriode.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

using namespace LohnCalcPeriode;
using namespace LohnCalcIntern;

// Berechne clears the result with memset, which a member with its own constructor or owned memory
// would not survive.
static_assert(std::is_trivially_copyable_v<TLohnCalcResult>, "the result block is zeroed bytewise");

// Clears flags, sums and pointers alike. A null FamilienbonusBetrag makes
// SetzeFamilienbonusFaktoren do nothing.
TLohnCalcInput::TLohnCalcInput()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// A line left as constructed has the amount 0 and no flags, so it adds nothing to the sums of the
// pass.
TLohnCalcLohnart::TLohnCalcLohnart()
    : LohnartNr(0),
      Abzug(0),
      SV(0),
      MV(0),
      LSt(0),
      ZeitraumMonat(0),
      Grundlohnart(0),
      Brutto(0),
      DB(0),
      DZ(0),
      KommSt(0),
      J6(0),
      Schnitt(0),
      GWB(0),
      BRU(0),
      AKU(0),
      UEL(0),
      UELFM(0),
      Sachbezug(0),
      COV19KeineBasis(0),
      COV19InnerhalbBruttoGarantie(0),
      Menge(0),
      Satz(0),
      Betrag(0),
      Aufrollung(0),
      Pfaendung(0),
      Abrechnungprioritaet(0)
{
}

TLohnCalcFamilienbonus::TLohnCalcFamilienbonus()
    : FamilienbonusNr(0),
      AngehoerigerNr(0),
      Bonustyp(0),
      Wohnsitzstaat(0),
      FamilienbeihilfeBezieher(0),
      Unterhaltspflicht(0),
      ZuschussKB(0)
{
}

// Returns the part of a value that still fits under a limit partly used up: with 250 used and a
// limit of 300, a value of 100 gives 50, and with 300 used it gives 0. A negative value comes back
// unchanged as long as the limit is not yet reached. The yearly exemptions of the line pass rest
// on this split; what does not fit is moved to current pay by the caller.
LONGLONG ClampToLimit(LONGLONG used, LONGLONG value, LONGLONG limit)
{
    if (used >= limit)
        return 0;
    if (used + value <= limit)
        return value;
    return limit - used;
}

LONGLONG NotNegative64(LONGLONG value)
{
    return value < 0 ? 0 : value;
}

// With withinDays, b may lie on the day of a or up to three days later: for the 10th, the 13th
// still counts, but the 14th and the 9th do not. An empty b is never the same month.
BOOL IsSameMonth(const CDateTime& a, const CDateTime& b, BOOL withinDays)
{
    if (IstLeer(b) || Jahr(a) != Jahr(b) || MonatNr(a) != MonatNr(b))
        return FALSE;
    if (withinDays && (Tag(b) < Tag(a) || Tag(b) - Tag(a) > 3))
        return FALSE;
    return TRUE;
}

// The year of a chooses the rule: from 2017 the exact day is needed, before that up to three days
// later is enough.
BOOL IsSameDay2017(const CDateTime& a, const CDateTime& b)
{
    if (Jahr(a) > 2016)
        return !IstLeer(b) && Jahr(a) == Jahr(b) && MonatNr(a) == MonatNr(b) && Tag(a) == Tag(b);
    return IsSameMonth(a, b, TRUE);
}

// A sixth of the pay projected to twelve months is sum / months * 12 / 6, hence the factor 2:
// 18000.00 over 6 months gives 6000.00. Zero months give 0 instead of a division by zero, and out
// may be null.
LONGLONG CalcJahressechstel(LONGLONG sum, LONG months, LONGLONG* out)
{
    LONGLONG value = months == 0 ? 0 : MulDivNoThrow(sum, 2, months);
    if (out)
        *out = value;
    return value;
}

// Works on its own copy of the input, which the pass changes. The copy holds the same pointers, so
// the caller's line and family-bonus arrays must outlive the calculator. Result and message are
// kept as pointers and written during the run.
CLohnCalc::CLohnCalc(const TLohnCalcInput& input, TLohnCalcResult* result, std::string* message,
                     TLohnCalcSplitCarry* carry, CLohnCalcLookup* lookup)
    : m_In(input), m_pRes(result), m_pCarry(carry), m_pMessage(message), m_pLookup(lookup)
{
    NormalisiereEingabe(m_In);
}

CLohnCalc::~CLohnCalc() = default;

// The first error wins over later errors and questions, while a question, marked by the leading
// "\r", is replaced by whatever comes after it.
void CLohnCalc::SetMessage(const std::string& text)
{
    // An error stays: a later question must not turn a record with an error
    // into one that a Yes would save.
    if (!m_pMessage->empty() && (*m_pMessage)[0] != '\r')
        return;
    *m_pMessage = text;
}

// Ends the run by throwing and leaves m_pMessage untouched. The code is stored before the throw
// because the result outlives the exception; a code of 0 keeps the one already there.
void CLohnCalc::Refuse(const std::string& text, BYTE abbruchcode)
{
    if (abbruchcode)
        m_pRes->Abbruchcode = abbruchcode;
    throw CCalcError(text);
}

// Runs the line pass first, then contributions, levies, wage tax and garnishment, each building on
// the bases left by the step before. When the line pass finds a negative basis, the run ends with
// only a message and an unfinished result. The sums the line pass gathers in members are not
// cleared here, and it also adds to m_In, so one object serves for one run.
void CLohnCalc::Berechne()
{
    std::memset(static_cast<void*>(m_pRes), 0, sizeof(*m_pRes));
    std::memset(static_cast<void*>(&m_Res2), 0, sizeof(m_Res2));
    m_pMessage->clear();

    // Must come before the line pass, whose limits are read through LStParameter() without a date.
    Setzen(m_In.Monat);
    m_pRes->GepfaendeterBetrag = m_In.GepfaendeterBetrag;

    if (!SummiereLohnarten())
        return;
    // Decided once on the line pass's bases, so that the following months
    // counted in before the tax steps are taken out again after them.
    const BOOL geteilt = IstGeteilterMonat();
    if (geteilt)
        BerechneFolgemonate(0);
    BerechneLaufend();
    BerechneUmlagen();
    // The wage tax, the other payments and the garnishment see the whole
    // contributions, the following months' included.
    if (geteilt)
        AddiereFolgemonate(-1);
    VerteileSV();
    CalcSonstigeBezuege();
    CalcSummenNetto();
    CalcPfaendungFreibetraege();
    if (geteilt) {
        AddiereFolgemonate(1);
        BerechneFolgemonate(1);
    }
}

namespace {

// The ten social-insurance kind sums, in kind order.
LONGLONG* SVSumme(TLohnCalcResult& r, BYTE art)
{
    // Returns the field itself, so that SummiereSV can add to it and PruefeVorzeichen can test it.
    // Both keep the kind below SV_ANZAHL before they dereference the pointer, since an unknown
    // kind gives null.
    switch (art) {
    case SV_KEINE:
        return &r.FreiSV;
    case SV_LAUFEND:
        return &r.BMGLSVLfd;
    case SV_SONDERZAHLUNG:
        return &r.BMGLSVSZ;
    case SV_UNBEZAHLTER_URLAUB:
        return &r.BMGLUnbUrlaub;
    case SV_TEILENTGELT:
        return &r.BMGLTeilentgelt;
    case SV_ATZ_DNA_LFD:
        return &r.DNAATZLfd;
    case SV_ATZ_DNA_SZ:
        return &r.DNAATZSZ;
    case SV_ATZ_DIFF_LFD:
        return &r.BMGLATZLfd;
    case SV_ATZ_DIFF_SZ:
        return &r.BMGLATZSZ;
    case SV_COV19_KA:
        return &r.BMGLCOV19KA;
    default:
        return nullptr;
    }
}

// The payroll years in which a social-insurance kind may be used; a line of
// the kind in another year sets the message and the pass goes on.
struct TSVArtJahre {
    BYTE Art;
    // Both years are inclusive: a kind with BisJahr 2018 sets its message from January 2019 on. 0
    // and 9999 leave an end open.
    int AbJahr;
    int BisJahr;
    const char* Text;
};
// clang-format off
constexpr TSVArtJahre SV_ART_JAHRE[] = {
    {SV_ATZ_DIFF_LFD, 2019, 9999, TEXT_ATZ_DIFFERENZ},
    {SV_ATZ_DIFF_SZ,  2019, 9999, TEXT_ATZ_DIFFERENZ},
    {SV_ATZ_DNA_LFD,  0,    2018, TEXT_ATZ_DNA},
    {SV_ATZ_DNA_SZ,   0,    2018, TEXT_ATZ_DNA},
    {SV_COV19_KA,     2020, 9999, TEXT_COV19_KA},
};
// clang-format on

// Wage-tax kinds that a line with social insurance cannot have, with the
// message the line sets (the pass goes on).
struct TLStArtText {
    BYTE Art;
    const char* Text;
};
// clang-format off
constexpr TLStArtText LST_OHNE_SV[] = {
    {LST_67_3,  TEXT_SVPFL_67_3},
    {LST_67_7,  TEXT_SVPFL_67_7},
    {LST_67_8C, TEXT_SVPFL_67_8C},
    {LST_26_4,  TEXT_SVPFL_26},
    {LST_16_2,  TEXT_SVPFL_16_2},
};
// clang-format on

// The wage-tax kinds a special-payment line with social insurance may have.
constexpr BYTE LST_BEI_SV_SZ[] = {
    LST_KEINE, LST_LAUFEND, LST_67_1, LST_67_6, LST_67_8A, LST_67_8B, LST_3_1_15_JAEHRLICH, LST_3_1_35, LST_124B_408,
};

}  // namespace

// One line of the pass with its kinds read; an empty kind is no kind.
struct CLohnCalc::TZeile {
    // ohneArt and uebergehen are computed from the members before them. Members are initialised in
    // the order of their declaration, so the kinds and the amount must stay declared ahead of
    // these two.
    explicit TZeile(const TLohnCalcLohnart& zeile)
        : la(zeile),
          sv(zeile.SV == LEER_BYTE ? BYTE(SV_KEINE) : zeile.SV),
          mv(zeile.MV == LEER_BYTE ? 0 : zeile.MV),
          lst(zeile.LSt == LEER_BYTE ? BYTE(LST_KEINE) : zeile.LSt),
          menge(zeile.Menge == LEER_KEY ? 0 : zeile.Menge),
          betrag(Geld(zeile.Betrag)),
          aufrollung(Gesetzt(zeile.Aufrollung)),
          uel(Gesetzt(zeile.UEL)),
          ohneArt(sv == SV_KEINE && mv == 0 && lst == LST_KEINE),
          uebergehen(sv == SV_KEINE && mv != 0 && lst == LST_KEINE && betrag < 0)
    {
    }

    // A reference into the caller's array, not a copy.
    const TLohnCalcLohnart& la;
    const BYTE sv;
    const BYTE mv;
    const BYTE lst;
    const LONG menge;
    const LONGLONG betrag;
    const BOOL aufrollung;
    const BOOL uel;
    // No kind of social insurance, provision fund or wage tax.
    const BOOL ohneArt;
    // A negative provision-fund line without social insurance and wage tax
    // enters no kind sum.
    const BOOL uebergehen;
};

// Sums the lines first and then applies the yearly limits to the sums, since a limit concerns the
// month's total and not a single line. What exceeds a limit moves to current pay, so
// HalteBasenFest may record the contribution bases only after the limits have raised them.
BOOL CLohnCalc::SummiereLohnarten()
{
    for (LONG i = 0; i < m_In.AnzahlLohnarten; ++i)
        SummiereLohnart(TZeile(m_In.Lohnarten[i]));

    BerechneATZDifferenz();
    BerechneCOV19KAErhoehung();
    BegrenzeZukunftssicherung();
    BegrenzeMitarbeiterrabatt();
    UebernehmeAushilfen();
    PruefeNeugruendung();
    // Stands behind the future-provision step, whose check relies on it, and ahead of the later
    // steps, which therefore start from sums that are not negative.
    if (!PruefeVorzeichen())
        return FALSE;
    UebernehmeTeilentgelt();
    UebernehmeOeffiTicket();
    BegrenzeHomeoffice();
    // Must precede the profit share, which counts the bonus already cut to its limit against its
    // own limit.
    BegrenzeMitarbeiterpraemie();
    BegrenzeGewinnbeteiligung();
    BegrenzeKinderbetreuung();
    HalteBasenFest();
    UebernehmeVorarbeitgeber();
    SetzeFamilienbonusFaktoren();
    return TRUE;
}

// A deduction line stops after SummiereAbzug and enters no gross and no basis; a retro-calculation
// line stops after the gross. Only the remaining lines reach the contribution, provision-fund and
// tax sums.
void CLohnCalc::SummiereLohnart(const TZeile& z)
{
    // Every line counts for the garnishment, deductions and
    // retro-calculation lines included.
    SummierePfaendung(z.la);
    if (Gesetzt(z.la.Abzug)) {
        SummiereAbzug(z);
        return;
    }
    SummiereBrutto(z);
    if (z.aufrollung)
        return;
    SummiereSV(z);
    SummiereMV(z);
    SummiereLSt(z);
    PruefeArten(z);
    VerteileNachLStArt(z);
    SummiereKennzeichen(z);
}

void CLohnCalc::SummiereAbzug(const TZeile& z)
{
    // The sign is turned: an amount of -50.00 raises SonstAbzuege by 50.00. Retro-calculation
    // deductions appear here but not in m_NettoKorrektur.
    m_pRes->SonstAbzuege -= z.betrag;
    if (!z.aufrollung)
        m_NettoKorrektur -= z.betrag;
    // Kept with its sign unturned; BegrenzeZukunftssicherung gives it the first claim on the
    // yearly limit.
    if (z.lst == LST_3_1_15_BEZUGSUMWANDLUNG)
        m_Abzug19 += z.betrag;
}

void CLohnCalc::SummiereBrutto(const TZeile& z)
{
    // Three grosses are kept apart. Brutto includes retro-calculation lines, BruttoOrg leaves them
    // out, and BruttoGesamt ignores the Brutto flag and goes by the kinds of the line.
    TLohnCalcResult& r = *m_pRes;
    if (Gesetzt(z.la.Brutto))
        r.Brutto += z.betrag;
    if (z.aufrollung)
        return;
    if (Gesetzt(z.la.Brutto))
        r.BruttoOrg += z.betrag;
    if (z.lst != LST_KEINE || (z.ohneArt && Gesetzt(z.la.COV19KeineBasis)))
        r.BruttoGesamt += z.betrag;
}

void CLohnCalc::SummiereSV(const TZeile& z)
{
    TLohnCalcResult& r = *m_pRes;
    const BYTE sv = z.sv;
    // The bound on the kind keeps SVSumme from returning null below.
    if (Gesetzt(m_In.SVPflichtig) && sv < SV_ANZAHL) {
        if (!z.uebergehen)
            *SVSumme(r, sv) += z.betrag;
        // These kinds count twice on purpose of the bases: once in their own sum and once in the
        // current-pay basis. Partial pay is not added here but later, in UebernehmeTeilentgelt.
        if (sv == SV_ATZ_DIFF_LFD || sv == SV_COV19_KA)
            r.BMGLSVLfd += z.betrag;
        if (sv == SV_ATZ_DIFF_SZ)
            r.BMGLSVSZ += z.betrag;
        if ((sv == SV_LAUFEND || sv == SV_SONDERZAHLUNG || sv == SV_TEILENTGELT) &&
            (Gesetzt(z.la.Brutto) || Gesetzt(z.la.UELFM)))
            m_Summe20 += z.betrag;
        // Holiday compensation: the second record of a month split beyond
        // its 30th day.
        if (sv == SV_LAUFEND && z.uel)
            m_Res2.BMGLSVLfd += z.betrag;
        if (sv == SV_SONDERZAHLUNG && z.uel && !AustrittAb2019())
            m_Res2.BMGLSVSZ += z.betrag;
        if (z.uel || Gesetzt(z.la.UELFM))
            r.MitUEL = m_Res2.MitUEL = 1;
    }
    const int jahr = Jahr(m_In.Monat);
    // Stands outside the test for SVPflichtig, so the message also comes for an employee without
    // social insurance.
    for (const TSVArtJahre& a : SV_ART_JAHRE)
        if (a.Art == sv && (jahr < a.AbJahr || jahr > a.BisJahr))
            SetMessage(a.Text);
}

// Goes by Entgeltanspruch and not by Austritt. An empty date gives FALSE, and special payments
// marked UEL then also enter the second record.
BOOL CLohnCalc::AustrittAb2019() const
{
    return !IstLeer(m_In.Entgeltanspruch) && Jahr(m_In.Entgeltanspruch) >= 2019;
}

void CLohnCalc::SummiereMV(const TZeile& z)
{
    // Kinds of employment with bit 0x20 pay into the provision fund from
    // 10 June 2016 on.
    if (!Gesetzt(m_In.MVPflichtig) || !Gesetzt(m_In.SVPflichtig) ||
        ((m_In.Dienstverh & 0x20) && JahrMonatTag(m_In.Eintritt) < 20160610))
        return;
    TLohnCalcResult& r = *m_pRes;
    // The second record receives only the UEL part, while the first holds the whole. uebergehen is
    // not tested here, so a negative line with only a provision-fund kind still lowers this basis.
    if (z.mv == 1) {
        r.BMGLBVLfd += z.betrag;
        if (z.uel)
            m_Res2.BMGLBVLfd += z.betrag;
    } else if (z.mv == 2) {
        r.BMGLBVSZ += z.betrag;
        if (z.uel && !AustrittAb2019())
            m_Res2.BMGLBVSZ += z.betrag;
    }
}

void CLohnCalc::SummiereLSt(const TZeile& z)
{
    if (!Gesetzt(m_In.LStPflichtig) || z.lst >= LST_ANZAHL)
        return;
    // A line without kinds that is marked COV19KeineBasis is kept in m_FreiCOV19 instead of the
    // sum for LST_KEINE.
    if (z.lst == LST_KEINE && z.ohneArt && Gesetzt(z.la.COV19KeineBasis))
        m_FreiCOV19 += z.betrag;
    else if (!z.uebergehen)
        m_LSt[z.lst] += z.betrag;
    // The quantity is in hundredths: 500 stands for 5 days.
    if (z.lst == LST_26_9)
        m_TageLSt26_9 += static_cast<LONG>(MulDiv(z.menge, 1, 100));
}

void CLohnCalc::PruefeArten(const TZeile& z)
{
    // Most conflicts here only set a message and the pass goes on, whereas the checks for LStTyp 4
    // below throw at once.
    if (z.sv != SV_KEINE) {
        if (z.sv == SV_UNBEZAHLTER_URLAUB && z.lst != LST_KEINE)
            SetMessage(TEXT_UU_LST);
        for (const TLStArtText& a : LST_OHNE_SV)
            if (a.Art == z.lst)
                SetMessage(a.Text);
        // The list names what is allowed, so a wage-tax kind absent from it sets the message for a
        // special payment with social insurance.
        if (z.sv == SV_SONDERZAHLUNG &&
            std::find(std::begin(LST_BEI_SV_SZ), std::end(LST_BEI_SV_SZ), z.lst) == std::end(LST_BEI_SV_SZ))
            SetMessage(TEXT_SV_SZ_LST);
    }
    // Temporarily employed.
    if (m_In.LStTyp == 4) {
        if (z.sv != SV_KEINE && z.sv != SV_LAUFEND)
            Refuse(TEXT_VORUEB_SV);
        if (z.lst != LST_KEINE && z.lst != LST_LAUFEND)
            Refuse(TEXT_VORUEB_LST);
    }
}

// Splits the amounts by the pair of wage-tax kind and social-insurance kind. m_LSt already holds
// the amount under its wage-tax kind; the members filled here add the information on how the same
// amount is insured.
void CLohnCalc::VerteileNachLStArt(const TZeile& z)
{
    const BOOL svPflichtig = Gesetzt(m_In.SVPflichtig);
    const BYTE sv = z.sv;
    const LONGLONG betrag = z.betrag;
    switch (z.lst) {
    case LST_KEINE:
        if (svPflichtig && (sv == SV_SONDERZAHLUNG || sv == SV_ATZ_DIFF_SZ))
            m_SZ0 += betrag;
        break;
    case LST_LAUFEND:
        if (svPflichtig && sv == SV_SONDERZAHLUNG)
            m_SZ1 += betrag;
        break;
    case LST_67_1:
    case LST_67_6: {
        LONGLONG* ohne = z.lst == LST_67_1 ? &m_SZ67_1OhneSV : &m_SZ67_6OhneSV;
        LONGLONG* lfd = z.lst == LST_67_1 ? &m_SZ67_1SVLfd : &m_SZ67_6SVLfd;
        LONGLONG* sz = z.lst == LST_67_1 ? &m_SZ67_1SVSZ : &m_SZ67_6SVSZ;
        // For an employee without social insurance the line's own kind is ignored and the amount
        // counts as uninsured.
        if (!svPflichtig || sv == SV_KEINE)
            *ohne += betrag;
        else if (sv == SV_LAUFEND || sv == SV_TEILENTGELT)
            *lfd += betrag;
        else if (sv == SV_SONDERZAHLUNG)
            *sz += betrag;
        break;
    }
    case LST_67_8A:
    case LST_67_8B:
        if (sv == SV_LAUFEND)
            *(z.lst == LST_67_8A ? &m_67_8aLfd : &m_67_8bLfd) += betrag;
        else if (sv == SV_SONDERZAHLUNG)
            *(z.lst == LST_67_8A ? &m_67_8aSZ : &m_67_8bSZ) += betrag;
        else if (sv > SV_SONDERZAHLUNG)
            Refuse(z.lst == LST_67_8A ? TEXT_67_8A_SV : TEXT_67_8B_SV);
        break;
    case LST_68_2_GRUNDLOHN: {
        TGrundlohn g{z.la.LohnartNr, z.la.Nr, z.la.Abrechnungprioritaet, z.menge, Geld(z.la.Satz), betrag};
        auto pos = m_Grundlohn.begin();
        // Keeps the list in ascending priority; passing equal priorities leaves lines of the same
        // priority in the order they were entered.
        while (pos != m_Grundlohn.end() && pos->Prioritaet <= g.Prioritaet)
            ++pos;
        m_Grundlohn.insert(pos, g);
        break;
    }
    case LST_68_2_ZUSCHLAG:
        m_Zuschlag.push_back(z.la.Grundlohnart);
        break;
    // Refuse always throws, so none of these cases runs on into the next.
    case LST_3_1_15B:
        Refuse(TextZukunft("Z 15b"));
    case LST_3_1_15C:
        Refuse(TextZukunft("Z 15c"));
    case LST_3_1_16D_CARSHARING:
        Refuse(TextZukunft("Z 16d"));
    case LST_3_1_16D_GUTSCHEINE:
        Refuse(TextZukunft("Z 17b"));
    case LST_4_1_2:
    case LST_4_1_3:
        Refuse(TEXT_4C);
    case LST_3_1_35:
        if (svPflichtig) {
            if (sv == SV_SONDERZAHLUNG)
                m_3_1_35SZ += betrag;
            else
                Refuse(TEXT_3_1_35_SV);
        }
        break;
    case LST_15_2_1:
    case LST_15_2_2_00:
    case LST_15_2_2_15:
    case LST_15_2_2_20:
    case LST_15_2_2_SCHN:
    case LST_15_2_SONSTIGE:
        // Added to current pay as well as to the sum of its own kind, which SummiereLSt has
        // already filled.
        if (Gesetzt(m_In.LStPflichtig))
            m_LSt[LST_LAUFEND] += betrag;
        break;
    case LST_124B_408:
        if (svPflichtig) {
            // Up to 2024 the bonus may come without social insurance and is gathered here; from
            // 2025 it needs an insured line, either current pay or a special payment.
            if (sv == SV_KEINE) {
                m_124bOhneSV += betrag;
                if (Jahr(m_In.Monat) >= 2025)
                    Refuse(TEXT_124B_2025);
            } else if (sv == SV_LAUFEND) {
                m_124bLfd += betrag;
            } else if (sv == SV_SONDERZAHLUNG) {
                m_124bSZ += betrag;
            } else {
                Refuse(TEXT_124B_SV);
            }
        }
        break;
    default:
        break;
    }
}

// Each flag feeds its own basis independently, so one line can raise several. The employee's or
// company's switch must be set as well for the AKU, DB, DZ and KommSt bases.
void CLohnCalc::SummiereKennzeichen(const TZeile& z)
{
    TLohnCalcResult& r = *m_pRes;
    const TLohnCalcLohnart& la = z.la;
    const LONGLONG betrag = z.betrag;
    if (Gesetzt(la.ZeitraumMonat))
        r.ZeitraumMonat = m_Res2.ZeitraumMonat = 1;
    // UEL amounts are held apart because the sixth converts them to the month. For a whole March,
    // 600.00 becomes 100.00 * 3 / 2 = 150.00 in the basis, and 150.00 * 2 / 3 then raises the
    // sixth by 100.00.
    if (Gesetzt(la.J6))
        *(z.uel ? &r.BMGLJ6UEL : &r.BMGLJ6) += betrag;
    if (Gesetzt(la.GWB))
        m_BasisGWB += betrag;
    if (Gesetzt(la.BRU))
        m_BasisBRU += betrag;
    if (Gesetzt(la.AKU) && (Gesetzt(m_In.DienstnehmerAKU) || Gesetzt(m_In.AKUPflichtig))) {
        r.BMGLAKU += betrag;
        if (z.uel)
            m_Res2.BMGLAKU += betrag;
    }
    if (Gesetzt(la.DB) && Gesetzt(m_In.DB))
        r.BMGLDB += betrag;
    // With DZ at 2 only a fifth of the line counts: 1000.00 adds 200.00. The rounding happens line
    // by line.
    if (Gesetzt(la.DZ) && m_In.DZ != 0)
        r.BMGLDZ += m_In.DZ == 2 ? MulDiv(betrag, 20, 100) : betrag;
    if (Gesetzt(la.KommSt) && Gesetzt(m_In.KommSt))
        r.BMGLKommSt += betrag;
    if (Gesetzt(la.Schnitt))
        r.BMGLSchnitt += betrag;
}

// Future provision (§ 3/1 Z15) within its yearly limit: first the deductions
// converted into it, then its lines of current pay and of special payments.
void CLohnCalc::BegrenzeZukunftssicherung()
{
    TLohnCalcResult& r = *m_pRes;
    const LONGLONG grenze = LStParameter().Zukunftsvorsorge;
    const LONGLONG k19 = m_LSt[LST_3_1_15_BEZUGSUMWANDLUNG];
    const LONGLONG k20 = m_LSt[LST_3_1_15B];
    LONGLONG used = m_In.SummeZS3_1_15;
    // The three claims use up the limit in turn. With 200 used of 300, a converted deduction of 50
    // fits whole and leaves 50, of which a current line of 80 gets 50 and a special-payment line
    // nothing. Current taxable pay then changes by 80 - 50 - 50 = -20: the excess of 30 is taxed
    // and the converted 50 is not.
    const LONGLONG x1 = ClampToLimit(used, m_Abzug19, grenze);
    used += x1;
    const LONGLONG x2 = ClampToLimit(used, k19, grenze);
    used += x2;
    const LONGLONG x3 = ClampToLimit(used, k20, grenze);
    // Only what is taken off stops at 0; a negative basis stays for the
    // check of the signs.
    if (x2 + x3 != 0) {
        // x1 is not taken off, because deduction lines never entered these bases.
        r.BMGLDB = NotNegative64(r.BMGLDB - x2 - x3);
        r.BMGLDZ = NotNegative64(r.BMGLDZ - x2 - x3);
        r.BMGLKommSt = NotNegative64(r.BMGLKommSt - x2 - x3);
    }
    if (x2 != 0)
        r.BMGLSVLfd = NotNegative64(r.BMGLSVLfd - x2);
    if (x3 != 0)
        r.BMGLSVSZ = NotNegative64(r.BMGLSVSZ - x3);
    r.FreiSV += x2 + x3;
    m_LSt[LST_LAUFEND] += k19 + k20 - x1 - x2 - x3;
    m_LSt[LST_KEINE] += x1 + x2 + x3;
    r.BMGLLStFreiZukunftssicherung += x1 + x2 + x3;
    // Records the amounts before the excess is split off, not just the tax-free part.
    r.ZS3_1_15 = x1 + k19 + k20;
}

// Staff discount (§ 3/1 Z21) within its yearly limit.
void CLohnCalc::BegrenzeMitarbeiterrabatt()
{
    const LONGLONG k24 = m_LSt[LST_3_1_21];
    const LONGLONG x = ClampToLimit(m_In.SummeMARabatt3_1_21, k24, LStParameter().Mitarbeiterrabatt);
    // The excess becomes taxable current pay here, while the contribution basis is left as it is.
    // The result below records the whole discount, including the excess.
    m_LSt[LST_LAUFEND] += k24 - x;
    m_LSt[LST_KEINE] += x;
    m_pRes->MARabatt3_1_21 += k24;
}

// Casual workers (§ 3/1 Z11a), tax-free from 2017.
void CLohnCalc::UebernehmeAushilfen()
{
    // Only a positive sum is refused; a negative one is left for PruefeVorzeichen, which runs
    // later in the pass.
    if (m_LSt[LST_3_1_11A] > 0 && Jahr(m_In.Monat) < 2017)
        Refuse(TEXT_AUSHILFEN);
    m_pRes->ZS3_1_11A = m_LSt[LST_3_1_11A];
    m_LSt[LST_KEINE] += m_LSt[LST_3_1_11A];
}

// New-business founding: no employer levies where the period knows the
// relief.
void CLohnCalc::PruefeNeugruendung()
{
    if (!Gesetzt(m_In.Neugruendung))
        return;
    if (!NeugruendungGruppe() || !NeugruendungUVGruppe(m_In.Monat))
        Refuse(TEXT_NEUGRUENDUNG, ABBRUCH_NEUGRUENDUNG);
    // Of the employer bases only these two are cleared; BMGLKommSt stays.
    m_pRes->BMGLDB = 0;
    m_pRes->BMGLDZ = 0;
}

// No basis may be negative; FALSE with the message when one is.
BOOL CLohnCalc::PruefeVorzeichen()
{
    // Tests the sums and not the lines: 150.00 with a correction of -100.00 passes, 100.00 with
    // -150.00 does not. The first negative sum decides the message.
    TLohnCalcResult& r = *m_pRes;
    for (BYTE art = 0; art < SV_ANZAHL; ++art) {
        if (*SVSumme(r, art) < 0) {
            SetMessage(TEXT_NEGATIV_SV);
            return FALSE;
        }
    }
    for (LONGLONG s : m_LSt) {
        if (s < 0) {
            SetMessage(TEXT_NEGATIV_LST);
            return FALSE;
        }
    }
    // This list is written out by hand, so a new basis is checked only once it is named here.
    for (LONGLONG s : {r.BMGLJ6, r.BMGLJ6UEL, m_BasisGWB, m_BasisBRU, r.BMGLDB, r.BMGLDZ, r.BMGLKommSt, r.BMGLSchnitt,
                       r.BMGLBVLfd, r.BMGLBVSZ, m_Res2.BMGLBVLfd, m_Res2.BMGLBVSZ}) {
        if (s < 0) {
            SetMessage(TEXT_NEGATIV_LNK);
            return FALSE;
        }
    }
    return TRUE;
}

// Partial pay counts as current pay and needs its days.
void CLohnCalc::UebernehmeTeilentgelt()
{
    TLohnCalcResult& r = *m_pRes;
    if (r.BMGLTeilentgelt == 0)
        return;
    // BMGLTeilentgelt keeps its amount and is now also part of the current basis. The sign check
    // has already run, so the amount is positive here.
    r.BMGLSVLfd += r.BMGLTeilentgelt;
    if (m_In.TETage == 0)
        Refuse(TEXT_TEILENTGELT, ABBRUCH_TEILENTGELT);
}

// The public-transport ticket (§ 26 Z 5b) before 1 July 2021 was taxable
// current pay.
void CLohnCalc::UebernehmeOeffiTicket()
{
    // June 2021 reads 202106 and is still converted, July is not. The amount leaves the
    // contribution-free sum as it enters the current basis, so it is not counted in both.
    if (JahrMonat(m_In.Monat) >= 202107)
        return;
    TLohnCalcResult& r = *m_pRes;
    const LONGLONG k38 = m_LSt[LST_26_5B];
    r.BMGLSVLfd += k38;
    m_LSt[LST_LAUFEND] += k38;
    r.FreiSV -= k38;
    m_LSt[LST_26_5B] = 0;
}

// Home office (§ 26 Z 9): days and amount within their yearly limits; the
// excess is current pay.
void CLohnCalc::BegrenzeHomeoffice()
{
    // Days and amount are limited independently of each other. With 90 days used of 100, 15 new
    // days count as 10, but the tax-free amount depends only on the yearly sum of money.
    m_TageLSt26_9 += m_In.TageLSt26_9_OhnePauschale;
    m_TageLSt26_9 = static_cast<LONG>(ClampToLimit(m_In.SummeTageLSt26_9, m_TageLSt26_9, LStParameter().Par26Z9Tage));
    const LONGLONG k40 = m_LSt[LST_26_9];
    const LONGLONG frei = ClampToLimit(m_In.SummeBMGLLSt26_9, k40, LStParameter().Par26Z9Jahr);
    m_pRes->BMGLSVLfd += k40 - frei;
    m_LSt[LST_LAUFEND] += k40 - frei;
    m_LSt[LST_26_9] = frei;
}

// Bonus of § 124b Z 408/447 within its yearly limit; from 2025 its current
// and special-payment lines share the limit.
void CLohnCalc::BegrenzeMitarbeiterpraemie()
{
    const LONGLONG grenze = LStParameter().Par124bZ408;
    if (Jahr(m_In.Monat) < 2025) {
        // The uninsured share shrinks by the same excess that enters the contribution and wage-tax
        // bases.
        const LONGLONG k42 = m_LSt[LST_124B_408];
        const LONGLONG frei = ClampToLimit(m_In.SummeBMGLLSt124bZ408, k42, grenze);
        const LONGLONG ueber = k42 - frei;
        m_LSt[LST_LAUFEND] += ueber;
        m_pRes->BMGLSVLfd += ueber;
        m_124bOhneSV -= ueber;
        m_LSt[LST_124B_408] = frei;
    } else {
        // Current lines use the limit first. With 400 used of 1000, a current 500 fits whole, a
        // special payment of 300 keeps 100, and 200 is taxed as current pay. The contribution
        // bases are not raised, because insured lines entered them in SummiereSV.
        const LONGLONG lfd = ClampToLimit(m_In.SummeBMGLLSt124bZ408, m_124bLfd, grenze);
        const LONGLONG sz = ClampToLimit(m_In.SummeBMGLLSt124bZ408 + lfd, m_124bSZ, grenze);
        const LONGLONG ueber = m_124bLfd - lfd + m_124bSZ - sz;
        m_LSt[LST_LAUFEND] += ueber;
        m_LSt[LST_124B_408] -= ueber;
        m_124bLfd = lfd;
        m_124bSZ = sz;
    }
}

// Profit share (§ 3/1 Z35) within the yearly limit it shares with the bonus.
void CLohnCalc::BegrenzeGewinnbeteiligung()
{
    const LONGLONG k25 = m_LSt[LST_3_1_35];
    // The limit is reduced by the profit share of the year so far and by the bonus of this month
    // and the earlier ones. With a limit of 3000, amounts of 1000, 500 and 1000 leave 500, so a
    // share of 800 has 300 taxed as current pay.
    const LONGLONG frei = ClampToLimit(m_In.SummeBMGLLSt3_1_35 + m_LSt[LST_124B_408] + m_In.SummeBMGLLSt124bZ408, k25,
                                       LStParameter().Par3Z35);
    m_LSt[LST_LAUFEND] += k25 - frei;
    m_LSt[LST_3_1_35] = frei;
    m_3_1_35SZ = frei;
}

// Childcare subsidy (§ 3/1 Z13b) within its yearly limit per child.
void CLohnCalc::BegrenzeKinderbetreuung()
{
    if (m_LSt[LST_3_1_13B] <= 0)
        return;
    // Without a child the limit would be 0, so the input is refused instead of taxing the whole
    // subsidy. Two children double the limit.
    if (m_In.AnzahlZuschussKB <= 0)
        Refuse(TEXT_ZUSCHUSS_KB);
    const LONGLONG k16 = m_LSt[LST_3_1_13B];
    const LONGLONG frei =
        ClampToLimit(m_In.SummeBMGLLSt3_1_13b, k16, LStParameter().Kinderbetreuung * m_In.AnzahlZuschussKB);
    m_pRes->BMGLSVLfd += k16 - frei;
    m_LSt[LST_LAUFEND] += k16 - frei;
    m_LSt[LST_3_1_13B] = frei;
}

// The bases as the lines left them, for the contributions; unpaid leave then
// counts as current pay.
void CLohnCalc::HalteBasenFest()
{
    TLohnCalcResult& r = *m_pRes;
    // Must be taken before unpaid leave is added below. The one-sixth basis is kept because CalcJ6
    // later adds the converted UEL amount to BMGLJ6, after which the plain sum of the lines could
    // no longer be read from the result.
    m_BMGLSVLfdKeep = r.BMGLSVLfd;
    m_BMGLJ6Zeilen = r.BMGLJ6;
    m_BMGLSVSZKeep = r.BMGLSVSZ;
    r.BMGLSVLfd += r.BMGLUnbUrlaub;
    r.BruttoLStSZ = m_LSt[LST_67_1];
}

// An employee who joined during the year brings the previous employer's
// values into the year so far.
void CLohnCalc::UebernehmeVorarbeitgeber()
{
    if (m_In.EintrittsmonatImJahr == 0)
        return;
    // Changes only the calculator's copy of the sums, so the caller's year-to-date values stay
    // without the previous employer's share.
    m_In.SummeBMGLJ6 += m_In.VDBMGLJ6;
    m_In.SummeBMGLSVSZ += m_In.VDBruttoSVSZ;
    m_In.SummeBruttoLStSZ += m_In.VDBruttoLStSZ;
    // Used here as a minimum: of special payments of 3500.00 against a previous sixth of 3000.00,
    // 3000.00 count as lying within the sixth.
    m_In.SummeBruttoLStSZUnterJ6 += ClampToLimit(0, m_In.VDJahressechstel, m_In.VDBruttoLStSZ);
    m_In.SummeFB67_1 += m_In.VD67_1Frei;
}

// From 2019 each child's family bonus counts by its country of residence.
void CLohnCalc::SetzeFamilienbonusFaktoren()
{
    if (Jahr(m_In.Monat) < 2019 || !m_In.FamilienbonusBetrag)
        return;
    // Writes through the pointer into the caller's array, which needs one entry for each
    // family-bonus record, in the same order.
    for (LONG j = 0; j < m_In.AnzahlFamilienbonus; ++j)
        m_In.FamilienbonusBetrag[j] = FamilienbonusFaktor(m_In.Familienbonus[j].Wohnsitzstaat);
}

// Checks the combination of days, contribution group and kind of employment before computing
// anything, then derives the contributions from the bases. Without social insurance it returns at
// once and skips these checks too. Refusals throw, whereas a message lets the calculation
// continue.
void CLohnCalc::BerechneLaufend()
{
    if (!Gesetzt(m_In.SVPflichtig))
        return;
    TLohnCalcResult& r = *m_pRes;
    const int jahr = Jahr(m_In.Monat);
    const LONG dv = m_In.Dienstverh;

    if (m_In.SVTage == 0 || (Gesetzt(m_In.LStPflichtig) && m_In.LStTage == 0))
        Refuse(TEXT_TAGE_NULL);
    if (!BeitragsgruppeErlaubt(m_In.SVGruppe, dv))
        Refuse(TEXT_SVGRUPPE_DV);
    if (!BeitragsgruppeGueltig(m_In.SVGruppe)) {
        // Looked at only after the group has proved invalid, to give an apprentice before 2016 the
        // more exact reason.
        if (m_In.Lehrling == 5 && jahr < 2016)
            Refuse(TEXT_LEHRLING_2016, ABBRUCH_LEHRLING);
        Refuse(TEXT_SVGRUPPE_DN);
    }
    // The date is compared as a number: an entry on 31 August 2009 reads 20090831 and passes.
    if (Gesetzt(m_In.SVBonus) && JahrMonatTag(m_In.Eintritt) >= 20090901)
        Refuse(TEXT_BONUS);
    if (m_In.Lehrling == 5 && JahrMonatTag(m_In.Eintritt) < 20160101)
        Refuse(TEXT_LEHRZEIT, ABBRUCH_LEHRLING);
    if (DienstverhaeltnisGueltig(dv) && !Gesetzt(m_In.SZAnspruch) && r.BMGLSVSZ > 0)
        SetMessage("Beim Dienstverhältnis '" + DienstverhaeltnisText(dv) +
                   " ohne SZ-Anspruch' darf keine SV-pflichtige SZ eingegeben werden!");
    if (dv & 0x20) {
        // The payroll year chooses the result field, but IsSameDay2017 chooses its rule by the
        // year of entry, so an employment begun in 2016 is still measured with the three days. An
        // empty leaving date counts as more than one day.
        if (jahr >= 2017)
            r.Mehrtaegig2017 = !IsSameDay2017(m_In.Eintritt, m_In.Austritt);
        else
            r.Mehrtaegig2016 = !IsSameMonth(m_In.Eintritt, m_In.Austritt, TRUE);
    }
    // Only listed kinds pass. The larger values are combinations of the bits tested around this
    // switch: 160 is 0x80 with 0x20, and 192 is 0x80 with 0x40. A new kind must be entered here or
    // it is refused.
    switch (dv) {
    case 0:
    case 7:
    case 8:
    case 10:
    case 11:
    case 32:
    case 64:
    case 65:
    case 128:
    case 140:
    case 160:
    case 192:
        break;
    case 5:
    case 6:
        Refuse(TEXT_DN_AEHNLICH, ABBRUCH_DIENSTVERH);
    case 9:
        Refuse(TEXT_HAUSBESORGER, ABBRUCH_DIENSTVERH);
    default:
        Refuse(TEXT_DV_UNGUELTIG);
    }
    // The limit depends on the insurance days of the month. Exceeding it raises only a question,
    // which SetMessage drops if an error is already noted.
    if (dv & 0x80) {
        const LONGLONG grenze = GeringfuegigkeitsgrenzeTage(m_In.SVTage);
        if (r.BMGLSVLfd > grenze)
            SetMessage("\rDer eingegebene Betrag liegt über der Geringfügigkeitsgrenze von " + Anzeige(grenze) +
                       "!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?");
    }
    if ((dv & 0x40) && jahr < 1998)
        Refuse(TEXT_FREIE_DV, ABBRUCH_DIENSTVERH);

    BerechneGrundlagen();
    if (jahr >= 2019) {
        BerechneMBGMPositionen(r, m_Res2, FALSE);
        BerechneMBGMPositionen(m_Res2, m_Res2, FALSE);
    }
    BerechneSV();
    BerechneZusatzbeitraege();
    BerechneSVSummen();
    if (jahr >= 2019)
        UebernehmeMBGMPositionen(r, m_Res2, m_Summe20);
}

namespace {

// A levy on a basis with a rate, limited by a maximum unless that is -1; a
// fixed amount replaces the computation unless it is -1.
LONGLONG Umlage(LONGLONG basis, LONG satz, LONGLONG maximum, LONGLONG fix)
{
    // The fixed amount applies even to a basis of 0 and is not held to the maximum. Otherwise the
    // rate is in ten-thousandths: 2000.00 at 100 gives 20.00, and a maximum of 15.00 cuts it to
    // that.
    if (fix != -1)
        return fix;
    LONGLONG betrag = MulDiv(basis, satz, 10000);
    if (maximum != -1 && betrag > maximum)
        betrag = maximum;
    return betrag;
}

// A rate with an upper and a lower bound; the empty money marker sets no bound.
LONGLONG Begrenzt(LONGLONG basis, LONG satz, LONGLONG maximum, LONGLONG minimum)
{
    // The minimum is applied last, so it also lifts a basis of 0 and wins over a smaller maximum.
    // Unlike in Umlage, a missing bound is LEER_GELD and not -1.
    LONGLONG betrag = MulDiv(basis, satz, 10000);
    if (maximum != LEER_GELD && betrag > maximum)
        betrag = maximum;
    if (minimum != LEER_GELD && betrag < minimum)
        betrag = minimum;
    return betrag;
}

}  // namespace

void CLohnCalc::BerechneUmlagen()
{
    // The step on the sixth also adds the converted UEL amount to BMGLJ6, so running it a second
    // time on the same result would count that amount twice.
    TLohnCalcResult& r = *m_pRes;
    ::CalcJ6(m_In, r);

    if (Gesetzt(m_In.MitGewerkschaft))
        r.GWB = Umlage(m_BasisGWB, m_In.GewerkschaftGWB, m_In.MaxGWB, m_In.GWBFixBetrag);
    if (Gesetzt(m_In.DienstnehmerBRU))
        r.BRU = Umlage(m_BasisBRU, m_In.BetriebBRU, m_In.MaxBRU, m_In.BRUFixBetrag);
    if (Gesetzt(m_In.DienstnehmerAKU)) {
        const BOOL wff = Gesetzt(m_In.DienstnehmerWFF);
        // Both records get the same treatment; the second has only the UEL part as its basis.
        for (TLohnCalcResult* p : {&r, &m_Res2}) {
            if (wff)
                p->WFF = Begrenzt(p->BMGLAKU, m_In.WFFProzent, m_In.WFFMaximum, m_In.WFFMinimum);
            p->AKU = Begrenzt(p->BMGLAKU, m_In.AKUProzent, m_In.AKUMaximum, m_In.AKUMinimum);
            // The bounds are full-month amounts, so the days are applied after them: 30.00 with 15
            // insurance days becomes 15.00, even if 30.00 was the minimum.
            p->AKU = MulDiv(p->AKU, m_In.SVTage, 30);
            if (wff)
                p->WFF = MulDiv(p->WFF, m_In.SVTage, 30);
        }
    }
}

// Called after Berechne, once the net is final. For 1234.56 the modes 1 to 4 give 1234.50,
// 1234.00, 1234.60 and 1235.00; the first two cut off, the others round to the nearest ten cents
// or whole unit. Centausgleich is the signed difference, here -0.06, -0.56, 0.04 and 0.44. A
// second call would start from the rounded net and overwrite that difference with 0.
void CLohnCalc::CalcCentausgleich()
{
    TLohnCalcResult& r = *m_pRes;
    const LONGLONG alt = r.Netto;
    switch (m_In.FirmaCentausgleich) {
    case 1:
        r.Netto = alt / 10 * 10;
        break;
    case 2:
        r.Netto = alt / 100 * 100;
        break;
    case 3:
        r.Netto = MulDiv(alt, 1, 10) * 10;
        break;
    case 4:
        r.Netto = MulDiv(alt, 1, 100) * 100;
        break;
    default:
        break;
    }
    r.Centausgleich = r.Netto - alt;
}
