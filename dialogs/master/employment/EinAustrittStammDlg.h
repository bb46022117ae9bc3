// The record dialog of an employment period (table EinAustritt): the entry
// with its registration data, changes, the exit with its deregistration,
// the work certificate, the two work and earnings confirmations and the
// message references, on seven pages (template 184), or for a casual
// worker the few fields of one page (template 306).
//
// Its save check runs the rules of a period in a fixed order; the first
// failing rule shows one box, moves the focus to the control it names and
// keeps the dialog open.
#pragma once

#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "values/DateTime.h"

// A page of the record: fills the lists of its combo boxes before the data
// exchange.
class CEinAustrittPageDlg : public CDBPageDlg {
public:
    CEinAustrittPageDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}

    BOOL InitDialog() override;
};

// Page 185 "Anmeldung": the participation and the correction of the
// registration open their fields when ticked.
class CEinAustrittAnmeldungDlg : public CEinAustrittPageDlg {
public:
    CEinAustrittAnmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    void OnBeteiligt();
    void OnEintrittHistorie();
};

// Page 263 "Änderungsm.": the change date decides which of the two change
// registrations is open, the one up to the end of 2018 or the reduced one
// from 2019; "Felder leeren" clears every change.
class CEinAustrittAendmeldungDlg : public CEinAustrittPageDlg {
public:
    CEinAustrittAendmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner);

    void OnAenderung();
    void EnableSVGruppeAend(BOOL bForceDisable, BOOL bFocus);
    void EnablePruefungAend(BOOL bForceDisable, BOOL bFocus);
    void OnFelderLeeren();

private:
    void EnableDetail(UINT nBoxId, const char* pszField, UINT nDetailId, BOOL bForceDisable, BOOL bFocus);
};

// Pages 186 and 187 both show the holiday compensation (radios 1610-1615,
// "Werktage" 1595): the days are open while it was paid, and each page
// mirrors what is typed into its "Werktage" to the other.
class CEinAustrittUrlaubPageDlg : public CEinAustrittPageDlg {
public:
    CEinAustrittUrlaubPageDlg(CDBData* pRecord, CWndDBExt* pOwner, WORD nOtherPage);

    void OnUrlaub();

protected:
    CWndDBExt* m_pStamm;

private:
    void OnUrlaubTageChanged();

    WORD m_nOtherPage;
    BOOL m_bMirroring = FALSE;
};

// Page 186 "Abmeldung": the reason of the deregistration sets the reason of
// the confirmation for sickness benefit, the termination levy's default and
// whether the end under labour law is printed.
class CEinAustrittAbmeldungDlg : public CEinAustrittUrlaubPageDlg {
public:
    CEinAustrittAbmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    // bInitialising: at opening only "sonstige Gründe:" follows the reason.
    void OnGrund(BOOL bInitialising);
    void OnMalus();
    void OnEntgeltAnspruchHistorie();
    void SetAufloesungsAbgabeDefault();
    void SetAustrittAusgebenDefault();
};

// Page 187 "Arbeitsbesch.": the paragraph of a dismissal or early exit and
// the maternity-leave details are open for their reason only.
class CEinAustrittABDlg : public CEinAustrittUrlaubPageDlg {
public:
    CEinAustrittABDlg(CDBData* pRecord, CWndDBExt* pOwner);

    void OnGrundAB();
};

// Page 188 "A&&E für Krankeng.": its controls are open while the
// confirmation is activated, each then by its own rule.
class CEinAustrittArbeitEntgeltB : public CEinAustrittPageDlg {
public:
    CEinAustrittArbeitEntgeltB(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    void OnGrund(BOOL bFocus);
    void OnSachbezuege();
    void OnAktiviert();
};

// Page 326 "A&&E für Wocheng.": like page 188, open while activated, each
// control then by its own rule.
class CEinAustrittArbeitEntgeltBWochG : public CEinAustrittPageDlg {
public:
    CEinAustrittArbeitEntgeltBWochG(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    void OnGeloestMit();
    void OnFortbezug();
    void OnSZAnspruch();
    void OnSachbezuegeWeiter();
    void OnPraemien();
    void OnAktiviert();
};

// Page 402 "Sonstiges": the reference of a sent registration or
// deregistration that the exports use instead of the newest one, chosen
// from the references of the employee's messages.
class CEinAustrittSonstiges : public CEinAustrittPageDlg {
public:
    CEinAustrittSonstiges(CDBData* pRecord, CWndDBExt* pOwner);

    // bAnmeldung: a registration ("M3", "M8"), else a deregistration ("M4",
    // "M9").
    void ChooseReferenz(BOOL bAnmeldung);
};

class CEinAustrittStammDlg : public CDBDlg {
public:
    // nFocusCtrl: 0 (or 0xFFFF) none, 1140 the entry, 1141 the exit. The
    // stored dates are those the row had when the dialog opened, empty for
    // a new row.
    CEinAustrittStammDlg(CDBData* pRecord, CWnd* pParent, UINT nFocusCtrl, BOOL bFallweise, const CDateTime& birthDate,
                         const CDateTime& storedEintritt, const CDateTime& storedAustritt);

    BOOL OnInitDialog() override;
    BOOL CanClose() override;
    BOOL InitDialog() override;
    WORD MapLayoutID(WORD nDlgId) override;
    CDBPageDlg* CreatePage(WORD nPageId) override;

    BOOL IsFallweise() const { return m_bFallweise; }
    // The focus of a refusal: in the one-page form the page is ignored.
    void GotoField(WORD nPageId, UINT nCtrlId);
    // Typing in the entry date of a new period (1140 on the form given):
    // "BV-Beitragszahlung ab" (1849), while it still holds the default of
    // the entry date before, takes the default of the one typed.
    void FollowEintritt(CWndDBExt& form);
    // Typing in the exit date of a period whose exit the opener prepared
    // (1141 on the form given): "Ende des Entgeltanspruches" (1463) and
    // "Ende der Zahlung des BV-Beitrages" (1850), each while it still holds
    // the date the opener or this rule gave it, take the exit typed.
    void FollowAustritt(CWndDBExt& form);

private:
    BOOL Refuse(WORD nPageId, UINT nCtrlId, const char* pszMessage, UINT nIcon = MB_ICONERROR);
    BOOL RefuseField(WORD nPageId, UINT nCtrlId, const char* pszMessage);
    BOOL CheckConfirmations();
    void SetFallweiseDefaults();
    BOOL CheckCorrections();
    BOOL CheckExit();
    BOOL ConfirmEndAfterExit(const char* pszField, UINT nCtrlId, const char* pszWhat);
    BOOL CheckDateRanges();
    BOOL IsEnabledOnPage(WORD nPageId, UINT nCtrlId);
    BOOL CheckReducedChange();
    BOOL NoteGarnishments();
    BOOL NoteExitMonthPayroll();

    UINT m_nFocusCtrl;
    BOOL m_bFallweise;
    CDateTime m_birthDate;
    CDateTime m_storedEintritt;
    CDateTime m_storedAustritt;
    // The default "BV-Beitragszahlung ab" last given to a new period; empty
    // for a stored one.
    CDateTime m_mvVonDefault;
    // The end of pay and of the provisions contributions last given by the
    // opener's exit or by FollowAustritt; empty when none was given.
    CDateTime m_entgeltanspruchDefault;
    CDateTime m_mvBisDefault;
};

// Combo 1488 into `Gesetz`: "anderes Gesetz" (1489) is open for the other
// law (99) only, and gets the focus when it opens. Shared by the one-page
// form and page 185.
void EnableAnderesGesetz(CWndDBExt& form, CDBData* pRecord);
// Check box 1431 into `Verwandt`: the relation (1433) is open while it is
// ticked, and gets the focus when it opens.
void EnableVerwandtGrund(CWndDBExt& form, CDBData* pRecord);
