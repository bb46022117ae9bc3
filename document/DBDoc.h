// CDBDoc: the framework's document of a database program. Every change is
// written to the database at once, so the document never asks to save.
//
// Its shown title follows the database: while one is open it is FormatTitle
// of the title the framework gives (the file's name), otherwise empty; the
// main frame's caption is built from it.
#pragma once

#include "platform/ui/Document.h"

#include <string>

class CDBDoc : public CDocument {
public:
    // The base answers TRUE.
    virtual BOOL IsDatabaseOpen() { return TRUE; }
    // The window title for the framework's title; the base returns it as it is.
    virtual std::string FormatTitle(const std::string& text) { return text; }

    BOOL SaveModified() override { return TRUE; }
    // The title becomes the title as shown (GetTitle).
    void SetTitle(const std::string& title) override;
};
