#include "payroll/AufrollungAuftrag.h"

std::vector<TAufrollungAuftrag>& AufrollungAuftraege()
{
    static std::vector<TAufrollungAuftrag> auftraege;
    return auftraege;
}
