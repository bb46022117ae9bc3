// The report of the reduced unemployment-insurance contributions (65328,
// its cancellation 65327): the processing code, the month, and the
// five slots of the reduction groups 902, 903, 904, 906 and 907. The rows of
// one account arrive by ascending group; a slot whose group is the row's
// takes the row's reduction and moves on to the next row, back again when
// that row belongs to the next account, so that one record takes an
// account's groups.
#include "reports/sv/SvFieldFamilies.h"

#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "values/TypeDate.h"

namespace {

// The slots of the record and the group each takes.
struct CAVSlot {
    const char* pszName;
    LONG nGruppe;
};
// clang-format off
const CAVSlot kAVSlots[] = {
    {"BeitragN25a", 902},
    {"BeitragN25b", 903},
    {"BeitragN25c", 904},
    {"BeitragN25d", 906},
    {"BeitragN25e", 907},
};
// clang-format on

// Moves to the account's next row; FALSE (the data back on the account's
// last row) when there is none. bFailed tells a failed move.
bool NextOfAccount(CDBData* pData, BOOL& bFailed)
{
    const LONG nListe = ReadKey(pData, "ListeNr");
    bFailed = !pData->MoveNext();
    if (bFailed)
        return false;
    if (pData->IsEOF()) {
        bFailed = !pData->MoveLast();
        return false;
    }
    if (ReadKey(pData, "ListeNr") != nListe) {
        bFailed = !pData->MovePrev();
        return false;
    }
    return true;
}

// The slot's amount; the data moves on to the next group of the account.
// A group below the slot's that no slot took (it has no slot of the
// record) is passed over.
BOOL AnswerSlot(REPORTFIELDREQUEST* pRequest, LONG nGruppe)
{
    CDBData* pData = pRequest->pData;
    BOOL bFailed = FALSE;
    while (!pData->IsEOF() && ReadKey(pData, "Gruppe") < nGruppe && NextOfAccount(pData, bFailed)) {
    }
    if (bFailed)
        return FALSE;
    if (pData->IsEOF() || ReadKey(pData, "Gruppe") != nGruppe)
        return AnswerMoney(pRequest, 0);
    const LONGLONG amount = ReadMoney(pData, "AVKuerzung");
    NextOfAccount(pData, bFailed);
    return bFailed ? FALSE : AnswerMoney(pRequest, amount);
}

using CAVField = CFieldFunction<const CFieldContext&>;

// clang-format off
const CAVField kAVFields[] = {
    {"Verarbeitung",    [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, "VA"); }},
    {"MonatAVKuerzung", [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return Answer(r, new CSDate(ctx.Period())); }},
};
// clang-format on

BOOL AnswerAVKuerzung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    if (const CAVField* pField = FindFieldName(kAVFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, ctx);
    if (const CAVSlot* pSlot = FindFieldName(kAVSlots, pRequest->pszFieldName))
        return AnswerSlot(pRequest, pSlot->nGruppe);
    return FALSE;
}

}  // namespace

void RegisterAVKuerzungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65327, 65328}, AnswerAVKuerzung, nullptr, "AnswerAVKuerzung"}};
    registry.AddFieldProviders(kFields);
}
