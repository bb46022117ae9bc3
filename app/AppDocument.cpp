/*
 * Holds three non-owning pointers, set by the Register functions and handed out by the getters, so
 * an object must be unregistered before it is destroyed.
 */
#include "app/AppDocument.h"

#include "db/DBDatabase.h"

namespace {

CMainDoc* g_pMainDoc = nullptr;
CAppDocument* g_pAppDocument = nullptr;
CMainView* g_pMainView = nullptr;

}  // namespace

void RegisterMainDoc(CMainDoc* doc, CAppDocument* link)
{
    g_pMainDoc = doc;
    g_pAppDocument = link;
}

void RegisterMainView(CMainView* view)
{
    g_pMainView = view;
}

CMainDoc* GetMainDoc()
{
    return g_pMainDoc;
}

CAppDocument* GetAppDocument()
{
    return g_pAppDocument;
}

CMainView* GetMainView()
{
    return g_pMainView;
}

CDBDatabase* GetMainDatabase()
{
    // A database object that exists but is not open gives null too.
    CDBDatabase* database = g_pAppDocument ? g_pAppDocument->GetDatabase() : nullptr;
    return database && database->IsOpen() ? database : nullptr;
}
