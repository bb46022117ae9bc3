// A table definition: fields, indexes and attributes of one stored table.
// A new definition collects its fields and is written by Append; indexes are
// added to an existing table. AutoIncrement on the first field makes it the
// table's row number (AutoNumber).
#pragma once

#include "platform/dao/DaoDefs.h"

#include <string>
#include <vector>

class CDaoDatabase;

class CDaoTableDef {
public:
    explicit CDaoTableDef(CDaoDatabase* pDatabase);
    virtual ~CDaoTableDef() = default;

    void Create(const std::string& name, long lAttributes = 0, const std::string& srcTable = "",
                const std::string& connect = "");
    void Open(const std::string& name);  // 3265 when missing
    void Append();                       // 3010 when the table exists
    void Close();
    BOOL IsOpen() const { return m_bOpen; }
    const std::string& GetName() const { return m_strName; }
    long GetAttributes() const { return m_lAttributes; }

    void CreateField(const CDaoFieldInfo& info);
    short GetFieldCount();
    void GetFieldInfo(int index, CDaoFieldInfo& info);

    void CreateIndex(const CDaoIndexInfo& info);  // 3284 when the name exists
    void DeleteIndex(const std::string& name);    // 3265 when missing
    short GetIndexCount();
    void GetIndexInfo(int index, CDaoIndexInfo& info);

    CDaoDatabase* m_pDatabase;

private:
    void LoadFields();

    std::string m_strName;
    long m_lAttributes = 0;
    BOOL m_bOpen = FALSE;
    BOOL m_bNew = FALSE;
    std::vector<CDaoFieldInfo> m_fields;
};
