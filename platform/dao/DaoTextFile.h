// Fixed-width text files in the OEM code page (CP850), one record per line
// ending in CR LF, as the text exchange of the program writes and reads them.
// The layer reads and writes the file itself: its path never becomes part of
// an SQL text.
#pragma once

#include "platform/dao/DaoDefs.h"

#include <string>
#include <vector>

class CDaoDatabase;

struct CDaoTextColumn {
    std::string name;
    unsigned width = 0;
};

// Creates `table` with one text column per entry and fills it with the lines
// of the file (blanks around a value dropped, an empty value NULL). Returns
// the rows read; 3024 when the file is missing.
long DaoImportFixedWidth(CDaoDatabase& db, const std::string& table, const std::string& path,
                         const std::vector<CDaoTextColumn>& columns);

// Writes the rows of a table, saved query or statement (Jet SQL) to the file,
// each column cut or padded to its width; the file is its owner's only
// (0600), also where it replaces another. Returns the rows written.
long DaoExportFixedWidth(CDaoDatabase& db, const std::string& path, const std::string& source,
                         const std::vector<CDaoTextColumn>& columns);
