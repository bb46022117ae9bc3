// CReportEngine: turns a report layout (ReportLayout.h) and the rows of a
// run (ReportSource.h) into pages. Formatting walks the layout's sections
// and the records once, computes the rectangle of every item, asks for
// every field value, breaks pages and keeps the result as a display list of
// positioned elements with page-break markers, in layout units; printing a
// page replays the elements between two markers onto a device context.
// The page count is known before the first page is printed, and a preview
// pages back and forth without touching the data.
//
// Text is measured through the device context the formatting is given (its
// mapping and fonts), so a test formats with fixed metrics and a print job
// with the printer's fonts.
//
// The engine is CDBReport's page builder: the report owns it, sets the page
// mapping from the printer's page and hands it the source of the run. The
// operations bear the names of the report's steps. Not thread-safe.
#pragma once

#include "platform/gdi/DC.h"
#include "reports/PageMapping.h"
#include "reports/ReportLayout.h"
#include "reports/ReportSource.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class CProgressGuard;
class CType;

// One entry of the display list. A page-break marker has left and bottom -1.
struct REPORTELEMENT {
    CRect rect;
    std::string text;
    BOOL frame = FALSE;  // a frame element (lines, shading) rather than a text
    BYTE parity = 1;     // the record parity when it was made
    COLORREF colour = 0;
    const REPORTITEM* item = nullptr;

    bool IsPageBreak() const { return rect.left == -1 && rect.bottom == -1; }
};

// One running sum, in the raw scale of the summed field's type.
struct REPORTSUM {
    std::string name;
    LONG typeId = 10;
    LONGLONG page = 0;
    LONGLONG group[4] = {0, 0, 0, 0};
    LONGLONG total = 0;
};

// Kinds of GetSumValue.
enum : int {
    REPORT_SUM_PAGE = 1,
    REPORT_SUM_GROUP = 2,
    REPORT_SUM_TOTAL = 3,
};

class CReportEngine {
public:
    CReportEngine(const REPORTDEFINITION& definition, const REPORTLAYOUT& layout, CReportSource& source);
    ~CReportEngine();
    CReportEngine(const CReportEngine&) = delete;
    CReportEngine& operator=(const CReportEngine&) = delete;

    const REPORTLAYOUT& GetLayout() const { return m_layout; }

    // ---- printing -------------------------------------------------------------------
    // The mapping CheckMargins computed for the printer's page.
    void SetPageMapping(const CPageMapping& mapping);
    const CPageMapping& GetPageMapping() const { return m_mapping; }
    // Creates the fonts and pens for the context, maps it and formats the
    // whole report on it; FALSE when the formatting ended early (the pages
    // formatted so far remain).
    BOOL BeginPrinting(CDC& dc);
    // The mapping mode, extents and origin; a transparent background.
    void PrepareDC(CDC& dc) const;
    // Replays page nPage (from 1) onto the context.
    void PrintPage(CDC& dc, int nPage);
    // The context is no longer used (end of a print job).
    void ReleaseDC();

    int GetPageCount() const { return m_nPageCount; }
    const std::deque<REPORTELEMENT>& GetElements() const { return m_elements; }
    // "Seite %u von %u\nSeiten %u/%u von %u\n" with the page count filled in.
    std::string GetPageDescription() const;

    // ---- the steps of formatting (public for the view's own drawing and tests) ------
    BOOL FormatReport();
    BOOL NewPage();
    BOOL RunDetail();
    void MeasureContinuationReserve();
    BOOL DrawGroupHeaders(BOOL bNewPage);
    BOOL DrawGroupFooters(BOOL bInLoop);
    BOOL DrawItems(const REPORTITEM* pItems, WORD nCount, BOOL bRepeatHeaders, BOOL bNoContinuation,
                   BOOL bCheckCondition);
    void ComputeItemRect(const REPORTITEM& item);
    // FALSE when the element broke the page instead.
    BOOL AddElement(const REPORTITEM* pItem, CRect rect, BOOL bFrame, const std::string& text, COLORREF colour);
    BOOL DrawConstText(const REPORTITEM& item);
    BOOL DrawField(const REPORTITEM& item);
    BOOL DrawChoiceField(const REPORTITEM& item);
    std::string GetFieldText(const std::string& name, BOOL bAccumulate, COLORREF* pColour,
                             const std::string* pTrueText = nullptr, const std::string* pFalseText = nullptr);
    void AccumulateField(const std::string& name, const CType* pValue);
    // FALSE when the name has no sum prefix or the report holds no such sum.
    BOOL GetSumFieldText(const std::string& name, std::string& text);
    BOOL LayoutTextLine(const REPORTITEM& item, std::string text, COLORREF colour);
    BOOL LayoutTextBlock(const REPORTITEM& item, const std::string& text, COLORREF colour);
    void SelectFont(BYTE nFont);

    // ---- running sums ----------------------------------------------------------------
    // The sum of a field: kind REPORT_SUM_PAGE, REPORT_SUM_GROUP (level 1 to
    // 4) or REPORT_SUM_TOTAL; 0 when there is no such sum or kind.
    LONGLONG GetSumValue(const std::string& name, int nKind, int nLevel, LONG* pTypeId = nullptr) const;

    // ---- state the tests and the view read ------------------------------------------------
    const CRect& GetCurrentRect() const { return m_rect; }
    // Moves the current rectangle, the reference of the next item's relative
    // coordinates (a form that places a record where its sheet has room).
    void SetCurrentRect(const CRect& rect) { m_rect = rect; }
    int GetPageNumber() const { return m_nPage; }
    // The page-break position: the vertical position that no item of an
    // automatically broken page may reach. Set while formatting, it holds
    // for the current page and every later one (a form whose sheets end
    // their lists above printed sums); 0 leaves the page's own bottom limit
    // (its footer or the design height). Cleared when formatting begins.
    LONG GetPageBreakPosition() const { return m_nPageBreakPosition; }
    void SetPageBreakPosition(LONG nPosition);

private:
    struct ItemList {
        const REPORTITEM* items = nullptr;
        WORD count = 0;
        bool IsSet() const { return items && count; }
    };

    BOOL DrawList(const ItemList& list, BOOL bRepeatHeaders, BOOL bNoContinuation, BOOL bCheckCondition = FALSE);
    // A list with the page-break check off.
    BOOL DrawUnchecked(const ItemList& list);
    BOOL DrawContinueFooters();
    void ResetSectionState();
    bool HasKeepPage(int nLevel) const;
    void ReadKeys(LONG* pKeys);
    bool LastIsMarkerSince(size_t nMark) const;
    void AppendMarker();
    REPORTSUM* FindSum(const std::string& name);
    const REPORTSUM* FindSum(const std::string& name) const;
    std::string ExpandCode(char code);
    std::string SubstituteAlternative(const std::string& text, COLORREF* pColour);
    void ShowError(const std::string& text);
    void BuildPageIndex();

    const REPORTDEFINITION& m_definition;
    const REPORTLAYOUT& m_layout;
    CReportSource& m_source;
    CPageMapping m_mapping;
    CDC* m_pDC = nullptr;

    // fonts, pens and brushes of the print job
    std::vector<CFontDesc> m_fonts;
    std::vector<CPenDesc> m_pens;
    BYTE m_nFont = 255;
    BOOL m_bRotated = FALSE;

    int m_nDesignWidth = 0;
    int m_nDesignHeight = 0;
    CRect m_rect;
    LONG m_nMaxRight = 0;
    LONG m_nMaxBottom = 0;
    LONG m_nAveCharWidth = 0;
    LONG m_nLineHeight = 0;
    LONG m_nInsetX = 0;
    LONG m_nInsetY = 0;
    LONG m_nBottomLimit = 0;
    LONG m_nPageLimit = 0;  // the page's own: its footer's top or the design height
    LONG m_nPageBreakPosition = 0;
    LONG m_nReserve = 0;
    POINT m_secondOffset{};
    BOOL m_bSecondHalf = FALSE;

    std::deque<REPORTELEMENT> m_elements;
    std::vector<size_t> m_pageStarts;
    BOOL m_bPageBreakCheck = TRUE;
    int m_nPage = 0;
    int m_nPageInGroup = 0;
    int m_nPageCount = 0;
    BYTE m_nParity = 1;
    std::vector<REPORTSUM> m_sums;

    // section state
    ItemList m_lists[SECTION_REPORTFOOTER + 1];
    ItemList m_detail;
    LONG m_prevKeys[4] = {-1, -1, -1, -1};
    int m_nLevels = 0;
    BOOL m_bHasFooters = FALSE;
    BOOL m_changed[4] = {FALSE, FALSE, FALSE, FALSE};

    std::vector<CRect> m_rectStack;
    int m_nDrawCount = 0;
    CProgressGuard* m_pProgress = nullptr;
};
