// CView: the view of a document in the main frame. Commands, their update
// route and the question whether somebody takes a command go to the view's
// own message map first and then on to its document.
#pragma once

#include "platform/ui/Document.h"

class CView : public CCmdTarget {
public:
    explicit CView(CDocument* document = nullptr) : m_pDocument(document) {}

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* document) { m_pDocument = document; }

    BOOL OnCmdMsg(UINT id, UINT code) override;
    BOOL OnUpdateCmdUI(CCmdUI* ui) override;
    BOOL HasCommandHandler(UINT id, UINT code = 0) override;

private:
    CDocument* m_pDocument;
};
