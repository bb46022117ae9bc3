// A lookup list: the small interface through which the program walks an
// official list of codes, fills a combo box with it and maps a code to its
// text. Each list is a subclass over a constant table (or over the statutory
// data of the current payroll period). Keys are 32-bit; the empty-key marker
// 0x4A4D4120 never belongs to a row and stands for no choice. Texts are owned
// by the tables; null stands for no row.
//
// The base lives with the field values, so that the engine's lists over the
// statutory period data (calc/BerDatenListen.h) need nothing above them.
// Filling a combo box (FillComboBox) needs the window model and the dialog's
// record: the form layer defines it, as the database layer defines the field
// values' control exchange, and the lists over constant tables (countries,
// municipalities, tax offices, banks, ...) live there too (forms/).
#pragma once

#include "platform/base/WinTypes.h"

class CComboData {
public:
    static constexpr LONG EMPTY_KEY = 0x4A4D4120;

    CComboData() = default;
    virtual ~CComboData() = default;

    // Restarts at the first row.
    virtual const char* GetFirst(LONG& key);
    // The next row's text (its key into key), null after the last row.
    virtual const char* GetNext(LONG& key);
    virtual const char* GetDisplayText(int row);
    virtual const char* GetText(int row);
    virtual LONG GetKey(int row);
    virtual int GetCount();

    // Row index of a key, -1 when none (and for the empty-key marker).
    int FindKey(LONG key);
    const char* GetTextByKey(LONG key);

protected:
    int m_Cursor = 0;
};
