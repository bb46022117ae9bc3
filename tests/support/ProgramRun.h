// The program as `make run` starts it, on whatever host the test has set:
// a home folder of its own (ZIRBO_HOME with the installation's values), a
// new employer database "Tischlerei Berger.zirbo" named on the command line,
// the application with the document's template. The database opens from the
// message loop at start-up.
#pragma once

#include "tests/support/TempFolder.h"

#include <functional>
#include <memory>
#include <string>

class CMainDoc;
class CView;
class CWnd;

class CProgramRun {
public:
    CProgramRun();
    ~CProgramRun();
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    const CTempFolder& Home() const { return m_home; }
    // The view the document template makes over the document (a plain view
    // when not set).
    void SetViewMaker(std::function<std::unique_ptr<CView>(CMainDoc*)> makeView) { m_makeView = std::move(makeView); }
    const std::string& DatabasePath() const { return m_path; }

    // Starts the application (a failed start counts as a test failure and
    // returns -1), calls `started` before the loop runs, and `opened` from
    // the loop once the database is open, or after ten seconds with the
    // document as it then is; the loop goes on until the program ends, and
    // its exit code is returned. The application is gone on return.
    int Run(const std::function<void(CWnd& frame)>& started,
            const std::function<void(CMainDoc* doc, CWnd& frame)>& opened);

private:
    CTempFolder m_home;
    std::string m_savedHome;
    std::string m_path;
    std::function<std::unique_ptr<CView>(CMainDoc*)> m_makeView;
};
