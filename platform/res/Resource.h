// The resources linked into a program at build time, in place of the
// resources of a Windows module: blocks of bytes found by a type name and a
// number. A program that carries resources links one table of them, made at
// build time (the launcher's: launcher/gen/CompexePack.cpp); a program
// without one finds none.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>

struct LinkedResource {
    const char* type;
    unsigned id;
    const unsigned char* begin;
    const unsigned char* end;
};

// The program's table is the pair of C symbols zirbo_linked_resources (an
// array of LinkedResource) and zirbo_linked_resource_count, defined by the
// generated source that the program links.

// The bytes of the resource of that type (compared case-sensitively) and
// number; FALSE when the program carries none.
BOOL FindLinkedResource(const char* type, unsigned id, const unsigned char*& data, std::size_t& size);
