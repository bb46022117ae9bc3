// CLohnartBetragDB: what the standard amount of a wage-type line needs of
// the database: the wage type, payroll record and employment on which the
// first live records stand, and the rows of the saved query "VSZAliquot"
// (the lines of the employment's earlier records of the calendar year).
#pragma once

#include "calc/LohnartBetragLookup.h"

class CDBDatabase;

class CLohnartBetragDB : public CLohnartBetragLookup {
public:
    explicit CLohnartBetragDB(CDBDatabase* db);

    BOOL GetLohnartStandard(TLohnartStandard& out) override;
    BOOL GetAbrechnung(TSZAliquotAbrechnung& out) override;
    BOOL GetSZAliquotZeilen(BOOL ohneVorgeschichte, std::vector<TSZAliquotZeile>& zeilen) override;

private:
    CDBDatabase* m_pDatabase;
};
