// The program started on the headless model with its real document (and a
// document of the test's own making where a test needs one), in a home of its
// own; employer databases are copies of the new-employer fixture in the data
// folder. The users table of such a copy may get a second user with a
// password, so that the login dialog shows.
#pragma once

#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class MainDocFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with the document makeDocument gives (a CMainDoc when
    // empty); SetUp starts it with the plain one unless a test wants another.
    void StartProgram(std::function<std::unique_ptr<CMainDoc>()> makeDocument = {});
    void StopProgram();

    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }
    CQDLohnApp& App() { return m_app->App(); }
    CAppDriver& Driver() { return *m_app; }

    // A new employer database in the data folder (or at an absolute path).
    std::string NewFile(const std::string& name);
    // Runs statements on a closed file through a connection of its own.
    void Sql(const std::string& path, const std::vector<std::string>& statements);
    // Adds the user "Anna" with the password "anna" and rights 0; returns her
    // number.
    long AddAnna(const std::string& path);
    // The next login dialog: the user chosen and the password typed, then OK;
    // a null user cancels the dialog.
    void ScriptLogin(const char* user, const char* password);
    // How often the login dialog has shown so far.
    int LoginDialogs() const;

    // Every message shown, one per line.
    std::string Messages() const;
    bool Shown(const std::string& text) const;
    // The text of status-bar pane n of the main window.
    std::string Pane(int n) const;
    std::string Caption() const;

    mutable CHeadlessDriver ui;

private:
    std::unique_ptr<CAppDriver> m_app;
    CMainDocTemplate* m_pTemplate = nullptr;
};
