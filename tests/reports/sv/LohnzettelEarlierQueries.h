// The wage-slip queries that were written anew to read the payroll
// records of the year fewer times, in their earlier form: each must give
// the same rows as before, every column with the same value and the same
// empty or 0.
#pragma once

#include <string>

class CDBDatabase;

// The rows of every reworked query beside those of its earlier form, for the
// payroll month of Param0 (a date text "yyyy-mm-dd") and the wage slip Param1
// (0: all). Empty when all are the same, else the differences, query by
// query. The earlier forms are added to the file as saved queries of their
// own (the name with "Frueher" after it) on the first call.
std::string LohnzettelQueriesUnlikeEarlierForms(CDBDatabase& db, const std::string& period, long slip);
