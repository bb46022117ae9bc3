// The resources the program carries: its icon (resource 128), the picture
// that `make install` also puts into the desktop's icon theme. The file is
// linked in as it lies in the source tree (ZIRBO_PROGRAM_ICON).
#include "platform/res/Resource.h"

asm(".section .rodata\n"
    ".balign 16\n"
    "zirbo_program_icon_begin:\n"
    ".incbin \"" ZIRBO_PROGRAM_ICON "\"\n"
    "zirbo_program_icon_end:\n"
    ".previous\n");
extern "C" const unsigned char zirbo_program_icon_begin[];
extern "C" const unsigned char zirbo_program_icon_end[];

extern "C" const LinkedResource zirbo_linked_resources[] = {
    {"ICON", 128, zirbo_program_icon_begin, zirbo_program_icon_end},
};
extern "C" const std::size_t zirbo_linked_resource_count = 1;
