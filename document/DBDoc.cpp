/*
 * Hands the framework the formatted title, or an empty one without a database.
 */
#include "document/DBDoc.h"

void CDBDoc::SetTitle(const std::string& title)
{
    CDocument::SetTitle(IsDatabaseOpen() ? FormatTitle(title) : std::string());
}
