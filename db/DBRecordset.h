// CDBRecordset: the recordset a CDBData record object opens for its table
// or query. Its source is the owner's (CDBData::GetSource), its binding the owner's
// field exchange; the recordset type follows the descriptor's kind. Edit
// re-reads the current row first, so an edit never starts from stale values.
// The recordset catches nothing: its callers report CDaoException.
#pragma once

#include "platform/dao/DaoRecordset.h"

class CDBData;
class CDBDatabase;

class CDBRecordset : public CDaoRecordset {
public:
    CDBRecordset(CDBDatabase* pDatabase, CDBData* pOwner, int nFieldCount, int nParamCount);

    void Edit() override;
    std::string GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;

    // Opens with the type chosen from the owner's descriptor kind.
    void OpenDefault();
    BOOL IsAddingNew() const { return GetEditMode() == dbEditAdd; }
    BOOL IsEditing() const { return GetEditMode() == dbEditInProgress; }
    void MoveToLastModified();

    CDBData* m_pOwner;
};
