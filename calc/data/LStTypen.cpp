#include "calc/data/BerDatenTabellen.h"

// Wage-tax kinds, the same in every period. Columns: key; long text; short text.
const TLStTyp g_LStTypen[] = {
    {0, "unbeschränkt steuerpflichtig",                  "unbeschränkt"},
    {1, "beschränkt steuerpfl. (§ 70 Abs. 2 Z 1 EStG)",  "beschränkt Z 1"},
    {2, "beschränkt steuerpfl. (§ 70 Abs. 2 Z 2 EStG)",  "beschränkt Z 2"},
    {3, "Pensionist",                                    "Pensionist"},
    {4, "vorübergehend beschäftigt (§ 69 Abs. 1 EStG)",  "vorüb. besch."},
};
const std::size_t g_LStTypenCount = std::size(g_LStTypen);
