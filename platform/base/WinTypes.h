// Basic integer types and the user-error exception that the whole program
// shares. Sizes are those of the original 32-bit platform; BOOL is a plain
// int where any non-zero value counts as true.
#pragma once

#include <cstdint>
#include <stdexcept>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LPARAM = std::intptr_t;
using WPARAM = std::uintptr_t;
using LRESULT = std::intptr_t;

// glib and friends define the same two macros with the same meaning.
#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

// Raised where user input cannot be taken (a field text that does not parse,
// a cancelled step). It carries no text: the catcher decides what to show.
// Like every error of the program it is a std::runtime_error, so one catch
// sees them all.
class CUserException : public std::runtime_error {
public:
    CUserException() : std::runtime_error("CUserException") {}
};
