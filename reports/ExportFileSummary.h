// What an export file about to be replaced holds, in one line of the
// overwrite question: several exports share one target name (every bank
// transfer file is "Bank.xml"), and the clerk must know whose file goes.
#pragma once

#include <string>

// "Sie wurde am 17.12.2026 um 14:03 geschrieben." and, for a SEPA transfer
// file, its number of transfers, their sum and the first payee. Empty when
// the file cannot be read.
std::string DescribeExportFile(const std::string& path);
