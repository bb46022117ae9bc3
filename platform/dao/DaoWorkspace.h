// A workspace: the transaction scope of the databases opened in it. The
// default workspace serves every database that was given none. Transactions
// nest; each level is a savepoint of every database open in the workspace,
// so an inner commit only hands its changes to the enclosing level and the
// outermost commit writes them to the file.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CDaoDatabase;

class CDaoWorkspace {
public:
    CDaoWorkspace() = default;
    CDaoWorkspace(const CDaoWorkspace&) = delete;
    CDaoWorkspace& operator=(const CDaoWorkspace&) = delete;
    virtual ~CDaoWorkspace();

    // A private workspace for a user; the user and password are those of the
    // engine's built-in account and are not checked here.
    void Create(const std::string& name, const std::string& user, const std::string& password);
    void Append();
    void Close();
    BOOL IsOpen() const { return m_bOpen; }
    const std::string& GetName() const { return m_strName; }

    static CDaoWorkspace& GetDefault();

    void BeginTrans();
    void CommitTrans();  // 3034 when no transaction is open
    void Rollback();     // 3034 when no transaction is open
    int GetTransactionDepth() const { return m_nDepth; }

    // Databases register here while they are open.
    void Attach(CDaoDatabase* db);
    void Detach(CDaoDatabase* db);

private:
    std::string m_strName;
    BOOL m_bOpen = FALSE;
    int m_nDepth = 0;
    std::vector<CDaoDatabase*> m_databases;
};
