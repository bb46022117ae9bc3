/*
 * Finds a linked resource by walking the program's table from the start, so the first entry with
 * that number and type wins.
 */
#include "platform/res/Resource.h"

#include <cstring>

// A program that links no table of its own has none.
extern "C" {
__attribute__((weak)) extern const LinkedResource zirbo_linked_resources[];
__attribute__((weak)) extern const std::size_t zirbo_linked_resource_count;
}

BOOL FindLinkedResource(const char* type, unsigned id, const unsigned char*& data, std::size_t& size)
{
    data = nullptr;
    size = 0;
    // An undefined weak symbol has a null address, so the address is tested before the count is
    // read.
    if (&zirbo_linked_resource_count == nullptr || !type)
        return FALSE;
    for (std::size_t i = 0; i < zirbo_linked_resource_count; ++i) {
        const LinkedResource& r = zirbo_linked_resources[i];
        if (r.id == id && std::strcmp(r.type, type) == 0) {
            data = r.begin;
            size = static_cast<std::size_t>(r.end - r.begin);
            return TRUE;
        }
    }
    return FALSE;
}
