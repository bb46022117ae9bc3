// The garnishee declaration 65362: the fields its query leaves to the view.
// The account for the costs with its labels (IBAN and BIC or account number
// and bank code), the boxes of the other creditors' lines, the dependants
// owed maintenance (without the one the garnishment is for) and the cost
// sentences of question 7 with their VAT remark.
#include "reports/MainView.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeBool.h"

#include <cstring>
#include <string>

namespace {

constexpr WORD kDrittAngehoerige = 65360;

// The last day of the old cost rates.
constexpr CDateTime kAlteKostenBis(2016, 12, 31);

// The cost options (column "Kosten"): costs charged and transferred.
constexpr LONG kKosten35Verrechnen = 2;
constexpr LONG kKosten25Verrechnen = 3;

BOOL AnswerFlag(REPORTFIELDREQUEST* pRequest, bool flag)
{
    return Answer(pRequest, new CBool(flag ? TRUE : FALSE));
}

bool StartsWith(const char* pszName, const char* pszPrefix)
{
    return std::strncmp(pszName, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// The dependants of the row's employee owed maintenance today, without the
// one the garnishment is for: the names two on a line, each with the
// insurance number and birth date when it has both. FALSE when the query
// does not open.
BOOL ListDependants(CDBData* pRow, const CDateTime& today, std::string& text, LONG& count)
{
    CDBData dependants(kDrittAngehoerige, pRow->GetDatabase());
    CTypePtr<CKey>(&dependants, 0) = ReadKey(pRow, "DienstnehmerNr");
    CTypePtr<CSDate>(&dependants, 1) = today;
    if (!dependants.Open() || !dependants.MoveFirst())
        return FALSE;
    const LONG own = ReadKey(pRow, "AngehoerigerNr");
    text.clear();
    count = 0;
    while (!dependants.IsEOF()) {
        if (own == EMPTY_LONG || ReadKey(&dependants, "AngehoerigerNr") != own) {
            if (count > 0)
                text += count % 2 == 0 ? ", \r\n\r\n" : ", ";
            text += ReadText(&dependants, "Vorname") + " " + ReadText(&dependants, "Nachname");
            const std::string svNr = ReadText(&dependants, "SVNr");
            const std::string born = ReadText(&dependants, "Geburtsdatum");
            if (!svNr.empty() && !born.empty())
                text += " (SV-Nr.:" + svNr + " " + born + ")";
            ++count;
        }
        if (!dependants.MoveNext())
            return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL CMainView::GetDrittschuldnererklaerungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData || !pRequest->pszFieldName)
        return FALSE;
    const char* pszName = pRequest->pszFieldName;
    const bool sepa = ReadLong(pData, "SEPAAktiv") == 1;
    const LONG kosten = ReadLong(pData, "Kosten");

    // The account for the costs; printed, IBAN and BIC stand as entered.
    if (Is(pRequest, "KontoNrFeld"))
        return AnswerText(pRequest, ReadText(pData, sepa ? "SEPAIBAN" : "KontoNr"));
    if (Is(pRequest, "BLZFeld"))
        return AnswerText(pRequest, ReadText(pData, sepa ? "SEPABIC" : "BLZ"));
    if (Is(pRequest, "BLZText"))
        return AnswerText(pRequest, sepa ? "BIC" : "BLZ");
    if (Is(pRequest, "KontoNrText"))
        return AnswerText(pRequest, sepa ? "IBAN" : "Kontonummer");

    // The boxes of an other creditor's line: none ticked without one.
    const bool andere = !IsColumnEmpty(pData, "AnderePfaendungNr");
    if (Is(pRequest, "AndereUHF1"))
        return AnswerFlag(pRequest, andere && ReadFlag(pData, "AndereUHF"));
    if (Is(pRequest, "AndereUHF2"))
        return AnswerFlag(pRequest, andere && !ReadFlag(pData, "AndereUHF"));
    if (Is(pRequest, "ForderungGericht1"))
        return AnswerFlag(pRequest, andere && ReadFlag(pData, "AndereForderungGericht"));
    if (Is(pRequest, "ForderungGericht2"))
        return AnswerFlag(pRequest, andere && !ReadFlag(pData, "AndereForderungGericht"));

    // The dependants owed maintenance, read afresh for each of the two fields.
    if (Is(pRequest, "TextAngehoerige") || Is(pRequest, "UHPflichten")) {
        CDateTime today = ReportClock().Now();
        today.ClearTime();
        std::string text;
        LONG count = 0;
        if (!ListDependants(pData, today, text, count))
            return FALSE;
        if (Is(pRequest, "UHPflichten"))
            return AnswerFlag(pRequest, count > 0);
        return AnswerText(pRequest, text);
    }

    // The cost sentences: the amounts and the VAT remark by the date of the
    // garnishment; only the line of the chosen option carries the remark.
    if (StartsWith(pszName, "UStText") || StartsWith(pszName, "KostenText")) {
        const bool alt = ReadDate(pData, "Datum") <= kAlteKostenBis;
        const LONGLONG hoch = MulDivRound64(alt ? 2500 : 3500, 1, 100);
        const LONGLONG nieder = MulDivRound64(alt ? 1500 : 2500, 1, 100);
        const char* pszUSt = !alt ? "ohne USt." : ReadFlag(pData, "KostenInklUSt") ? "inkl. USt." : "exkl. USt.";
        if (StartsWith(pszName, "UStText"))
            return AnswerText(pRequest, FormatSafe("UStText%ld", static_cast<long>(kosten + 1)) == pszName ? pszUSt : "");
        const auto Sentence = [](const char* pszVerb, LONGLONG amount) {
            return FormatSafe("%s Kosten von %ld Euro", pszVerb, static_cast<long>(amount));
        };
        if (Is(pRequest, "KostenText1"))
            return AnswerText(pRequest, Sentence("werde ich", hoch));
        if (Is(pRequest, "KostenText2"))
            return AnswerText(pRequest, Sentence("werde ich", nieder));
        if (Is(pRequest, "KostenText3"))
            return AnswerText(pRequest, Sentence("begehre ich", hoch));
        if (Is(pRequest, "KostenText4"))
            return AnswerText(pRequest, Sentence("begehre ich", nieder));
        return AnswerNothing(pRequest);
    }
    if (Is(pRequest, "KostenersatzBezieher")) {
        const bool transfer = kosten == kKosten35Verrechnen || kosten == kKosten25Verrechnen;
        return AnswerText(pRequest, transfer ? ReadText(pData, "KostenersatzBezieher") + ", " : "");
    }
    return FALSE;
}
