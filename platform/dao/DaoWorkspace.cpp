/*
 * Keeps nested transactions in step across the registered databases. m_nDepth counts the open
 * levels, and each begin, commit or rollback goes with its level number to the engine of each open
 * database. The database pointers are not owned.
 */
#include "platform/dao/DaoWorkspace.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoEngine.h"

#include <algorithm>

namespace {

CDaoException NoTransaction()
{
    return CDaoException(3034, "You tried to commit or rollback a transaction without first beginning a transaction.");
}

}  // namespace

CDaoWorkspace::~CDaoWorkspace() = default;

void CDaoWorkspace::Create(const std::string& name, const std::string&, const std::string&)
{
    m_strName = name;
    m_bOpen = TRUE;
}

void CDaoWorkspace::Append() {}

void CDaoWorkspace::Close()
{
    m_bOpen = FALSE;
}

CDaoWorkspace& CDaoWorkspace::GetDefault()
{
    // One shared instance, marked open again on each call, even after a Close.
    static CDaoWorkspace ws;
    ws.m_bOpen = TRUE;
    return ws;
}

void CDaoWorkspace::BeginTrans()
{
    const int level = m_nDepth + 1;
    for (CDaoDatabase* db : m_databases) {
        if (db->IsOpen())
            db->Engine().BeginLevel(level);
    }
    m_nDepth = level;
}

void CDaoWorkspace::CommitTrans()
{
    if (m_nDepth == 0)
        throw NoTransaction();
    for (CDaoDatabase* db : m_databases) {
        if (db->IsOpen())
            db->Engine().CommitLevel(m_nDepth);
    }
    // Lowered last: if an engine throws, the level still counts as open and can be rolled back.
    --m_nDepth;
}

void CDaoWorkspace::Rollback()
{
    if (m_nDepth == 0)
        throw NoTransaction();
    const int level = m_nDepth;
    // Lowered first, so the level is gone even if an engine throws.
    --m_nDepth;
    for (CDaoDatabase* db : m_databases) {
        if (db->IsOpen())
            db->Engine().RollbackLevel(level);
    }
}

// At depth 2 a newly attached database begins levels 1 and 2, so later commits find both.
void CDaoWorkspace::Attach(CDaoDatabase* db)
{
    if (std::find(m_databases.begin(), m_databases.end(), db) == m_databases.end())
        m_databases.push_back(db);
    // A database opened inside a transaction joins it at the current level.
    for (int level = 1; level <= m_nDepth; ++level)
        db->Engine().BeginLevel(level);
}

void CDaoWorkspace::Detach(CDaoDatabase* db)
{
    m_databases.erase(std::remove(m_databases.begin(), m_databases.end(), db), m_databases.end());
}
