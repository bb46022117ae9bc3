#include "dialogs/master/employment/EinAustrittStammDlg.h"

#include "calc/LohnCalc.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/MeldungReferenzDlg.h"
#include "dialogs/master/employment/EinAustrittDefaults.h"
#include "forms/ComboLists.h"
#include "forms/NrSelection.h"
#include "payroll/Abfrage.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr WORD DBID_VABRECHNUNGSELBESMONAT = 65157;

constexpr UINT IDC_EINTRITT = 1140;
constexpr UINT IDC_AUSTRITT = 1141;
constexpr UINT IDC_MVVON = 1849;
constexpr UINT IDC_ENTGELTANSPRUCH = 1463;
constexpr UINT IDC_MVBIS = 1850;
constexpr UINT IDC_GESETZ = 1488;
constexpr UINT IDC_ANDERES_GESETZ = 1489;
constexpr UINT IDC_VERWANDT = 1431;
constexpr UINT IDC_VERWANDT_GRUND = 1433;

// Cut-off dates of the save check.
constexpr CDateTime kMalusEnd(2009, 9, 1);
constexpr CDateTime kGrund28End(2010, 1, 1);
constexpr CDateTime kGrund26End(2010, 7, 1);
constexpr CDateTime kLastPayNeededUntil(2018, 12, 31);
constexpr CDateTime kReducedChangeFrom(2019, 1, 1);
constexpr CDateTime kLevyAskedUntil(2020, 1, 1);
constexpr CDateTime kAusspracheFrom(2025, 1, 1);

constexpr const char* kBothDates = "Es muss sowohl das Von-Datum als auch das Bis-Datum eingegeben werden!";
constexpr const char* kBisAfterVon = "Das Bis-Datum muss nach dem Von-Datum liegen!";

// A date range of the pages: both dates or none, the end not before the
// start. A range whose end control is disabled on its page is not asked.
struct DateRange {
    const char* pszVon;
    const char* pszBis;
    WORD nPage;
    UINT nVonCtrl;
    UINT nBisCtrl;
    const char* pszBoth;
    const char* pszOrder;
    bool bBisOptional;
};

const DateRange kDateRanges[] = {
    {"LehrjahrVon", "LehrzeitEnde", 185, 1426, 1429,
     "Wenn das Ende der Lehrzeit eingeben wurde, muss auch der Beginn der Lehrzeit eingegeben werden!",
     "Das Ende der Lehre muss nach dem Beginn der Lehre liegen!", true},
    {"LehrjahrVon", "LehrjahrBis", 185, 1426, 1427,
     "Es muss sowohl der Beginn der Lehrzeit als auch das Ende des 1. Lehrjahres eingegeben werden!",
     "Das Ende des 1. Lehrjahres muss nach dem Beginn der Lehre liegen!", false},
    {"VordienstzeitenVon", "VordienstzeitenBis", 186, 1953, 1954, kBothDates, kBisAfterVon, false},
    {"KuendigungsentschVon", "KuendigungsentschBis", 186, 1428, 1432, kBothDates, kBisAfterVon, false},
    {"ErsatzleistungVon", "ErsatzleistungBis", 186, 1434, 1443, kBothDates, kBisAfterVon, false},
    {"FreiwilligeFortzahlungVon", "FreiwilligeFortzahlungBis", 186, 1955, 1956, kBothDates, kBisAfterVon, false},
    {"UrlaubABVon", "UrlaubABBis", 187, 1581, 1582, kBothDates, kBisAfterVon, false},
    {"UnbUrlaubVon", "UnbUrlaubBis", 263, 2004, 2005, kBothDates, kBisAfterVon, false},
    {"GeldbezuegeVom", "GeldbezuegeBis", 188, 1934, 1935, kBothDates, kBisAfterVon, false},
    {"SachbezuegeVom1", "SachbezuegeBis1", 188, 1940, 1941, kBothDates, kBisAfterVon, false},
    {"SachbezuegeVom2", "SachbezuegeBis2", 188, 1942, 1943, kBothDates, kBisAfterVon, false},
    {"SachbezuegeVom3", "SachbezuegeBis3", 188, 1944, 1945, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom1", "VorerkrankungBis1", 188, 1892, 1898, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom2", "VorerkrankungBis2", 188, 1893, 1899, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom3", "VorerkrankungBis3", 188, 1894, 1900, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom4", "VorerkrankungBis4", 188, 1895, 1901, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom5", "VorerkrankungBis5", 188, 1896, 1902, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom6", "VorerkrankungBis6", 188, 1897, 1903, kBothDates, kBisAfterVon, false},
    {"TeilentgeltDatumVom1", "TeilentgeltDatumBis1", 188, 1904, 1906, kBothDates, kBisAfterVon, false},
    {"TeilentgeltDatumVom2", "TeilentgeltDatumBis2", 188, 1905, 1907, kBothDates, kBisAfterVon, false},
};

// A field that must be filled before a confirmation can be sent.
struct RequiredField {
    const char* pszField;
    WORD nPage;
    UINT nCtrlId;
    const char* pszMessage;
};

const RequiredField kKrankengeldFields[] = {
    {"Wochentage", 185, 1513, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld müssen die Beschäftigungstage/Woche angegeben werden!"},
    {"TageTurnus", 185, 1957, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss der Tagesturnus angegeben werden!"},
    {"LetzterArbeitstag", 188, 1971, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss der letzte Arbeitstag angegeben werden!"},
    {"VollesEntgeltBis", 188, 1928, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss das Feld \"volles Entgelt bis\" befüllt werden!"},
    {"GeldbezuegeVom", 188, 1934, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss das Feld Geldbezug vom, bis und Betrag angegeben werden!"},
    {"GeldbezuegeBis", 188, 1935, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss das Feld Geldbezug bis und Betrag angegeben werden!"},
    {"GeldbezuegeBetrag", 188, 1946, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss das Feld Geldbezug Betrag angegeben werden!"},
};

const RequiredField kWochengeldFields[] = {
    {"Wochentage", 185, 1513, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld müssen die Beschäftigungstage angegeben werden!"},
    {"TageTurnus", 185, 1957, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss der Tagesturnus angegeben werden!"},
    {"WochGLetzterArbeitstag", 326, 4138, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss der letzte Arbeitstag angegeben werden!"},
    {"WochGArbeitsVerdienstVon", 326, 4100, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss das Feld \"Arbeitsverdienst von\" angegeben werden!"},
    {"WochGArbeitsVerdienstBis", 326, 4101, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss das Feld \"Arbeitsverdienst bis\" angegeben werden!"},
};

// Exactly one of the two fields filled.
BOOL OnlyOneFilled(CDBData* pRecord, const char* pszA, const char* pszB)
{
    return IsColumnEmpty(pRecord, pszA) != IsColumnEmpty(pRecord, pszB);
}

// The lists of the combo boxes of the pages.
struct PageList {
    WORD nPage;
    const char* pszField;
    CComboData* (*make)();
};

const PageList kPageLists[] = {
    {185, "Gesetz", [] { return static_cast<CComboData*>(new CAnmeldungGesetz()); }},
    {185, "LeistungFreieDN", [] { return static_cast<CComboData*>(new CFreieDNLeistungen()); }},
    {186, "Grund", [] { return static_cast<CComboData*>(new CAbmeldungGrund()); }},
    {188, "GrundAEBestaetigung", [] { return static_cast<CComboData*>(new CArbeitsEngeltbestaetigungGrundKrankG()); }},
    {326, "WochGGrundAEBestaetigung", [] { return static_cast<CComboData*>(new CArbeitsEngeltbestaetigungGrundWochG()); }},
};

// The controls of page 188 that its "aktiviert" box opens and closes: every
// input control but the box itself and the radios 4258 and 4259.
const UINT kKrankengeldGroup[] = {
    1968, 1969, 1970, 1967, 1971, 1972, 2350, 2351, 4276, 4264, 1879, 4256, 4257, 4097, 1950, 1934,
    1935, 1946, 1940, 1941, 1947, 1942, 1943, 1948, 1944, 1945, 1949, 1928, 1924, 1925, 1926, 1927,
    2352, 2353, 2354, 2355, 2356, 2357, 1892, 1898, 1893, 1899, 1894, 1900, 1895, 1901, 1896, 1902,
    1897, 1903, 4160, 4161, 4162, 4163, 4164, 4165, 4166, 4167, 1910, 1911, 1912, 1913, 1914, 1915,
    1908, 1904, 1906, 1909, 1905, 1907, 4170, 4171, 4172, 4173, 4174, 4175, 4176, 4177, 4178, 4179,
};

// The controls of page 263 for a change up to the end of 2018, and those of
// the reduced change from 2019.
const UINT kAenderungBis2018[] = {
    1760, 1864, 1865, 1761, 1763, 1762, 1866, 1765, 1766, 1857, 1867, 1868, 1869,
    1870, 1759, 1769, 1770, 1771, 1772, 1773, 1767, 1768, 2004, 2005, 2006,
};
const UINT kAenderungAb2019[] = {4213, 4214, 4215, 4216};

// What "Felder leeren" clears on page 263: the flags of the changes, then
// their dates, each with its control.
struct BoundField {
    const char* pszField;
    UINT nCtrlId;
};

const BoundField kAenderungFlags[] = {
    {"NameAend", 1760},        {"BerufAend", 1864},         {"BeschaeftigungsortAend", 1865},
    {"AdresseAend", 1761},     {"VollversicherungAend", 1763}, {"AngestellterAend", 1762},
    {"LehrzeitAend", 1866},    {"SVGruppeAend", 1765},      {"MVAend", 1857},
    {"UmlagenAend", 1867},     {"GesetzAend", 1868},        {"VerwandtAend", 1869},
    {"BeteiligtAend", 1870},   {"EntgeltAend", 1759},       {"LehrjahrAend", 1769},
    {"LehrjahrEndeAend", 1770}, {"LehrlingEndeAend", 1771}, {"PruefungAend", 1772},
    {"KuendigungsentschAend", 1767}, {"ErsatzleistungAend", 1768}, {"UnbUrlaubEnde", 2006},
    {"Red_Beschaeftigungsbereich", 4213}, {"Red_Geringfuegigkeit", 4214}, {"Red_FreierDienstvertrag", 4215},
    {"Red_BetrieblicheVorsorge", 4216},
};
const BoundField kAenderungDates[] = {
    {"Aenderung", 1599},    {"AenderungBis", 4203},    {"UnbUrlaubVon", 2004},
    {"UnbUrlaubBis", 2005}, {"SVGruppeAendVon", 1766}, {"PruefungAmAend", 1773},
};

// Deregistration reasons for which the levy is not due (box 2401 unticked);
// for every other reason the clerk decides.
const LONG kGrundOhneAbgabe[] = {2, 6, 7, 8, 9, 13, 15, 16, 22, 24, 25, 27};
// Deregistration reasons whose end under labour law is not printed.
const LONG kGrundOhneArbeitsrechtlichesEnde[] = {7, 8, 9, 11, 12, 15, 23, 29};

// The controls of page 326 that its "aktiviert" box opens and closes: every
// input control but the box itself.
const UINT kWochengeldGroup[] = {
    4137, 4138, 4110, 4111, 4112, 4115, 4099, 4113, 4114, 4139, 4100, 4101, 4102, 4103, 4131, 4104, 4130,
    4260, 4261, 4273, 4274, 4275, 4105, 4106, 4116, 4117, 4118, 4119, 4120, 4121, 4122, 4123, 4124, 4125,
    4126, 4127, 4128, 4129, 4142, 4108, 4107, 4262, 4263, 4132, 4133, 4134, 4140, 4141, 4135, 4136,
};

template <size_t N>
bool Contains(const LONG (&keys)[N], LONG key)
{
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// The first nMax characters of a UTF-8 text.
std::string CutChars(const std::string& text, size_t nMax)
{
    size_t nChars = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && nChars++ == nMax)
            return text.substr(0, i);
    return text;
}

BOOL IsNewRow(CDBData* pRecord)
{
    const CDBRecordset* pRecordset = pRecord ? pRecord->GetRecordset() : nullptr;
    return pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew();
}

}  // namespace

BOOL CEinAustrittPageDlg::InitDialog()
{
    for (const PageList& list : kPageLists)
        if (list.nPage == GetDlgID())
            std::unique_ptr<CComboData>(list.make())->FillComboBox(this, list.pszField);
    return CDBPageDlg::InitDialog();
}

CEinAustrittAnmeldungDlg::CEinAustrittAnmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_GESETZ, CBN_SELCHANGE, [this] { EnableAnderesGesetz(*this, GetRecord()); });
    HandleCommand(IDC_VERWANDT, BN_CLICKED, [this] { EnableVerwandtGrund(*this, GetRecord()); });
    HandleCommand(IDC_EINTRITT, EN_CHANGE, [this] {
        if (auto* pOwner = dynamic_cast<CEinAustrittStammDlg*>(GetOwnerExt()))
            pOwner->FollowEintritt(*this);
    });
    HandleCommand(1435, BN_CLICKED, [this] { OnBeteiligt(); });
    HandleCommand(2233, BN_CLICKED, [this] { OnEintrittHistorie(); });
}

BOOL CEinAustrittAnmeldungDlg::InitDialog()
{
    if (!CEinAustrittPageDlg::InitDialog())
        return FALSE;
    EnableControl(2231, ReadFlag(GetRecord(), "EintrittHistorieAktiv"));
    return TRUE;
}

void CEinAustrittAnmeldungDlg::OnBeteiligt()
{
    if (!UpdateControl(TRUE, 1435))
        return;
    const BOOL bBeteiligt = ReadFlag(GetRecord(), "Beteiligt");
    const UINT ids[] = {1436, 1856};
    EnableControls(ids, 2, bBeteiligt);
    if (bBeteiligt)
        GotoControl(1436);
}

void CEinAustrittAnmeldungDlg::OnEintrittHistorie()
{
    if (!UpdateControl(TRUE, 2233))
        return;
    CDBData* r = GetRecord();
    const BOOL bAktiv = ReadFlag(r, "EintrittHistorieAktiv");
    EnableControl(2231, bAktiv);
    if (bAktiv && IsColumnEmpty(r, "EintrittHistorie")) {
        CTypePtr<CSDate>(r, "EintrittHistorie") = ReadDate(r, "Eintritt");
        UpdateControl(FALSE, 2231);
    }
}

CEinAustrittAendmeldungDlg::CEinAustrittAendmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(1599, EN_KILLFOCUS, [this] { OnAenderung(); });
    HandleCommand(1765, BN_CLICKED, [this] { EnableSVGruppeAend(FALSE, TRUE); });
    HandleCommand(1772, BN_CLICKED, [this] { EnablePruefungAend(FALSE, TRUE); });
    HandleCommand(2293, BN_CLICKED, [this] { OnFelderLeeren(); });
}

void CEinAustrittAendmeldungDlg::OnAenderung()
{
    if (!UpdateControl(TRUE, 1599))
        return;
    if (GetDlgItemText(1599).empty()) {
        for (UINT id : kAenderungBis2018)
            EnableControl(id, FALSE);
        for (UINT id : kAenderungAb2019)
            EnableControl(id, FALSE);
        return;
    }
    const BOOL bBis2018 = ReadDate(GetRecord(), "Aenderung") < kReducedChangeFrom;
    for (UINT id : kAenderungBis2018)
        EnableControl(id, bBis2018);
    for (UINT id : kAenderungAb2019)
        EnableControl(id, !bBis2018);
    if (bBis2018) {
        EnableSVGruppeAend(FALSE, FALSE);
        EnablePruefungAend(FALSE, FALSE);
    }
}

void CEinAustrittAendmeldungDlg::EnableDetail(UINT nBoxId, const char* pszField, UINT nDetailId,
                                              BOOL bForceDisable, BOOL bFocus)
{
    if (!UpdateControl(TRUE, nBoxId))
        return;
    const BOOL bOpen = !bForceDisable && ReadFlag(GetRecord(), pszField);
    if (EnableControl(nDetailId, bOpen) && bOpen && bFocus)
        GotoControl(nDetailId);
}

void CEinAustrittAendmeldungDlg::EnableSVGruppeAend(BOOL bForceDisable, BOOL bFocus)
{
    EnableDetail(1765, "SVGruppeAend", 1766, bForceDisable, bFocus);
}

void CEinAustrittAendmeldungDlg::EnablePruefungAend(BOOL bForceDisable, BOOL bFocus)
{
    EnableDetail(1772, "PruefungAend", 1773, bForceDisable, bFocus);
}

void CEinAustrittAendmeldungDlg::OnFelderLeeren()
{
    CDBData* r = GetRecord();
    for (const BoundField& flag : kAenderungFlags) {
        CTypePtr<CBool>(r, flag.pszField) = FALSE;
        UpdateControl(FALSE, flag.nCtrlId);
    }
    for (const BoundField& date : kAenderungDates) {
        r->FindField(date.pszField)->SetEmpty();
        UpdateControl(FALSE, date.nCtrlId);
    }
    OnAenderung();
}

CEinAustrittUrlaubPageDlg::CEinAustrittUrlaubPageDlg(CDBData* pRecord, CWndDBExt* pOwner, WORD nOtherPage)
    : CEinAustrittPageDlg(pRecord, pOwner), m_pStamm(pOwner), m_nOtherPage(nOtherPage)
{
    HandleCommandRange(1610, 1615, [this](UINT) { OnUrlaub(); });
    HandleCommand(1595, EN_CHANGE, [this] { OnUrlaubTageChanged(); });
}

void CEinAustrittUrlaubPageDlg::OnUrlaub()
{
    if (!UpdateControl(TRUE, 1610))
        return;
    const CTypePtr<CByte> urlaub(GetRecord(), "Urlaub");
    const BOOL bPaid = urlaub.IsEmpty() || urlaub.GetValue() == 0;
    if (EnableControl(1595, bPaid) && bPaid)
        GotoControl(1595);
    if (auto* pOther = dynamic_cast<CEinAustrittUrlaubPageDlg*>(m_pStamm->FindPage(m_nOtherPage))) {
        pOther->EnableControl(1595, bPaid);
        pOther->UpdateControl(FALSE, 1610);
    }
}

void CEinAustrittUrlaubPageDlg::OnUrlaubTageChanged()
{
    if (m_bMirroring)
        return;
    auto* pOther = dynamic_cast<CEinAustrittUrlaubPageDlg*>(m_pStamm->FindPage(m_nOtherPage));
    if (!pOther)
        return;
    pOther->m_bMirroring = TRUE;
    pOther->SetDlgItemText(1595, GetDlgItemText(1595));
    pOther->m_bMirroring = FALSE;
}

CEinAustrittAbmeldungDlg::CEinAustrittAbmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittUrlaubPageDlg(pRecord, pOwner, CEinAustrittStammDlg::IDD_ARBEITSBESCH)
{
    HandleCommand(1157, CBN_SELCHANGE, [this] { OnGrund(FALSE); });
    HandleCommand(1302, BN_CLICKED, [this] { OnMalus(); });
    HandleCommand(2234, BN_CLICKED, [this] { OnEntgeltAnspruchHistorie(); });
    HandleCommand(IDC_AUSTRITT, EN_CHANGE, [this] {
        if (auto* pOwner = dynamic_cast<CEinAustrittStammDlg*>(GetOwnerExt()))
            pOwner->FollowAustritt(*this);
    });
}

BOOL CEinAustrittAbmeldungDlg::InitDialog()
{
    CDBData* r = GetRecord();
    if (!CEinAustrittPageDlg::InitDialog())
        return FALSE;
    EnableControl(2232, ReadFlag(r, "EntgeltAnspruchHistorieAktiv"));
    if (IsNewRow(r) || IsColumnEmpty(r, "Austritt")) {
        SetAufloesungsAbgabeDefault();
        return TRUE;
    }
    // An exit entered for the first time gets the default; a stored exit
    // keeps the stored decision.
    CDBData stored(DBID_EINAUSTRITT, r->GetDatabase());
    if (!stored.SeekKey(ReadKey(r, "EinAustrittNr")))
        return FALSE;
    if (IsColumnEmpty(&stored, "Austritt"))
        SetAufloesungsAbgabeDefault();
    return TRUE;
}

void CEinAustrittAbmeldungDlg::SetAufloesungsAbgabeDefault()
{
    const CTypePtr<CKey> grund(GetRecord(), "Grund");
    const BOOL bKeine = !grund.IsEmpty() && Contains(kGrundOhneAbgabe, static_cast<LONG>(grund.GetValue()));
    CheckDlgButton(2401, bKeine ? BST_UNCHECKED : BST_INDETERMINATE);
}

void CEinAustrittAbmeldungDlg::SetAustrittAusgebenDefault()
{
    if (!UpdateControl(TRUE, 2003))
        return;
    if (IsColumnEmpty(GetRecord(), "Austritt"))
        CheckDlgButton(2003, BST_CHECKED);
}

void CEinAustrittAbmeldungDlg::OnGrund(BOOL bInitialising)
{
    if (!UpdateControl(TRUE, 1157))
        return;
    CDBData* r = GetRecord();
    const LONG nGrund = ReadKey(r, "Grund");
    if (!bInitialising) {
        CheckDlgButton(2003, Contains(kGrundOhneArbeitsrechtlichesEnde, nGrund) ? BST_UNCHECKED : BST_CHECKED);
        CTypePtr<CKey> grundAE(r, "GrundAEBestaetigung");
        CTypePtr<CBaseText> grundAEText(r, "GrundAEBestaetigungText");
        if (nGrund != EMPTY_LONG && CArbeitsEngeltbestaetigungGrundKrankG().HasKey(nGrund)) {
            grundAE = nGrund;
            grundAEText = std::string();
        } else {
            grundAE = 0;
            grundAEText = CutChars(CAbmeldungGrund().GetReasonText(nGrund), 50);
        }
        if (auto* pAE = dynamic_cast<CEinAustrittArbeitEntgeltB*>(m_pStamm->FindPage(
                CEinAustrittStammDlg::IDD_AE_KRANKENGELD))) {
            if (!pAE->UpdateControl(FALSE, 2350) || !pAE->UpdateControl(FALSE, 2351))
                return;
            pAE->OnGrund(FALSE);
        }
        SetAufloesungsAbgabeDefault();
    }
    const BOOL bSonstige = nGrund == 0;
    if (EnableControl(1462, bSonstige) && bSonstige && !bInitialising)
        GotoControl(1462);
}

void CEinAustrittAbmeldungDlg::OnMalus()
{
    if (!UpdateControl(TRUE, 1302))
        return;
    const BOOL bMalus = ReadFlag(GetRecord(), "SVMalus");
    if (EnableControl(1439, bMalus) && bMalus)
        GotoControl(1439);
}

void CEinAustrittAbmeldungDlg::OnEntgeltAnspruchHistorie()
{
    if (!UpdateControl(TRUE, 2234))
        return;
    CDBData* r = GetRecord();
    const BOOL bAktiv = ReadFlag(r, "EntgeltAnspruchHistorieAktiv");
    EnableControl(2232, bAktiv);
    if (bAktiv && IsColumnEmpty(r, "EntgeltAnspruchHistorie")) {
        CTypePtr<CSDate>(r, "EntgeltAnspruchHistorie") = ReadDate(r, "Entgeltanspruch");
        UpdateControl(FALSE, 2232);
    }
}

CEinAustrittABDlg::CEinAustrittABDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittUrlaubPageDlg(pRecord, pOwner, CEinAustrittStammDlg::IDD_ABMELDUNG)
{
    HandleCommandRange(1583, 1590, [this](UINT) { OnGrundAB(); });
}

void CEinAustrittABDlg::OnGrundAB()
{
    if (!UpdateControl(TRUE, 1583))
        return;
    const CTypePtr<CByte> grund(GetRecord(), "GrundAB");
    const int nGrund = grund.IsEmpty() ? 0 : grund.GetValue();
    EnableControl(1577, nGrund == 4);
    EnableControl(1578, nGrund == 5);
    for (UINT id : {1579u, 1580u, 1581u, 1582u})
        EnableControl(id, nGrund == 7);
    if (nGrund == 4 || nGrund == 5 || nGrund == 7)
        GotoControl(nGrund == 4 ? 1577 : nGrund == 5 ? 1578 : 1579);
}

CEinAustrittArbeitEntgeltB::CEinAustrittArbeitEntgeltB(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(2350, CBN_SELCHANGE, [this] { OnGrund(TRUE); });
    HandleCommand(1972, EN_CHANGE, [this] { OnGrund(FALSE); });
    HandleCommand(4097, BN_CLICKED, [this] { OnSachbezuege(); });
    HandleCommand(4278, BN_CLICKED, [this] { OnAktiviert(); });
}

BOOL CEinAustrittArbeitEntgeltB::InitDialog()
{
    if (!CEinAustrittPageDlg::InitDialog())
        return FALSE;
    OnGrund(FALSE);
    // The employee's special-payment entitlement is shown, never edited. An
    // employee not stored yet has none to show (and is no error).
    CDBData employee(DBID_DIENSTNEHMER, GetRecord()->GetDatabase());
    const LONG nEmployee = ReadKey(GetRecord(), "DienstnehmerNr");
    const BOOL bSZ = nEmployee != EMPTY_LONG &&
                     employee.SetFilter(FormatSafe("DienstnehmerNr = %ld", static_cast<long>(nEmployee))) &&
                     !employee.IsEOF() && ReadFlag(&employee, "SZAnspruch");
    CheckDlgButton(1879, bSZ ? BST_CHECKED : BST_UNCHECKED);
    EnableControl(1879, FALSE);
    OnSachbezuege();
    OnAktiviert();
    return TRUE;
}

void CEinAustrittArbeitEntgeltB::OnGrund(BOOL bFocus)
{
    if (!UpdateControl(TRUE, 2350))
        return;
    const BOOL bGeloest = !GetDlgItemText(1972).empty();
    const BOOL bSonstiger = ReadKey(GetRecord(), "GrundAEBestaetigung") == 0 && bGeloest;
    EnableControl(2350, bGeloest);
    if (EnableControl(2351, bSonstiger) && bSonstiger && bFocus)
        GotoControl(2351);
}

void CEinAustrittArbeitEntgeltB::OnSachbezuege()
{
    if (!UpdateControl(TRUE, 4097))
        return;
    const BOOL bEnthalten = ReadFlag(GetRecord(), "SachbezuegeEnthalten");
    for (UINT id : {4258u, 4259u, 1950u})
        EnableControl(id, bEnthalten);
}

void CEinAustrittArbeitEntgeltB::OnAktiviert()
{
    if (!UpdateControl(TRUE, 4278))
        return;
    const BOOL bAktiviert = ReadFlag(GetRecord(), "AEKrankGAktiviert");
    for (UINT id : kKrankengeldGroup)
        EnableControl(id, bAktiviert);
    if (bAktiviert) {
        OnSachbezuege();
        OnGrund(FALSE);
    }
}

CEinAustrittArbeitEntgeltBWochG::CEinAustrittArbeitEntgeltBWochG(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(4142, BN_CLICKED, [this] { OnSZAnspruch(); });
    HandleCommand(4130, BN_CLICKED, [this] { OnSachbezuegeWeiter(); });
    HandleCommand(4273, BN_CLICKED, [this] { OnPraemien(); });
    HandleCommandRange(4110, 4112, [this](UINT) { OnGeloestMit(); });
    HandleCommandRange(4132, 4134, [this](UINT) { OnFortbezug(); });
    HandleCommandRange(4140, 4141, [this](UINT) { OnFortbezug(); });
    HandleCommand(4279, BN_CLICKED, [this] { OnAktiviert(); });
}

BOOL CEinAustrittArbeitEntgeltBWochG::InitDialog()
{
    if (!CEinAustrittPageDlg::InitDialog())
        return FALSE;
    OnGeloestMit();
    OnFortbezug();
    OnSZAnspruch();
    OnSachbezuegeWeiter();
    OnPraemien();
    OnAktiviert();
    return TRUE;
}

void CEinAustrittArbeitEntgeltBWochG::OnGeloestMit()
{
    if (!UpdateControl(TRUE, 4110))
        return;
    CDBData* r = GetRecord();
    const BYTE nGeloest = ReadLong(r, "WochGGeloestMit");
    EnableControl(4115, nGeloest == 1);
    EnableControl(4099, nGeloest == 2);
    EnableControl(4139, nGeloest != 0);
    if (nGeloest == 1 || nGeloest == 2)
        GotoControl(nGeloest == 1 ? 4115 : 4099);
    if (nGeloest == 1)
        return;
    // Pragmatised: the reason is fixed; not resolved: there is none.
    CTypePtr<CKey> grund(r, "WochGGrundAEBestaetigung");
    if (nGeloest == 2)
        grund = 10;
    else
        grund.SetEmpty();
    UpdateControl(FALSE, 4139);
    EnableControl(4139, FALSE);
}

void CEinAustrittArbeitEntgeltBWochG::OnFortbezug()
{
    if (!UpdateControl(TRUE, 4132))
        return;
    const BOOL bFortbezug = ReadLong(GetRecord(), "WochGFortbezug") != 0;
    EnableControl(4140, bFortbezug);
    EnableControl(4141, bFortbezug);
    if (!UpdateControl(TRUE, 4140))
        return;
    const BYTE nArt = ReadLong(GetRecord(), "WochGAnspruchsArt");
    EnableControl(4135, bFortbezug && nArt == 0);
    EnableControl(4136, bFortbezug && nArt == 1);
}

void CEinAustrittArbeitEntgeltBWochG::OnSZAnspruch()
{
    if (!UpdateControl(TRUE, 4142))
        return;
    const BOOL bAnspruch = ReadFlag(GetRecord(), "WochGSZAnspruch");
    EnableControl(4108, bAnspruch);
    EnableControl(4107, bAnspruch);
}

void CEinAustrittArbeitEntgeltBWochG::OnSachbezuegeWeiter()
{
    if (!UpdateControl(TRUE, 4130))
        return;
    const BOOL bWeiter = ReadFlag(GetRecord(), "WochGSachbezuegeWeiter");
    EnableControl(4260, bWeiter);
    EnableControl(4261, bWeiter);
}

void CEinAustrittArbeitEntgeltBWochG::OnPraemien()
{
    if (UpdateControl(TRUE, 4273))
        EnableControl(4274, ReadFlag(GetRecord(), "WochGPraemProvEnth"));
}

void CEinAustrittArbeitEntgeltBWochG::OnAktiviert()
{
    if (!UpdateControl(TRUE, 4279))
        return;
    const BOOL bAktiviert = ReadFlag(GetRecord(), "AEWochGAktiviert");
    for (UINT id : kWochengeldGroup)
        EnableControl(id, bAktiviert);
    if (!bAktiviert)
        return;
    OnGeloestMit();
    OnFortbezug();
    OnSZAnspruch();
    OnSachbezuegeWeiter();
    OnPraemien();
}

CEinAustrittSonstiges::CEinAustrittSonstiges(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(4205, BN_CLICKED, [this] { ChooseReferenz(TRUE); });
    HandleCommand(4206, BN_CLICKED, [this] { ChooseReferenz(FALSE); });
}

void CEinAustrittSonstiges::ChooseReferenz(BOOL bAnmeldung)
{
    CDBData* r = GetRecord();
    CDBData form(DBID_MELDUNGREFERENZ_AUSWAHL, r->GetDatabase());
    CDBData* pReferenzen = form.GetField(0)->GetLookupRecord();
    if (!pReferenzen || !pReferenzen->ClearFilter() ||
        !pReferenzen->SetFilter(FormatSafe("DienstnehmerNr = %ld AND (Typ = '%s' OR Typ = '%s')",
                                           static_cast<long>(ReadKey(r, "DienstnehmerNr")),
                                           bAnmeldung ? "M3" : "M4", bAnmeldung ? "M8" : "M9")))
        return;
    CNrSelection selection;
    CMeldungReferenzDlg dlg(&form, &selection, this);
    if (dlg.DoModalEx() != IDOK)
        return;
    const UINT nEdit = bAnmeldung ? 4207 : 4208;
    CTypePtr<CBaseText> referenz(r, bAnmeldung ? "ReferenzAnmeldung" : "ReferenzAbmeldung");
    referenz.SetEmpty();
    if (selection.GetCount() == 1 &&
        pReferenzen->SetFilter(FormatSafe("MeldungReferenzNr=%lu", static_cast<unsigned long>(selection.m_numbers[0]))) &&
        !pReferenzen->IsEOF())
        referenz = CTypePtr<CBaseText>(pReferenzen, "Referenz").GetValue();
    UpdateControl(FALSE, nEdit);
}

void EnableAnderesGesetz(CWndDBExt& form, CDBData* pRecord)
{
    if (!form.UpdateControl(TRUE, IDC_GESETZ))
        return;
    const BOOL bOther = ReadKey(pRecord, "Gesetz") == 99;
    if (form.EnableControl(IDC_ANDERES_GESETZ, bOther) && bOther)
        form.GotoControl(IDC_ANDERES_GESETZ);
}

void EnableVerwandtGrund(CWndDBExt& form, CDBData* pRecord)
{
    if (!form.UpdateControl(TRUE, IDC_VERWANDT))
        return;
    const BOOL bVerwandt = ReadFlag(pRecord, "Verwandt");
    if (form.EnableControl(IDC_VERWANDT_GRUND, bVerwandt) && bVerwandt)
        form.GotoControl(IDC_VERWANDT_GRUND);
}

CEinAustrittStammDlg::CEinAustrittStammDlg(CDBData* pRecord, CWnd* pParent, UINT nFocusCtrl, BOOL bFallweise,
                                           const CDateTime& birthDate, const CDateTime& storedEintritt,
                                           const CDateTime& storedAustritt)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE),
      m_nFocusCtrl(nFocusCtrl),
      m_bFallweise(bFallweise),
      m_birthDate(birthDate),
      m_storedEintritt(storedEintritt),
      m_storedAustritt(storedAustritt)
{
    HandleCommand(IDC_GESETZ, CBN_SELCHANGE, [this] { EnableAnderesGesetz(*this, GetRecord()); });
    HandleCommand(IDC_VERWANDT, BN_CLICKED, [this] { EnableVerwandtGrund(*this, GetRecord()); });
    HandleCommand(IDC_EINTRITT, EN_CHANGE, [this] { FollowEintritt(*this); });
    HandleCommand(IDC_AUSTRITT, EN_CHANGE, [this] { FollowAustritt(*this); });
}

WORD CEinAustrittStammDlg::MapLayoutID(WORD nDlgId) { return m_bFallweise ? WORD{IDD_EINAUSTRITT_KEINE_SEITEN} : nDlgId; }

CDBPageDlg* CEinAustrittStammDlg::CreatePage(WORD nPageId)
{
    switch (nPageId) {
    case IDD_ANMELDUNG:
        return new CEinAustrittAnmeldungDlg(GetRecord(), this);
    case IDD_AENDMELDUNG:
        return new CEinAustrittAendmeldungDlg(GetRecord(), this);
    case IDD_ABMELDUNG:
        return new CEinAustrittAbmeldungDlg(GetRecord(), this);
    case IDD_ARBEITSBESCH:
        return new CEinAustrittABDlg(GetRecord(), this);
    case IDD_AE_KRANKENGELD:
        return new CEinAustrittArbeitEntgeltB(GetRecord(), this);
    case IDD_AE_WOCHENGELD:
        return new CEinAustrittArbeitEntgeltBWochG(GetRecord(), this);
    case IDD_SONSTIGES:
        return new CEinAustrittSonstiges(GetRecord(), this);
    default:
        return new CEinAustrittPageDlg(GetRecord(), this);
    }
}

BOOL CEinAustrittStammDlg::InitDialog()
{
    if (m_bFallweise)
        CAnmeldungGesetz().FillComboBox(this, "Gesetz");
    if (!CDBDlg::InitDialog())
        return FALSE;
    // The opener gave a new period its defaults (InitNewEinAustritt).
    const CDBRecordset* pRecordset = GetRecord()->GetRecordset();
    if (pRecordset && pRecordset->IsAddingNew())
        m_mvVonDefault = CTypePtr<CSDate>(GetRecord(), "MVVon");
    // An exit the row did not have when it was opened is the opener's
    // ("Austritt" of the period list): the two ends it gave with it follow
    // the exit the user types.
    if (m_storedAustritt.IsEmpty() && !IsColumnEmpty(GetRecord(), "Austritt")) {
        m_entgeltanspruchDefault = ReadDate(GetRecord(), "Entgeltanspruch");
        m_mvBisDefault = ReadDate(GetRecord(), "MVBis");
    }
    if (m_bFallweise) {
        EnableAnderesGesetz(*this, GetRecord());
        EnableVerwandtGrund(*this, GetRecord());
        return TRUE;
    }
    if (auto* pAnmeldung = dynamic_cast<CEinAustrittAnmeldungDlg*>(FindPage(IDD_ANMELDUNG))) {
        EnableAnderesGesetz(*pAnmeldung, GetRecord());
        EnableVerwandtGrund(*pAnmeldung, GetRecord());
        pAnmeldung->OnBeteiligt();
    }
    if (auto* pAbmeldung = dynamic_cast<CEinAustrittAbmeldungDlg*>(FindPage(IDD_ABMELDUNG))) {
        pAbmeldung->OnGrund(TRUE);
        pAbmeldung->OnMalus();
        pAbmeldung->SetAustrittAusgebenDefault();
        pAbmeldung->OnUrlaub();
    }
    if (auto* pAB = dynamic_cast<CEinAustrittABDlg*>(FindPage(IDD_ARBEITSBESCH))) {
        pAB->OnGrundAB();
        pAB->OnUrlaub();
    }
    if (auto* pAE = dynamic_cast<CEinAustrittArbeitEntgeltB*>(FindPage(IDD_AE_KRANKENGELD)))
        pAE->OnGrund(FALSE);
    return TRUE;
}

BOOL CEinAustrittStammDlg::OnInitDialog()
{
    if (!CDBDlg::OnInitDialog())
        return FALSE;
    if (m_nFocusCtrl != IDC_EINTRITT && m_nFocusCtrl != IDC_AUSTRITT)
        return TRUE;
    GotoField(m_nFocusCtrl == IDC_EINTRITT ? WORD{IDD_ANMELDUNG} : WORD{IDD_ABMELDUNG}, m_nFocusCtrl);
    return FALSE;
}

void CEinAustrittStammDlg::FollowEintritt(CWndDBExt& form)
{
    // A default shown for a while is not the user's choice: a date the user
    // typed into 1849, or one the default did not give, stays.
    if (m_mvVonDefault.IsEmpty())
        return;
    CDBData* r = GetRecord();
    form.ReadNamedFieldFromControl(IDC_EINTRITT, "Eintritt");
    form.ReadNamedFieldFromControl(IDC_MVVON, "MVVon");
    const CTypePtr<CSDate> eintritt(r, "Eintritt");
    CTypePtr<CSDate> mvVon(r, "MVVon");
    if (eintritt.IsEmpty() || mvVon.IsEmpty() || mvVon.GetValue() != m_mvVonDefault)
        return;
    m_mvVonDefault = DefaultMVVon(r, eintritt);
    mvVon = m_mvVonDefault;
    form.UpdateControl(FALSE, IDC_MVVON);
}

void CEinAustrittStammDlg::FollowAustritt(CWndDBExt& form)
{
    if (m_entgeltanspruchDefault.IsEmpty() && m_mvBisDefault.IsEmpty())
        return;
    CDBData* r = GetRecord();
    form.ReadNamedFieldFromControl(IDC_AUSTRITT, "Austritt");
    const CDateTime austritt = ReadDate(r, "Austritt");
    if (austritt.IsEmpty())
        return;
    const std::pair<const char*, UINT> ends[] = {{"Entgeltanspruch", IDC_ENTGELTANSPRUCH}, {"MVBis", IDC_MVBIS}};
    CDateTime* defaults[] = {&m_entgeltanspruchDefault, &m_mvBisDefault};
    for (size_t i = 0; i < std::size(ends); ++i) {
        const auto& [pszField, nCtrlId] = ends[i];
        // The one-page form has no end of pay: the save sets it to the exit.
        if (defaults[i]->IsEmpty() || !form.GetOwner()->GetDlgItem(static_cast<int>(nCtrlId)))
            continue;
        form.ReadNamedFieldFromControl(nCtrlId, pszField);
        CTypePtr<CSDate> end(r, pszField);
        if (end.IsEmpty() || end.GetValue() != *defaults[i])
            continue;
        *defaults[i] = austritt;
        end = austritt;
        form.UpdateControl(FALSE, nCtrlId);
    }
}

void CEinAustrittStammDlg::GotoField(WORD nPageId, UINT nCtrlId)
{
    if (m_bFallweise)
        GotoControl(nCtrlId);
    else
        GotoPageControl(nPageId, nCtrlId);
}

BOOL CEinAustrittStammDlg::Refuse(WORD nPageId, UINT nCtrlId, const char* pszMessage, UINT nIcon)
{
    MessageBoxF(nIcon, "%s", pszMessage);
    GotoPageControl(nPageId, nCtrlId);
    return FALSE;
}

BOOL CEinAustrittStammDlg::RefuseField(WORD nPageId, UINT nCtrlId, const char* pszMessage)
{
    MessageBoxF(MB_ICONERROR, "%s", pszMessage);
    GotoField(nPageId, nCtrlId);
    return FALSE;
}

BOOL CEinAustrittStammDlg::CheckConfirmations()
{
    CDBData* r = GetRecord();
    if (ReadFlag(r, "AEKrankGAktiviert")) {
        for (const RequiredField& f : kKrankengeldFields)
            if (IsColumnEmpty(r, f.pszField))
                return Refuse(f.nPage, f.nCtrlId, f.pszMessage);
        const LONG nGrund = ReadKey(r, "GrundAEBestaetigung");
        if ((nGrund == 1 || nGrund == 3) && !(ReadDate(r, "Austritt") < kAusspracheFrom) &&
            IsColumnEmpty(r, "KrankGAusspracheLoesung"))
            return Refuse(IDD_AE_KRANKENGELD, 4276,
                          "Bei Angabe des Abmeldegrundes 01 oder 03 ist für die \"Aussprache der Lösung des "
                          "Beschäftigungsverhältnisses\" zwingend ein Datum anzugeben!");
    }
    if (ReadFlag(r, "AEWochGAktiviert")) {
        for (const RequiredField& f : kWochengeldFields)
            if (IsColumnEmpty(r, f.pszField))
                return Refuse(f.nPage, f.nCtrlId, f.pszMessage);
        if (IsColumnEmpty(r, "WochGArbeitsVerdienstNetto") && IsColumnEmpty(r, "WochGArbeitsVerdienstBrutto"))
            return Refuse(IDD_AE_WOCHENGELD, 4102,
                          "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss eines der Felder "
                          "\"Arbeitsverdienst (inkl. Trinkgeld) ... Brutto/Netto\" angegeben werden!");
    }
    return TRUE;
}

void CEinAustrittStammDlg::SetFallweiseDefaults()
{
    CDBData* r = GetRecord();
    CTypePtr<CSDate>(r, "Entgeltanspruch") = ReadDate(r, "Austritt");
    if (IsColumnEmpty(r, "Grund")) {
        CTypePtr<CKey>(r, "Grund") = 4;
        CTypePtr<CBool>(r, "AufloesungsAbgabe") = FALSE;
    }
    if (IsColumnEmpty(r, "GrundAEBestaetigung"))
        CTypePtr<CKey>(r, "GrundAEBestaetigung") = 4;
    CTypePtr<CBool>(r, "AustrittAusgeben") = TRUE;
    for (const auto& [pszField, nValue] : {std::pair{"Urlaub", 1}, std::pair{"GrundAB", 0}, std::pair{"Kuendigung", 1},
                                           std::pair{"UnfallKrankheit", 0}, std::pair{"Provision", 0},
                                           std::pair{"AnspruchWochen", 0}, std::pair{"BerechnetJahr", 0},
                                           std::pair{"BerechnetTag", 0}})
        if (IsColumnEmpty(r, pszField))
            CTypePtr<CByte>(r, pszField) = static_cast<BYTE>(nValue);
    if (ReadDate(r, "Eintritt") > kLastPayNeededUntil)
        CTypePtr<CBool>(r, "GfgKurzVereinbart") = TRUE;
}

BOOL CEinAustrittStammDlg::CheckCorrections()
{
    CDBData* r = GetRecord();
    if (ReadFlag(r, "EintrittHistorieAktiv") && IsColumnEmpty(r, "EintrittHistorie"))
        return Refuse(IDD_ANMELDUNG, 2231,
                      "Wenn \"Berichtigung Anmeldung\" aktiv ist, muss das ursprüngliche Anmeldedatum eingegeben "
                      "werden!");
    if (!ReadFlag(r, "EntgeltAnspruchHistorieAktiv"))
        return TRUE;
    if (IsColumnEmpty(r, "EntgeltAnspruchHistorie"))
        return Refuse(IDD_ABMELDUNG, 2232,
                      "Wenn \"Berichtigung Abmeldung\" aktiv ist, muss das ursprüngliche Abmeldedatum eingegeben "
                      "werden!");
    if (IsColumnEmpty(r, "Austritt"))
        return Refuse(IDD_ABMELDUNG, IDC_AUSTRITT,
                      "Wenn \"Berichtigung Abmeldung\" aktiv ist, muss auch ein Wert im Feld \"Arbeitsrechtliches "
                      "Ende des Beschäftigungsverhältnisses\" angegeben werden!");
    if (IsColumnEmpty(r, "Entgeltanspruch"))
        return Refuse(IDD_ABMELDUNG, 1463,
                      "Wenn \"Berichtigung Abmeldung\" aktiv ist, muss auch ein Wert im Feld \"Ende des "
                      "Entgeltanspruches\" angegeben werden!");
    return TRUE;
}

BOOL CEinAustrittStammDlg::CheckExit()
{
    CDBData* r = GetRecord();
    const CDateTime austritt = ReadDate(r, "Austritt");
    const CDateTime anspruch = ReadDate(r, "Entgeltanspruch");
    if (austritt.IsEmpty() && anspruch.IsEmpty() && IsColumnEmpty(r, "MVBis"))
        return TRUE;
    if (m_bFallweise) {
        if (austritt.IsEmpty())
            return RefuseField(IDD_ABMELDUNG, IDC_AUSTRITT,
                               "Bitte geben Sie das Ende des Beschäftigungsverhältnisses ein!");
    } else {
        if (austritt.IsEmpty() || anspruch.IsEmpty())
            return Refuse(IDD_ABMELDUNG, austritt.IsEmpty() ? IDC_AUSTRITT : 1463,
                          "Bitte geben Sie sowohl das Ende des Beschäftigungsverhältnisses als auch das Ende des "
                          "Entgeltanspruches ein!");
        if (IsColumnEmpty(r, "GeldbezuegeEnde") && !(anspruch > kLastPayNeededUntil))
            return Refuse(IDD_ABMELDUNG, 1464,
                          "Bitte geben Sie das volle gebührende Entgelt exkl. SZ im Feld \"zuletzt bezogenes "
                          "Entgelt\" an!");
    }
    const LONG nGrund = ReadKey(r, "Grund");
    if (nGrund == 28 && !(austritt < kGrund28End))
        return Refuse(IDD_ABMELDUNG, 1157, "Der Abmeldegrund 28 darf ab dem 1.1.2010 nicht mehr verwendet werden!");
    if (nGrund == 26 && !(austritt < kGrund26End))
        return Refuse(IDD_ABMELDUNG, 1157, "Der Abmeldegrund 26 darf ab dem 1.7.2010 nicht mehr verwendet werden!");
    if (!m_bFallweise && ReadFlag(r, "SVMalus") && !(austritt < kMalusEnd))
        return Refuse(IDD_ABMELDUNG, 1302, "Ab dem 1.9.2009 darf kein Malus mehr verhängt werden!");
    if (ReadDate(r, "Eintritt") > austritt)
        return RefuseField(IDD_ABMELDUNG, IDC_AUSTRITT, "Das Austrittsdatum darf nicht vor dem Eintrittsdatum liegen!");
    if (m_bFallweise && !IsSameMonth(ReadDate(r, "Eintritt"), austritt, FALSE))
        return RefuseField(IDD_ABMELDUNG, IDC_AUSTRITT,
                           "Das Austrittsdatum darf bei fallweisen Beschäftigten nicht in einem anderen Monat wie das "
                           "Eintrittsdatum liegen!");
    if (IsColumnEmpty(r, "MVVon") && !IsColumnEmpty(r, "MVBis"))
        return RefuseField(IDD_ABMELDUNG, 1850,
                           "Da kein Datum für 'BV-Beitragszahlung ab' eingegeben wurde, darf auch kein Datum für "
                           "'Ende der Zahlung des BV-Beitrages' eingegeben werden!");
    if (!IsColumnEmpty(r, "MVVon") && IsColumnEmpty(r, "MVBis"))
        return RefuseField(IDD_ABMELDUNG, 1850, "Bitte geben Sie ein Datum für 'Ende der Zahlung des BV-Beitrages' ein!");
    return ConfirmEndAfterExit("Entgeltanspruch", IDC_ENTGELTANSPRUCH, "Das Ende des Entgeltanspruches") &&
           ConfirmEndAfterExit("MVBis", IDC_MVBIS, "Das Ende der Zahlung des BV-Beitrages");
}

// The end of pay or of the provisions contributions may lie after the end
// under labour law (continued sick pay, compensations), but a date left
// from an earlier exit would go out with the deregistration: the user
// confirms it.
BOOL CEinAustrittStammDlg::ConfirmEndAfterExit(const char* pszField, UINT nCtrlId, const char* pszWhat)
{
    CDBData* r = GetRecord();
    const CDateTime austritt = ReadDate(r, "Austritt");
    const CDateTime end = ReadDate(r, pszField);
    if (austritt.IsEmpty() || !(end > austritt))
        return TRUE;
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "%s (%s) liegt nach dem arbeitsrechtlichen Ende des Beschäftigungsverhältnisses (%s)!\n\nSind "
                    "Sie sicher, dass Sie trotzdem fortfahren wollen?",
                    pszWhat, end.FormatDateLocale().c_str(), austritt.FormatDateLocale().c_str()) == IDYES)
        return TRUE;
    GotoField(IDD_ABMELDUNG, nCtrlId);
    return FALSE;
}

BOOL CEinAustrittStammDlg::IsEnabledOnPage(WORD nPageId, UINT nCtrlId)
{
    CDBPageDlg* pPage = FindPage(nPageId);
    const CWnd* pControl = pPage ? pPage->GetDlgItem(static_cast<int>(nCtrlId)) : nullptr;
    return pControl && pControl->IsWindowEnabled();
}

BOOL CEinAustrittStammDlg::CheckDateRanges()
{
    CDBData* r = GetRecord();
    for (const DateRange& range : kDateRanges) {
        const CDateTime von = ReadDate(r, range.pszVon);
        const CDateTime bis = ReadDate(r, range.pszBis);
        if ((von.IsEmpty() && bis.IsEmpty()) || !IsEnabledOnPage(range.nPage, range.nBisCtrl))
            continue;
        if (von.IsEmpty())
            return Refuse(range.nPage, range.nVonCtrl, range.pszBoth);
        if (bis.IsEmpty()) {
            if (range.bBisOptional)
                continue;
            return Refuse(range.nPage, range.nBisCtrl, range.pszBoth);
        }
        if (von > bis)
            return Refuse(range.nPage, range.nBisCtrl, range.pszOrder);
    }
    return TRUE;
}

BOOL CEinAustrittStammDlg::CheckReducedChange()
{
    CDBData* r = GetRecord();
    const CDateTime aenderung = ReadDate(r, "Aenderung");
    if (aenderung.IsEmpty() || aenderung < kReducedChangeFrom)
        return TRUE;
    int nTicked = 0;
    for (const char* pszField : {"Red_Beschaeftigungsbereich", "Red_Geringfuegigkeit", "Red_FreierDienstvertrag"})
        nTicked += ReadFlag(r, pszField) ? 1 : 0;
    if (nTicked == 0 || nTicked == 3)
        return TRUE;
    return Refuse(IDD_AENDMELDUNG, 4213,
                  "Bei Änderungen im Bereich der SV sind immer alle Werte anzugeben („Beschäftigungsbereich“, "
                  "„Geringfügigkeit“ und „Freier Dienstvertrag“), auch wenn sich nur ein Wert verändert.",
                  MB_ICONINFORMATION);
}

BOOL CEinAustrittStammDlg::NoteGarnishments()
{
    CDBData* r = GetRecord();
    CAbfrage query(DBID_VDNPFAENDUNGEXISTS, r->GetDatabase());
    CTypePtr<CKey>(query.Get(), 0) = ReadKey(r, "DienstnehmerNr");
    CTypePtr<CSDate>(query.Get(), 1) = ReadDate(r, "Eintritt");
    LONG nAnzahl = 0;
    if (!query.Open() || (!query.IsEOF() && !query.Lese("Anzahl", nAnzahl)))
        return FALSE;
    if (nAnzahl > 0)
        MessageBoxF(MB_ICONINFORMATION, "Bitte überprüfen Sie die Angaben der bereits vorhandenen Pfändungen des "
                                        "Dienstnehmers auf Korrektheit, bevor Sie für diesen Dienstehmer "
                                        "Abrechnungen anlegen!");
    return TRUE;
}

BOOL CEinAustrittStammDlg::NoteExitMonthPayroll()
{
    CDBData* r = GetRecord();
    const CDateTime austritt = ReadDate(r, "Austritt");
    // A row not yet stored has no exit to change.
    const BOOL bChanged = !IsNewRow(r) && austritt != m_storedAustritt;
    CAbfrage query(DBID_VABRECHNUNGSELBESMONAT, r->GetDatabase());
    CDateTime month = austritt;
    month.SetFirstDayOfMonth();
    CTypePtr<CSDate>(query.Get(), 0) = month;
    CTypePtr<CKey>(query.Get(), 1) = ReadKey(r, "DienstnehmerNr");
    if (!query.Open())
        return FALSE;
    if (!query.IsEOF() && bChanged)
        MessageBoxF(MB_ICONINFORMATION,
                    "Für das Austrittsmonat ist bereits eine Abrechnung angelegt. Bitte öffnen Sie diese und klicken "
                    "Sie auf Berechnungsgrundlagen – „Neu kopieren“, damit die geänderten Daten auch in die "
                    "Abrechnung übernommen werden!");
    return TRUE;
}

BOOL CEinAustrittStammDlg::CanClose()
{
    CDBData* r = GetRecord();
    if (!m_bFallweise && !CheckConfirmations())
        return FALSE;
    if (m_bFallweise)
        SetFallweiseDefaults();
    if (!CheckCorrections() || !CheckExit())
        return FALSE;
    const LONG nNr = ReadKey(r, "EinAustrittNr");
    if (!CheckEintrittPayroll(r, nNr, ReadDate(r, "Eintritt"))) {
        GotoField(IDD_ANMELDUNG, IDC_EINTRITT);
        return FALSE;
    }
    if (!CheckAustrittPayroll(r, nNr, ReadDate(r, "Austritt"))) {
        GotoField(IDD_ABMELDUNG, IDC_AUSTRITT);
        return FALSE;
    }
    if (!m_bFallweise) {
        if (!IsColumnEmpty(r, "Austritt") && IsColumnEmpty(r, "AufloesungsAbgabe") &&
            ReadDate(r, "Austritt") < kLevyAskedUntil)
            return Refuse(IDD_ABMELDUNG, 2401,
                          "Wählen Sie bitte aus, ob für diesen Dienstnehmer die Auflösungsabgabe abgeführt werden "
                          "muss!");
        if (OnlyOneFilled(r, "Sachbezuege", "SachbezuegeText"))
            return Refuse(IDD_ANMELDUNG, 1438,
                          "Es muss ein Wert für 'Text Sachbezüge' eingegeben werden, wenn Sachbezüge eingegeben "
                          "werden (und umgekehrt)!");
    }
    if (OnlyOneFilled(r, "SachbezuegeEnde", "SachbezuegeTextEnde"))
        return RefuseField(IDD_ABMELDUNG, 1711,
                           "Es muss ein Wert für 'Text Sachbezüge' eingegeben werden, wenn Sachbezüge eingegeben "
                           "werden (und umgekehrt)!");
    if (!m_bFallweise) {
        if (ReadFlag(r, "SVMalus") && IsColumnEmpty(r, "BMGLMalus"))
            return Refuse(IDD_ABMELDUNG, 1439, "Es muss ein Wert für 'Beitragsgrundlage Malus' eingegeben werden!");
        if (!CheckDateRanges())
            return FALSE;
        const CTypePtr<CByte> geloest(r, "WochGGeloestMit");
        if (!geloest.IsEmpty() && geloest.GetValue() == 1 && IsColumnEmpty(r, "WochGGrundAEBestaetigung")) {
            GotoPageControl(IDD_AE_WOCHENGELD, 4139);
            MessageBoxF(MB_ICONERROR, "Bitte geben Sie einen Grund für die Lösung des Beschäftigungsverhältnisses an!");
            return FALSE;
        }
        const CTypePtr<CByte> urlaub(r, "Urlaub");
        const CTypePtr<CUShort> tage(r, "UrlaubTage");
        if (!urlaub.IsEmpty() && urlaub.GetValue() == 0 && !tage.IsEmpty() && tage.GetValue() != 0) {
            if (IsColumnEmpty(r, "ErsatzleistungVon")) {
                GotoPageControl(IDD_ABMELDUNG, 1434);
                MessageBoxF(MB_ICONERROR, "Bitte geben Sie einen Beginn für die Zahlung der Ersatzleistung an!");
                return FALSE;
            }
            if (IsColumnEmpty(r, "ErsatzleistungBis")) {
                GotoPageControl(IDD_ABMELDUNG, 1443);
                MessageBoxF(MB_ICONERROR, "Bitte geben Sie ein Ende für die Zahlung der Ersatzleistung an!");
                return FALSE;
            }
        }
    }
    if (m_bFallweise) {
        CDBData employee(DBID_DIENSTNEHMER, r->GetDatabase());
        if (!employee.SeekKey(ReadKey(r, "DienstnehmerNr")) ||
            !CheckEinAustrittPeriods(&employee, m_birthDate, r, nullptr, nullptr))
            return FALSE;
    }
    int nWhich = 0;
    if (!CheckLohnzettelAlreadyReported(r, ReadKey(r, "DienstnehmerNr"), nNr, m_storedEintritt, ReadDate(r, "Eintritt"),
                                        m_storedAustritt, ReadDate(r, "Austritt"), nWhich)) {
        if (nWhich == 1)
            GotoField(IDD_ABMELDUNG, IDC_AUSTRITT);
        else
            GotoField(IDD_ANMELDUNG, IDC_EINTRITT);
        return FALSE;
    }
    if (!m_bFallweise && !CheckReducedChange())
        return FALSE;
    if (IsNewRow(r) && !NoteGarnishments())
        return FALSE;
    if (IsColumnEmpty(r, "Austritt"))
        return TRUE;
    return NoteExitMonthPayroll();
}
