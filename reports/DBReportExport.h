// CDBReportExport: what a report run and an export run share. It owns the
// run's main data (built from the view's data id on the run's database; a
// stored query with a statement of its own, BeitragsnachweisQuelle or
// MeldungQuelle, is read through that) and, where the derived class builds one, its secondary
// data, the run's timestamp and the field request through which the view
// answers. The selection step (SelectData, SelectRecords) and the field
// lookup (GetFieldValue) are the same for both runs.
//
// Destroying a run object deletes the secondary data, lets the view release
// its run context (when it stored one), then deletes the main data and the
// last answer. User-interface thread only.
#pragma once

#include "reports/ReportFieldRequest.h"
#include "values/DateTime.h"

#include <string>
#include <unordered_map>

class CDBData;
class CDBDatabase;
class CDBView;
class CType;
class CWnd;
struct CFieldNameLookup;

class CDBReportExport {
public:
    CDBReportExport(CDBView* pView, WORD nId, WORD nSubId, CDBDatabase* pDatabase);
    virtual ~CDBReportExport();
    CDBReportExport(const CDBReportExport&) = delete;
    CDBReportExport& operator=(const CDBReportExport&) = delete;

    // ---- the virtual operations, in their order -------------------------------------
    // Lets the view check or change the layout; TRUE in the base.
    virtual BOOL CheckLayout();
    // The run has ended: tells the view (OnReportFinished).
    virtual void OnRunFinished(int nArgument);

    // ---- the selection --------------------------------------------------------------
    // Puts the filter values into the data, opens it, offers the record
    // selection under the title, lets the view check the layout and prepare
    // the run. FALSE: no rows (the no-data message was shown), the user
    // cancelled, the data failed or the view stopped the run. The
    // preselection, when given, is the selection list's search text.
    BOOL SelectData(UINT nParams, CType** ppParams, const char* pszNoDataMessage, WORD nSelectionId,
                    const char* pszSelectionTitle, CWnd* pParent, BOOL bReport, int nCheckboxOption, BOOL bAllowEmpty,
                    BOOL bAlwaysOfferSelection, int nDialogOption, BOOL bCorrectionMode,
                    const char* pszPreselection = nullptr);
    BOOL SelectRecords(CDBData* pSelect, WORD nSelectionId, const char* pszTitle, CWnd* pParent, CType* pSelectionParam,
                       BOOL bAlwaysOfferSelection, BOOL bReport, int nCheckboxOption, int nDialogOption,
                       const char* pszPreselection = nullptr);

    // ---- fields ---------------------------------------------------------------------------
    // The value of a field: the view's answer, else the main data's column,
    // else an empty text. Never null; valid until the next lookup. The
    // colour, when given, goes to the view and comes back as it left it.
    CType* GetFieldValue(const char* pszName, COLORREF* pColour);
    // A date field's value; without a name the run's timestamp.
    CDateTime GetDateTimeField(const char* pszName);

    // ---- the view's hooks -------------------------------------------------------------------
    BOOL PrepareData();
    BOOL ComputeFieldValue(BOOL bPass);
    // Ends a record (the view's hook) and moves to the next.
    BOOL NextRecord();
    void NotifyPrinted(int nArgument);

    REPORTFIELDREQUEST* GetRequest() { return &m_request; }
    CDBView* GetView() const { return m_pView; }
    WORD GetId() const { return m_nId; }
    WORD GetSubId() const { return m_nSubId; }
    CDBData* GetMainData() const { return m_pMain; }
    CDBData* GetSecondaryData() const { return m_pSecondary; }
    const CDateTime& GetRunTime() const { return m_runTime; }
    BOOL IsPartialSelection() const { return m_bPartialSelection; }
    // The again flag: option "PreviewAgain" set and fewer records ticked
    // than the list offered.
    BOOL IsAgain() const;

protected:
    // The monthly contribution-basis export: a month reported and not
    // cancelled may only be sent again with its cancellation.
    BOOL CheckReexport(BOOL bCorrectionMode);

    CDBView* m_pView;
    WORD m_nId;
    WORD m_nSubId;
    CDBDatabase* m_pDatabase;
    CDBData* m_pMain = nullptr;
    CDBData* m_pSecondary = nullptr;
    CDateTime m_runTime;
    REPORTFIELDREQUEST m_request;
    BOOL m_bPartialSelection = FALSE;

private:
    // A name the run was asked for, by the address of the caller's text:
    // the run's own copy of the text (what the request points to while the
    // run lives) and what the field road found for it. A caller that puts
    // another name at the same address replaces the entry. The records of a
    // file ask for their fields in the same order, so each name also notes
    // the one asked for after it, which is tried first the next time.
    struct CKnownName {
        std::string name;
        CFieldNameLookup* pLookup = nullptr;
        const char* pszAskedAs = nullptr;
        CKnownName* pNext = nullptr;
    };
    CKnownName& KnownName(const char* pszName);
    CKnownName& FindKnownName(const char* pszName);

    std::unordered_map<const char*, CKnownName> m_knownNames;
    CKnownName* m_pLastName = nullptr;
    std::unique_ptr<CType> m_pEmpty;
};
