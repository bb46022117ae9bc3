// CView: the view of a document in the main frame. Commands, their update
// route and the question whether somebody takes a command go to the view's
// own message map first and then on to its document.
//
// A view that prints overrides the print handlers: OnPreparePrinting
// before a print job or a preview (the default answers
// DoPreparePrinting), OnBeginPrinting once the printer's device context
// exists, OnPrepareDC and OnPrint for every page, OnEndPrinting at the end
// of the job and OnEndPrintPreview when a preview closes. The device
// context is the drawing layer's (platform/gdi).
#pragma once

#include "platform/ui/Document.h"
#include "platform/ui/PrintInfo.h"

class CDC;
class CPreviewFrame;

class CView : public CCmdTarget {
public:
    explicit CView(CDocument* document = nullptr) : m_pDocument(document) {}

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* document) { m_pDocument = document; }

    BOOL OnCmdMsg(UINT id, UINT code) override;
    BOOL OnUpdateCmdUI(CCmdUI* ui) override;
    BOOL HasCommandHandler(UINT id, UINT code = 0) override;

    // ---- printing ----------------------------------------------------------------
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) {}
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewFrame* pPreview) {}
    // The print dialog, or the default printer's data when the print info
    // asks for direct printing; FALSE when cancelled or without a printer.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

private:
    CDocument* m_pDocument;
};
