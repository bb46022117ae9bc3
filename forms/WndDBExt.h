// CWndDBExt: the mix-in through which a data dialog binds the fields of its
// record (CDBData) to its controls. It has no window of its own: a dialog
// class derives from a window class (as a rule CDialog, through CDBDlg) and
// from CWndDBExt, and hands itself over as the owner window. Every data
// dialog, every tab page (CDBPageDlg) and the search dialogs work this way.
//
// Binding is by control id: each field descriptor carries the control id of
// its field (65535: no control), so a dialog writes no exchange code for
// its bound fields and overrides the virtual operations below where it needs
// more. They stand in a fixed order; the first two have no default.
//
// What the mix-in does:
// - InitDialog prepares the controls, creates the tab pages, binds the
//   selection list and the record list (control 1040), binds every field to
//   its control, fills the choice lists, restores the column widths and
//   shows every field. Any step that fails ends it with FALSE; the failing
//   step has said why, and the host closes with IDCANCEL.
// - DoDataExchange moves values between fields and controls in field order,
//   or the one pending field alone (UpdateControl, UpdateField). A value that
//   does not parse is refused by its field with the field's message, the
//   focus goes to its control and the exchange fails; the dialog stays open.
//   Control notifications are locked out during every exchange, so values
//   shown by code start no change handler.
// - The list commands New, Edit, Delete, Delete all, Cut, Copy, Paste and
//   Copy all write the records of the record list inside one workspace
//   transaction (with the transactions flag) around the modal record dialog,
//   and move the shared change counter (with the counter-tracking flag).
//   A record dialog itself only validates and closes.
// - Tab pages, layouts kept under "UISettings", the deferred button update
//   (private message 0x8001).
//
// - The record list: its live filter (typing into search edit 1721 filters
//   the rows of the last full fill in memory), Enter to find a row, the
//   column sort, and the refresh every 2000 ms when another workstation or
//   dialog moved the shared change counter; selection lists with their
//   check-box mode, whose marks survive every refill.
// - Keys, context menus and context help of every data dialog.
//
// User-interface thread only.
#pragma once

#include "forms/ListText.h"
#include "platform/ui/WinUser.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CDBData;
class CDBPageDlg;
class CDialog;
class CDateTime;
class CDataExchange;
class CListWrapper;
class CNrSelection;
class CType;

// Control and command ids with a fixed meaning in every data dialog.
enum : UINT {
    IDC_DB_NEW = 1027,          // "&Neu"
    IDC_DB_EDIT = 1128,         // "&Bearbeiten"
    IDC_DB_DELETE = 1032,       // "&Löschen"
    IDC_DB_DELETE_ALL = 1504,   // "&Alle löschen" (context menu)
    IDC_DB_MARK_ALL = 1332,     // "&Alle"
    IDC_DB_MARK_NONE = 1333,    // "&Keine"
    IDC_DB_STANDARD = 1334,     // "&Standard"
    IDC_DB_LIST = 1040,         // the record list
    IDC_DB_TAB = 1028,          // the tab control of the pages
    IDC_DB_SEARCH = 1721,       // the search edit of the record list
    IDC_DB_LIST2 = 4156,        // a second list the search keys reach without 1040
    IDC_DB_COUNT_LABEL = 2440,  // "ausgewählt:" / "markiert:"
    IDC_DB_COUNT_TEXT = 1876,   // "%u von %u"
    ID_EDIT_CLEAR = 57632,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_COPY_ALL = 57636,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_SELECT_ALL = 57642,
    ID_EDIT_UNDO = 57643,
    ID_CONTEXT_HELP = 57669,
};

// The deferred button update of data dialogs.
constexpr UINT WM_DB_LISTUPDATE = 0x8001;

// A row of the record list as the live filter keeps it.
struct CachedListRow {
    LONG nKey;
    std::string strText;
};

class CWndDBExt {
public:
    CWndDBExt(CWnd* pOwner, CDBData* pRecord, BOOL bTransactions, BOOL bCounterTracking, BOOL bChildrenInMemory,
              CNrSelection* pSelection);
    virtual ~CWndDBExt();
    CWndDBExt(const CWndDBExt&) = delete;
    CWndDBExt& operator=(const CWndDBExt&) = delete;

    // ---- the virtual operations, in their fixed order ------------------------
    virtual WORD GetDlgID() = 0;
    virtual WORD GetHelpID() = 0;
    virtual BOOL InitDialog();
    // Asked once per fill of a bound list before its first record.
    virtual BOOL IsRecordShown(CDBData* pLookup);
    // Asked per row; may amend the tab-separated row text; FALSE ends the fill.
    virtual BOOL FilterRecord(CDBData* pLookup, std::string& text);
    // The fields of a row FilterRecord reads: TRUE when it reads those alone,
    // so that a fill loads only them beside the shown columns and the key (a
    // list of many wide rows); FALSE, the default, when it may read any
    // field, and every row is loaded whole.
    virtual BOOL GetFilterFields(CDBData* pLookup, std::vector<const CType*>& fields);
    // The text between the columns of a row shown in a combo box.
    virtual void GetEmptyText(std::string& text);
    virtual void GetNullColumnText(std::string& text, UINT nCtrlId);
    // "(Kein)": the leading no-choice entry of lists of nullable fields.
    virtual void GetNoneText(std::string& text);
    // TRUE makes the initialisation disable every control.
    virtual BOOL IsReadOnly();
    virtual BOOL CreateTabPages();
    virtual WORD MapLayoutID(WORD nDlgId);
    virtual CDBPageDlg* CreatePage(WORD nPageId);
    // Whether the user may see a page (dialogs check the user's rights).
    virtual BOOL CanShowPage(WORD nPageId);
    virtual BOOL InitRecordList();
    virtual CDBData* GetListSource();
    virtual CDBData* GetListData(CType* pListField);
    // TRUE: the dialog positioned the list data itself (found tells whether
    // that worked); FALSE: the framework positions it on the row's key.
    virtual BOOL SelectListRecord(CListWrapper& list, int& nRow, BOOL& bFound);
    virtual BOOL CanNewRecord();
    virtual void OnRecordAdded(CListWrapper& list);
    virtual BOOL CanEditRecord();
    virtual void OnRecordEdited(CListWrapper& list, int nRow);
    virtual void OnRecordDeleted(CListWrapper& list, int nRow);
    virtual BOOL CanDeleteRecord();
    virtual BOOL GetDeleteQuestion(CDBData* pListData, std::string& text);
    virtual void OnAllRecordsDeleted(CListWrapper& list);
    virtual BOOL GetDeleteAllQuestion(CDBData* pListData, std::string& text);
    // After every change of the record list's rows.
    virtual void OnListChanged(CListWrapper& list);
    virtual BOOL CanModifyList();
    // After a new record was written, before the counter and the commit.
    virtual BOOL OnBeforeSave();
    // After a record was written (new or changed), before the counter and the commit.
    virtual BOOL OnAfterSave();
    virtual BOOL OnBeforeDelete();
    virtual void OnDeleteFailed();
    virtual void PostListUpdate();
    virtual void FlushListUpdate();
    virtual void OnListUpdate();
    virtual BOOL OnListDblClk();
    virtual BOOL OnReturnKey(UINT nFocusId);
    virtual BOOL OnListReturn();
    virtual void UpdateControls(BOOL bMoveFocus);
    virtual BOOL IsRowActive(CListWrapper& list, int nRow);
    virtual void OnUpdateButtons(DWORD nValue);
    virtual void UpdateButtons();
    virtual BOOL IsCommandEnabled(UINT nCommand);
    virtual void SetFocusTo(CWnd* pWnd);
    // The record dialog of the list data, modal; TRUE when it ended with
    // IDOK. The default is a plain CDBDlg on the list data's table template.
    virtual BOOL EditRecordDialog();
    virtual BOOL CanDeleteAll();
    virtual BOOL HasContextMenu();
    virtual BOOL InitSelectionList();
    virtual BOOL ExchangeSelection(BOOL bSave);
    virtual void OnSelectionExchanged();
    virtual void SortByColumn(int nColumn);
    virtual BOOL GetCommandText(UINT nCommand, std::string& text);
    virtual BOOL OnTabKey(MSG* pMsg);
    virtual BOOL PostListCommand(MSG* pMsg, UINT nCommand, BOOL bCheck);
    virtual LONG GetControlKind(CWnd* pWnd);

    // ---- data exchange -------------------------------------------------------
    void DoDataExchange(CDataExchange* pDX);
    // Shows (FALSE) or reads (TRUE) the one field bound to the control.
    BOOL UpdateControl(BOOL bSave, UINT nCtrlId);
    BOOL UpdateField(BOOL bSave, UINT nCtrlId, const char* pszFieldName);
    BOOL UpdateListData(BOOL bSave);
    // The dialog, its selection or record-list binding, then every page; the
    // first page that fails is shown.
    BOOL UpdateAllData(BOOL bSave);
    // Parses the control's text into the field without a message; a text
    // that does not parse leaves the field empty.
    void ReadFieldFromControl(UINT nCtrlId, CType* pField);
    void ReadNamedFieldFromControl(UINT nCtrlId, const char* pszFieldName);
    void SetFieldControlKind(UINT nCtrlId, const char* pszFieldName);
    // a × b / c rounded half away from zero; empty when it overflows.
    void SetFieldMulDiv(const char* pszFieldName, LONGLONG a, LONGLONG b, LONGLONG c);

    // ---- controls ------------------------------------------------------------------
    BYTE GetCheckedRadioIndex(UINT nFirstId, UINT nLastId);
    void CheckRadioIndex(UINT nFirstId, UINT nLastId, BYTE nIndex);
    // FALSE when the control does not exist; a control losing its enable
    // while it has the focus hands the focus to OK (or Cancel) first.
    BOOL EnableControl(UINT nCtrlId, BOOL bEnable);
    void EnableControls(const UINT* pIds, BYTE nCount, BOOL bEnable);
    void DisableAllControls();
    void SetDateControl(UINT nCtrlId, const CDateTime& date);
    CDateTime GetDateControl(UINT nCtrlId);
    BOOL BrowseFolderForControl(const std::string& prompt, UINT nCtrlId);
    BOOL BrowseFileForControl(BOOL bOpen, const std::string& title, const std::string& defaultExt,
                              const std::string& filter, UINT nCtrlId);
    // A tab-separated row as one line of a combo box.
    std::string JoinRowColumns(const std::string& row);

    // ---- initialisation steps ---------------------------------------------------
    void PrepareControls();
    void BindFieldControls();
    BOOL FillChoiceControls();
    void FillChoiceControl(UINT nCtrlId);
    // Fills the control bound to the field with the rows of its lookup data.
    // Only the record list (control 1040 beside search edit 1721) filters
    // live; other controls are always filled whole and leave its filter be.
    BOOL FillFieldChoices(CType* pField, BOOL bForce);
    // The fields a fill reads of each row (the key, the shown fields, the
    // archive flag and the filter's), when the filter names its own.
    BOOL ListWalkFields(CDBData* pLookup, std::vector<const CType*>& fields);
    BOOL OnDestroy();

    // ---- the record list -------------------------------------------------------------
    // Refills keeping the place and selecting the key (65535: the current
    // row's key).
    void FillRecordList(CListWrapper& list, LONG nKey, BOOL bForce, BOOL bReveal);
    void ReloadList(LONG nKey, BOOL bForce);
    void ReloadListKeepSelection(BOOL bForce) { ReloadList(65535, bForce); }
    // The one record just saved, shown at its place.
    void ShowSavedRecord(CListWrapper& list, int nRow);
    void RemoveActiveRows(CListWrapper& list);
    // Without refill the row goes; with it the lookup data is read again.
    void UpdateListRow(CListWrapper& list, int nRow, BOOL bRefill, BOOL bReveal);
    void SetInitialSort(int nColumn, BOOL bDescending);
    void ReapplySort();
    void OnSearchChanged();
    // Empties the search filter; a key other than 65535 is then selected.
    void ClearSearchFilter(CListWrapper& list, LONG nKey);
    void AddCachedRow(LONG nKey, std::string text);
    void RemoveCachedRow(LONG nKey);
    // Enter in the search edit without the live filter: the first row whose
    // columns hold the search words in their order; TRUE when one was found.
    BOOL FindInList(BOOL bReport);
    // A new lookup record for the named field through its record dialog
    // (the callback, when given, runs each attempt instead of DoModal).
    using EditFieldCallback = INT_PTR (*)(BOOL bFirst, CDBData* pNewRecord, CDialog* pDialog);
    BOOL EditFieldWithDialog(CDBData* pNewRecord, const char* pszFieldName, CDialog* pDialog, BOOL bTakeKey,
                             EditFieldCallback pCallback);
    BOOL IsLiveFilter() const { return m_bLiveFilter; }
    // The list control of control 1040 (its kind as bound).
    CListWrapper GetRecordList();

    // ---- list commands ------------------------------------------------------------------
    void NewRecord();
    void PasteRecord();
    void EditRecord();
    // TRUE only when the record was deleted and the deletion committed.
    BOOL DeleteRecord();
    BOOL CutRecord();
    void DeleteAllRecords(BOOL bBackwards);
    void CopyRecord();
    void CopyAllRecords();
    void MarkAll();
    void MarkNone();
    void RestoreDefaultSelection();
    BOOL IncrementDataCounter();
    void UpdateCountText();

    // ---- the change counter ------------------------------------------------------------
    void SyncCounterForTable();
    void RememberDataCounter();
    LONG GetCounterSeen() const { return m_nCounterSeen; }
    BOOL StartRefreshTimer();
    void OnRefreshTimer();

    // ---- selection lists -----------------------------------------------------------------
    void EnableCheckMarks();
    void SaveCheckMarks();
    void RestoreCheckMarks();
    // Inverts the check marks of the selected rows (check-box mode only).
    void ToggleSelectedChecks();
    const std::set<LONG>& GetCheckedKeys() const { return m_checkedKeys; }

    // ---- tab pages -------------------------------------------------------------------------
    void ShowPage(int nIndex);
    void NextPage();
    void PrevPage();
    void OnSelchangeTab();
    void GotoPageControl(WORD nPageId, UINT nCtrlId);
    void EnablePageControls(WORD nPageId, BOOL bEnable);
    CDBPageDlg* FindPage(WORD nPageId);
    void DestroyPages();
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CDBPageDlg* GetPage(int nIndex) const;
    // The index of the page shown, -1 when none.
    int GetActivePage() const;

    // ---- layouts under "UISettings" --------------------------------------------------------
    void RestoreWindowSize();
    void SaveWindowSize();
    void SaveActiveTab();
    void RestoreActiveTab();
    void LoadListLayouts();
    void SaveListLayouts();

    // ---- keyboard and list notifications --------------------------------------------------
    // Keys of data dialogs; TRUE when handled.
    BOOL PreTranslateMessage(MSG* pMsg);
    LRESULT OnListNotify(NMHDR* pHdr);
    void ShowContextMenu(UINT nCtrlId, int x, int y);
    // WM_HELP: the help topic of the dialog, or of the page whose tab is
    // under the pointer; TRUE.
    BOOL OnHelpInfo(HELPINFO* pInfo);
    // The topic OnHelpInfo hands to the help, 0 for none.
    DWORD GetHelpTopic(const HELPINFO& info);
    // "Direkt&hilfe": the help request the last context menu prepared.
    void OnContextHelp();
    const HELPINFO& GetHelpRequest() const { return m_helpRequest; }

    // ---- shared helpers of the data dialogs -----------------------------------------------
    void GotoControl(UINT nCtrlId);
    // Focus on the control, then the text with the error icon.
    int ShowControlError(const char* pszText, UINT nCtrlId);
    // The handler of the private message 0x8001.
    LRESULT OnListUpdateMessage();

    // ---- state ----------------------------------------------------------------------------------
    CWnd* GetOwner() const { return m_pOwner; }
    CDBData* GetRecord() const { return m_pRecord; }
    CDBData* GetListDataRecord() const { return m_pListData; }
    CType* GetListField() const { return m_pListField; }
    BOOL IsAdding() const { return m_bAdding; }
    BOOL IsPasteMode() const { return m_bPasteMode; }
    BOOL IsInitialised() const { return m_bInitialised; }
    void SetInitialised() { m_bInitialised = TRUE; }
    CNrSelection* GetSelection() const { return m_pSelection; }
    // The list data, preset field and preset key on which the list commands
    // work; a dialog may replace them around one call.
    void SetListData(CDBData* pListData) { m_pListData = pListData; }
    void SetPreset(CType* pField, LONG nKey)
    {
        m_pPresetField = pField;
        m_nPresetKey = nKey;
    }

protected:
    // Runs the owner's UpdateData for the pending field alone.
    BOOL ExchangePending(BOOL bSave, CType* pField, UINT nCtrlId);
    BOOL IsQueryListData() const;
    BOOL PositionListRecord(CListWrapper& list, int& nRow, BOOL bQueryFilter);
    BOOL AddRecord(BOOL bPaste);
    BOOL DeleteRowRecords(CListWrapper& list, int nRow);
    void RollbackListCommand();
    // The search keys: F3, Ctrl+F, Ctrl+Space, the arrows from the search
    // edit into the list, typing in the list into the search edit.
    BOOL HandleSearchKey(MSG* pMsg, int vk, BOOL bCtrl);
    // Removes a row (and its cached row) and selects the row at its place,
    // else the one before it.
    void RemoveListRow(CListWrapper& list, int nRow);
    void SaveLayoutsOnClose();

    // The members, in their order.
    CWnd* m_pOwner;
    CDBData* m_pRecord;
    CDBData* m_pListSource = nullptr;
    CType* m_pPendingField = nullptr;
    UINT m_nPendingCtrl = 0xFFFF;
    HELPINFO m_helpRequest;
    std::vector<std::unique_ptr<CDBPageDlg>> m_pages;
    CType* m_pListField = nullptr;
    CDBData* m_pListData = nullptr;
    CType* m_pPresetField = nullptr;
    LONG m_nPresetKey = 0;
    LONG m_nListKind = 0;
    BOOL m_bTransactions;
    BOOL m_bCounterTracking;
    UINT_PTR m_nTimer = 0;
    LONG m_nCounterSeen = 0;
    BOOL m_bAdding = FALSE;
    BOOL m_bPasteMode = FALSE;
    BOOL m_bUpdatePending = FALSE;
    BOOL m_bRowActive = FALSE;
    BOOL m_bChildrenInMemory;
    bool m_bLiveFilter = false;
    std::string m_strFilterText;
    CSearchTerms m_searchTerms;
    std::deque<CachedListRow> m_rowCache;  // grows without moving its rows
    bool m_bInitialised = false;
    bool m_bCheckBoxes = false;
    std::set<LONG> m_checkedKeys;
    BOOL m_bSizeRestored = FALSE;
    CNrSelection* m_pSelection;
    std::unique_ptr<CNrSelection> m_pDefaultSelection;
    int m_nSortColumn = -1;
    BOOL m_bSortAscending = FALSE;
    BOOL m_bButtonsHandled = FALSE;
};

// The enabled, visible tab stops among the children of a dialog or page,
// in tab order.
std::vector<CWnd*> DialogTabStops(const CWnd* pContainer);

// Column widths of a list view under "UISettings", per dialog id.
void ListViewLoadColumnWidths(CWnd* pListView, WORD nDlgId);
void ListViewSaveColumnWidths(CWnd* pListView, WORD nDlgId);
// Delete every stored column width, respectively every dialog size.
void ResetListLayouts();
void ResetDialogSizes();
