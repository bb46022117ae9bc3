// CDocument: the framework's document of a single-document program. It keeps
// the document's title and the full path of the file it stands for; the
// frame's caption is built from the title. Setting the path name sets the
// title to the file's name (without folder). A command reaching the active
// view that the view does not take goes on to the view's document, so the
// document may take commands through its message map.
//
// User-interface thread only.
#pragma once

#include "platform/ui/CmdTarget.h"

#include <string>

class CDocument : public CCmdTarget {
public:
    ~CDocument() override = default;

    virtual void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetTitle() const { return m_strTitle; }

    // The file the document stands for; its name (without folder) becomes
    // the title.
    virtual void SetPathName(const std::string& path);
    const std::string& GetPathName() const { return m_strPathName; }

    // Whether the document may be closed (after asking to save changes);
    // TRUE closes it.
    virtual BOOL SaveModified() { return TRUE; }

private:
    std::string m_strTitle;
    std::string m_strPathName;
};
