// The quick-print table: every printout the quick print offers, with its
// number, its title and the command of the main menu that prints it.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>

struct CSchnellDruckZeile {
    LONG nNr;
    const char* pszTitel;
    UINT nCommand;
};

inline constexpr std::size_t kSchnellDruckZeilen = 115;
extern const CSchnellDruckZeile g_SchnellDruck[kSchnellDruckZeilen];
