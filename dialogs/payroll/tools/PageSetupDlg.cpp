/*
 * Runs the page setup dialog and works out what the printer cannot reach on the sheet. Both pages
 * share a base class whose arrow handler reads the text of the neighbouring edit, steps it through
 * a scratch number and writes it back, so the record is not touched by the arrows. The margin page
 * asks GetPrinterPageMargins twice: to fill its edits on request, and in CanClose to question
 * record values that are too small. The table kMargins ties together field, edit, orientation and
 * side for both uses.
 */
#include "dialogs/payroll/tools/PageSetupDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "platform/ui/Host.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/TypeNum.h"

#include <algorithm>

namespace {

// The margin fields of the Seitenränder page with their edits, in the order
// they are checked, and which physical margin each is held against.
struct MarginRow {
    const char* pszField;
    UINT nCtrlId;
    bool bLandscape;
    // A pointer to member: bLandscape picks the portrait or landscape struct, this picks the side
    // in it, so one loop serves all eight margins.
    LONG CPrinterPageMargins::*pSide;
};

// clang-format off
const MarginRow kMargins[] = {
    {"PortraitLeft",    IDC_PAGESETUP_PORTRAIT_LEFT,    false, &CPrinterPageMargins::nLeft},
    {"PortraitTop",     IDC_PAGESETUP_PORTRAIT_TOP,     false, &CPrinterPageMargins::nTop},
    {"PortraitRight",   IDC_PAGESETUP_PORTRAIT_RIGHT,   false, &CPrinterPageMargins::nRight},
    {"PortraitBottom",  IDC_PAGESETUP_PORTRAIT_BOTTOM,  false, &CPrinterPageMargins::nBottom},
    {"LandscapeLeft",   IDC_PAGESETUP_LANDSCAPE_LEFT,   true,  &CPrinterPageMargins::nLeft},
    {"LandscapeTop",    IDC_PAGESETUP_LANDSCAPE_TOP,    true,  &CPrinterPageMargins::nTop},
    {"LandscapeRight",  IDC_PAGESETUP_LANDSCAPE_RIGHT,  true,  &CPrinterPageMargins::nRight},
    {"LandscapeBottom", IDC_PAGESETUP_LANDSCAPE_BOTTOM, true,  &CPrinterPageMargins::nBottom},
};
// clang-format on

// Device units to hundredths of a centimetre, rounded up.
LONG ToCentimetreHundredths(int nUnits, int nDpi)
{
    // Also keeps a resolution of 0 from reaching the division below.
    if (nUnits <= 0 || nDpi <= 0)
        return 0;
    // An inch is 2.54 cm, hence 254 hundredths. Adding nDpi - 1 rounds up, so the margin never
    // comes out smaller than the real one: 100 units at 600 dpi give (25400 + 599) / 600 = 43,
    // that is 0.43 cm for an exact 0.4233. The product is formed in long long so that it cannot
    // overflow an int.
    return static_cast<LONG>((static_cast<long long>(nUnits) * 254 + nDpi - 1) / nDpi);
}

std::string DisplayCentimetres(LONG nHundredths)
{
    // Uses the same number type as the margin fields, so the text has the form that the arrows
    // also write.
    CUDec25 value(nHundredths);
    return value.FormatDisplay();
}

}  // namespace

// The printer reports its unprintable offset at the left and top of the
// portrait page; the sheet's other two sides are taken to be the same, and
// a landscape page turns them by a quarter.
void GetPrinterPageMargins(CPrinterPageMargins& portrait, CPrinterPageMargins& landscape)
{
    // Reset both before asking, so that without a printer the callers get zeros and not what the
    // variables held before.
    portrait = CPrinterPageMargins();
    landscape = CPrinterPageMargins();
    const PrinterMetrics printer = GetHost().GetPrinterMetrics();
    if (!printer.available)
        return;
    const LONG horizontal = ToCentimetreHundredths(printer.offsetX, printer.dpiX);
    const LONG vertical = ToCentimetreHundredths(printer.offsetY, printer.dpiY);
    // The order is left, top, right, bottom. With 43 horizontal and 50 vertical, portrait becomes
    // {43, 50, 43, 50} and landscape {50, 43, 50, 43}.
    portrait = {horizontal, vertical, horizontal, vertical};
    landscape = {vertical, horizontal, vertical, horizontal};
}

// ---- the dialog ----------------------------------------------------------------------------

CPageSetupDlg::CPageSetupDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE) {}

CDBPageDlg* CPageSetupDlg::CreatePage(WORD nPageId)
{
    // Both pages get the dialog's own record, so they work on one set of values; other page ids
    // are left to the base class.
    if (nPageId == IDD_PAGESETUP_JUSTIERUNG)
        return new CPageSetupDlgJust(GetRecord(), this);
    if (nPageId == IDD_PAGESETUP_RAENDER)
        return new CPageSetupDlgRand(GetRecord(), this);
    return CDBDlg::CreatePage(nPageId);
}

void CPageSetupDlg::OnStandard()
{
    // No is the default button, so pressing Enter without reading keeps the present values. The
    // focus moves to OK after either answer.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie die Justierung und die Seitenränder auf die Standard-Werte "
                    "rücksetzen wollen?") == IDYES) {
        if (CQDLohnApp* app = GetQDLohnApp())
            app->ResetPageSetup();
        UpdateAllData(FALSE);
    }
    if (CWnd* pOk = GetDlgItem(IDOK))
        SetFocusTo(pOk);
}

// ---- the pages -------------------------------------------------------------------------------

CPageSetupDlgBase::CPageSetupDlgBase(CDBData* pRecord, CWndDBExt* pOwner, std::unique_ptr<CType> pScratch)
    : CDBPageDlg(pRecord, pOwner), m_pScratch(std::move(pScratch))
{
    // Registered once here for both pages; ids that a page has no control for simply send nothing.
    for (UINT id = IDC_PAGESETUP_FIRST_ARROW; id <= IDC_PAGESETUP_LAST_ARROW; ++id)
        HandleNotify(id, UDN_DELTAPOS, [this](NMHDR* pHdr) { return OnDeltaPos(pHdr); });
}

// Defined here because the header only declares CType, and unique_ptr needs the complete type to
// delete it.
CPageSetupDlgBase::~CPageSetupDlgBase() = default;

BOOL CPageSetupDlgBase::InitDialog()
{
    // Each arrow control belongs to the edit before it. Its own position
    // stays in the middle of its range, so that both of its arrows stay
    // usable; the value lives in the edit.
    for (UINT id = IDC_PAGESETUP_FIRST_ARROW; id <= IDC_PAGESETUP_LAST_ARROW; ++id)
        if (auto* pArrows = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(id)))) {
            // GW_HWNDPREV is the control just before in window order. Each arrow control must
            // therefore directly follow its edit in the template; anything put between them would
            // become the buddy instead.
            pArrows->SetBuddy(pArrows->GetWindow(GW_HWNDPREV));
            pArrows->SetRange32(-1, 1);
            pArrows->SetPos32(0);
        }
    return CDBPageDlg::InitDialog();
}

// Works on the text in the edit, so a number just typed counts even though the record does not
// have it yet. With "1,00" in the edit and a delta of 1, the value goes from 100 to 101 and the
// text becomes "1,01".
LRESULT CPageSetupDlgBase::OnDeltaPos(NMHDR* pHdr)
{
    auto* pNotify = reinterpret_cast<NMUPDOWN*>(pHdr);
    auto* pArrows = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(pHdr->idFrom)));
    CWnd* pEdit = pArrows ? pArrows->GetBuddy() : nullptr;
    auto* pValue = dynamic_cast<CBaseNum*>(m_pScratch.get());
    if (!pEdit || !pValue)
        return 1;
    try {
        pValue->SetText(pEdit->GetWindowText());
    } catch (const CUserException&) {
        // Text that does not parse makes SetText throw; the step then starts from 0 and the
        // exception does not leave the notification handler.
        pValue->SetValue(0);
    }
    if (pValue->IsEmpty())
        pValue->SetValue(0);
    const NumTypeLimits& limits = pValue->GetTypeLimits();
    // Added in long long and clamped before the cast back. The limits come from the scratch
    // value's type: a margin at 2500 with a delta of 1 gives 2501 and is held at 2500.
    const long long next = static_cast<long long>(pValue->GetValue()) + pNotify->iDelta;
    pValue->SetValue(static_cast<LONG>(std::clamp<long long>(next, limits.nMin, limits.nMax)));
    pEdit->SetWindowText(pValue->FormatDisplay());
    return 1;  // the arrows' own position does not move
}

// The scratch type must match the type of the page's fields, since it sets the range of the
// arrows: signed here, from 0 upwards on the margin page.
CPageSetupDlgJust::CPageSetupDlgJust(CDBData* pRecord, CWndDBExt* pOwner)
    : CPageSetupDlgBase(pRecord, pOwner, std::make_unique<CDec25>(0L))
{
}

CPageSetupDlgRand::CPageSetupDlgRand(CDBData* pRecord, CWndDBExt* pOwner)
    : CPageSetupDlgBase(pRecord, pOwner, std::make_unique<CUDec25>(0L))
{
    HandleCommand(IDC_PAGESETUP_PHYS_RAENDER, BN_CLICKED, [this] { OnPhysRaender(); });
}

// Writes only the texts of the edits; the record keeps its margins until the exchange at OK.
void CPageSetupDlgRand::OnPhysRaender()
{
    CPrinterPageMargins portrait, landscape;
    {
        CProgressGuard wait;
        GetPrinterPageMargins(portrait, landscape);
    }
    for (const MarginRow& row : kMargins)
        SetDlgItemText(static_cast<int>(row.nCtrlId),
                       DisplayCentimetres((row.bLandscape ? landscape : portrait).*row.pSide));
    GotoControl(kMargins[0].nCtrlId);
}

// Reads the margins from the record, so the exchange from the edits must have run before. A margin
// equal to the physical one passes: against 43, a 43 is accepted and a 40 asks. Each Yes goes on
// to the next row, so several questions can follow one another; the first No keeps the dialog open
// at that margin.
BOOL CPageSetupDlgRand::CanClose()
{
    CPrinterPageMargins portrait, landscape;
    {
        // The inner block ends the progress display before a question can appear.
        CProgressGuard wait;
        GetPrinterPageMargins(portrait, landscape);
    }
    for (const MarginRow& row : kMargins) {
        const LONG physical = (row.bLandscape ? landscape : portrait).*row.pSide;
        if (CTypePtr<CUDec25>(GetRecord(), row.pszField).GetValue() >= physical)
            continue;
        if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                        "Der Wert %sliegt außerhalb des bedruckbaren Bereichs (= %s cm)!\nSind Sie sicher, dass Sie "
                        "trotzdem fortfahren wollen?",
                        GetControlLabelText(GetDlgItem(static_cast<int>(row.nCtrlId))).c_str(),
                        DisplayCentimetres(physical).c_str()) != IDYES) {
            if (auto* pOwner = GetOwnerExt())
                pOwner->GotoPageControl(IDD_PAGESETUP_RAENDER, row.nCtrlId);
            return FALSE;
        }
    }
    return TRUE;
}
