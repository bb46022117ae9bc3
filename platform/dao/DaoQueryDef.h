// A saved query of the file. Its SQL is Jet SQL; query parameters are the
// undeclared names Param0, Param1, ...; a query may use other saved queries
// by name, which are expanded into one statement when it runs.
#pragma once

#include "platform/dao/DaoDefs.h"

#include <string>
#include <vector>

class CDaoDatabase;

class CDaoQueryDef {
public:
    explicit CDaoQueryDef(CDaoDatabase* pDatabase);
    virtual ~CDaoQueryDef() = default;

    void Create(const std::string& name, const std::string& sql);
    void Append();
    void Open(const std::string& name);  // 3265 when missing
    void Close();
    BOOL IsOpen() const { return m_bOpen; }
    const std::string& GetName() const { return m_strName; }

    void SetParamValue(int index, const CDaoValue& value);
    // Runs an action query with its parameters.
    void Execute(int nOptions = dbFailOnError);
    long GetRecordsAffected() const { return m_nRecordsAffected; }

    CDaoDatabase* m_pDatabase;

private:
    std::string m_strName;
    std::string m_strSQL;
    BOOL m_bOpen = FALSE;
    std::vector<CDaoValue> m_params;
    long m_nRecordsAffected = 0;
};
