// The fields of the work and earnings confirmations to the health
// insurer, for sickness benefit (65396, its cancellation 65395) and for
// maternity benefit (65241, its cancellation 65240), as data record and as
// printed form. The running report's or export's id decides the
// cancellation's title and the processing code; every other answer comes
// from the employment period's confirmation data of the row. Names the
// table does not hold are the query's columns; of them only the legal
// basis' text is answered here.
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "reports/sv/SvFieldFamilies.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <initializer_list>

namespace {

// One field request of a confirmation, with the id of the running report
// or export.
struct CAEBFeld {
    // Only borrowed, like the two pointers below: the object is a temporary of
    // AnswerArbeitsEntgeltbestaetigung, so an answer function must not keep it beyond its call.
    const CFieldContext& ctx;
    REPORTFIELDREQUEST* pRequest;
    // The request's own data pointer, tested for null before the object is built; the helpers
    // below use it without a further test.
    CDBData* pData;
    // Read by IsStorno and by the "Verarbeitung" row, the two places where the four confirmations
    // part.
    WORD nRunId;

    bool Set(const char* pszColumn) const { return ReadFlag(pData, pszColumn); }
    LONG Long(const char* pszColumn) const { return ReadLong(pData, pszColumn); }
    BOOL Text(const std::string& text) const { return AnswerText(pRequest, text); }
    BOOL Flag(bool bSet) const { return Answer(pRequest, new CBool(bSet ? TRUE : FALSE)); }
    BOOL Number(LONG nValue) const { return Answer(pRequest, new CLong(nValue)); }
    // Names the two cancellation ids; every other id, 65396 and 65241 among them, counts as the
    // normal confirmation. A new cancellation id has to be added here as well as in the
    // "Verarbeitung" row and the registration.
    bool IsStorno() const { return nRunId == 65395 || nRunId == 65240; }
    // A date of the row as "TTMMJJJJ" (bPoints: "TT.MM.JJJJ") when the
    // condition holds, else the text of the other case.
    BOOL DateIf(bool bCondition, const char* pszColumn, BOOL bPoints, const char* pszOtherwise) const
    {
        // The column is left unread when the condition fails. The export rows then pass
        // "00000000", which keeps the eight places of "TTMMJJJJ", while the printed rows pass an
        // empty text.
        return bCondition ? SetDatumTextValue(pRequest, pszColumn, bPoints) : Text(pszOtherwise);
    }
    // " " without the entitlement, else "V" for the full extent (1) and "A"
    // for the aliquot one.
    BOOL Umfang(const char* pszEntitled, const char* pszExtent) const
    {
        // The entitlement is asked first, so an extent left over in the row has no effect without
        // it. With it, only 1 gives "V"; 0 and any other value give "A".
        return Text(!Set(pszEntitled) ? " " : Long(pszExtent) == 1 ? "V" : "A");
    }
    // The code of a byte column by its value; another value sets nothing.
    BOOL Code(const char* pszColumn, std::initializer_list<const char*> codes) const
    {
        // The value is the position in the list, so the order of the codes matters: with {"N",
        // "G", "P"} a 1 gives "G" and a 2 gives "P", while 3 lies past the end and sets nothing.
        const LONG nValue = Long(pszColumn);
        if (nValue >= 0 && static_cast<size_t>(nValue) < codes.size())
            return Text(codes.begin()[nValue]);
        return AnswerNothing(pRequest);
    }
};

using CAEBAntwort = BOOL (*)(const CAEBFeld&);

// A row of the field table. The lambdas there capture nothing, which lets them convert to the
// plain function pointer; whatever they need has to come through CAEBFeld.
struct CAEBFeldZeile {
    const char* pszName;
    CAEBAntwort pfnAnswer;
};

// Employment area: free employee, apprentice, contract staff of a public
// employer, salaried employee, worker.
LONG Beschaeftigung(const CAEBFeld& f)
{
    // The order of the tests decides where several apply: the free employee goes before the
    // apprentice, the apprentice before the contract staff, and the flag "Angestellter" counts
    // last.
    const LONG nKind = f.Long("Dienstverh");
    // Tested as a bit, so further bits do not matter: 64 and 74 (64 + 10) both give 5, even with
    // "Lehrling" set.
    if (nKind & 64)
        return 5;
    if (f.Set("Lehrling"))
        return 4;
    // Compared as a whole value, unlike the bit above; the rows "VertragsbediensteterRep" and
    // "FreierDNRep" use the same two tests and must change along with these.
    if (nKind == 10)
        return 3;
    return f.Set("Angestellter") ? 2 : 1;
}

// The working days, Monday to Sunday: "F" free, "A" working.
std::string TageFrei(const CAEBFeld& f)
{
    static const char* const kTage[] = {"ArbeitsfreiMo", "ArbeitsfreiDi", "ArbeitsfreiMi", "ArbeitsfreiDo",
                                        "ArbeitsfreiFr", "ArbeitsfreiSa", "ArbeitsfreiSo"};
    // Always seven characters, one per entry of kTage in its order, so the position tells the day:
    // free on Saturday and Sunday only gives "AAAAAFF".
    std::string text;
    for (const char* pszTag : kTage)
        text += f.Set(pszTag) ? 'F' : 'A';
    return text;
}

// The extent of the special payments during maternity leave, in hundredths
// ("0200" for 2,00); "0000" without the entitlement.
BOOL AusmassExp(const CAEBFeld& f, const char* pszColumn)
{
    if (!f.Set("WochGSZAnspruch"))
        return f.Text("0000");
    // Pads with zeros to at least four digits, so 50 gives "0050"; a value above 9999 would become
    // longer than that.
    return f.Text(FormatSafe("%04ld", static_cast<long>(f.Long(pszColumn))));
}

// The printed counterpart of AusmassExp: the column's text goes out as read, without the
// four-digit form, and stays empty without the entitlement.
BOOL AusmassRep(const CAEBFeld& f, const char* pszColumn)
{
    return f.Text(f.Set("WochGSZAnspruch") ? ReadText(f.pData, pszColumn) : "");
}

// The half (0) or more than half (1) pay kept during maternity leave.
bool HatAnspruchsArt(const CAEBFeld& f, LONG nArt)
{
    // "WochGFortbezug" has to be asked too, because 0 is itself a valid kind: without continued
    // pay neither kind applies, so both crosses and both end dates take their other case.
    return f.Long("WochGFortbezug") != 0 && f.Long("WochGAnspruchsArt") == nArt;
}

// The printed form has one date field for two columns, chosen by the way of ending; the export has
// a separate field for each, "WochGGeloestMitAbExp" and "WochGPragmatisiertAbExp", with the same
// codes 1 and 2.
BOOL GeloestMitAbRep(const CAEBFeld& f)
{
    switch (f.Long("WochGGeloestMit")) {
    case 0:
        return f.Text("");
    case 1:
        return SetDatumTextValue(f.pRequest, "WochGGeloestMitAb", TRUE);
    case 2:
        return SetDatumTextValue(f.pRequest, "WochGPragmatisiertAb", TRUE);
    default:
        // A code outside 0 to 2 is reported as not answered, whereas code 0 is a proper answer
        // with an empty text.
        return FALSE;
    }
}

// Sends the amount only when the flag says that bonuses or commissions are included; otherwise the
// answer is 0, whatever the amount column holds.
BOOL PraemProvNettoExp(const CAEBFeld& f)
{
    return AnswerMoney(f.pRequest, f.Set("WochGPraemProvEnth") ? ReadMoney(f.pData, "WochGPraemProvNetto") : 0);
}

// "%02u" of a code column; nothing for an empty one.
BOOL CodeZweistellig(const CAEBFeld& f, const char* pszColumn)
{
    // Keeps an empty column apart from a stored 0, which goes out as "00"; 7 goes out as "07".
    if (IsColumnEmpty(f.pData, pszColumn))
        return AnswerNothing(f.pRequest);
    return f.Text(FormatSafe("%02u", static_cast<unsigned>(f.Long(pszColumn))));
}

// The weeks of full pay the clerk ticked: "Kein" (0) sends nothing, then 4
// to 12 weeks.
BOOL AnspruchWochenExp(const CAEBFeld& f)
{
    // The column holds the position in the list, not the number of weeks: 3 gives "08" and 5 gives
    // "12". A 0 answers with an empty text, while 6 and above set nothing through Code.
    return f.Code("AnspruchWochen", {"", "04", "06", "08", "10", "12"});
}

// Chooses by the same test as the row "BLZOderBIC", so that the IBAN goes with the BIC and the
// account number with the bank code; change both together.
BOOL KontoNrOderIBAN(const CAEBFeld& f)
{
    // Only the IBAN passes through RemoveBlanksIfExport, which takes the context to tell an export
    // from a print; the account number below goes out as read.
    if (f.Long("UeberweisungsTyp") == 1)
        return f.Text(RemoveBlanksIfExport(f.ctx, ReadText(f.pData, "SEPAIBAN")));
    return f.Text(ReadText(f.pData, "KontoNr"));
}

// clang-format off
const CAEBFeldZeile kAEBFelder[] = {
    {"KontoNrOderIBAN",                  KontoNrOderIBAN},
    {"StornoText",                       [](const CAEBFeld& f) { return f.Text(f.IsStorno() ? "Storno-Arbeits- und" : "Arbeits- und"); }},
    {"SVNrExp",                          [](const CAEBFeld& f) { return f.Text(GetSVNrSerial(f.pRequest, "SVNr")); }},
    {"SVNrRep4",                         [](const CAEBFeld& f) { return f.Text(FormatSVNrOhnePlatzhalter(f.pData, "SVNr")); }},
    {"SVNrGeburtsdatumRep8_10",          [](const CAEBFeld& f) { return f.Text(FormatDatumPunkt(f.pData, "SVNr", "Geburtsdatum")); }},
    {"GeburtsdatumExp14",                [](const CAEBFeld& f) { return f.Text(FormatSVNrGeburtsdatum14(f.pData, "SVNr", "Geburtsdatum")); }},
    {"Kuendigungsentsch",                [](const CAEBFeld& f) { return f.Flag(!IsColumnEmpty(f.pData, "KuendigungsentschVon")); }},
    {"Ersatzleistung",                   [](const CAEBFeld& f) { return f.Flag(!IsColumnEmpty(f.pData, "ErsatzleistungVon")); }},
    {"FreiwilligeFortzahlung",           [](const CAEBFeld& f) { return f.Flag(!IsColumnEmpty(f.pData, "FreiwilligeFortzahlungVon")); }},
    {"Vordienstzeiten",                  [](const CAEBFeld& f) { return f.Flag(!IsColumnEmpty(f.pData, "VordienstzeitenVon")); }},
    {"GrundText",                        [](const CAEBFeld& f) { return f.Text(f.Long("AustrittGrund") != 0 ? "" : ReadText(f.pData, "GrundText")); }},
    {"GesetzTextExp",                    [](const CAEBFeld& f) { return f.Text(ReadText(f.pData, "GesetzText")); }},
    {"Verarbeitung",                     [](const CAEBFeld& f) { return f.nRunId == 65395 || f.nRunId == 65396 ? f.Text("AK") : f.nRunId == 65240 || f.nRunId == 65241 ? f.Text("AW") : FALSE; }},
    {"Beschaeftigung",                   [](const CAEBFeld& f) { return f.Number(Beschaeftigung(f)); }},
    {"TageFrei",                         [](const CAEBFeld& f) { return f.Text(TageFrei(f)); }},
    {"KrankUnglueckExp",                 [](const CAEBFeld& f) { return f.Number(f.Long("UnfallKrankheit") == 0 ? 1 : 2); }},
    {"GeloestExp",                       [](const CAEBFeld& f) { return f.Text(f.Set("Geloest") ? "G" : "N"); }},
    {"WochGGeloestExp",                  [](const CAEBFeld& f) { return f.Code("WochGGeloestMit", {"N", "G", "P"}); }},
    {"WochGFortbezugEntgeltAnspruch",    [](const CAEBFeld& f) { return f.Code("WochGFortbezug", {"K", "G", "V"}); }},
    {"WochGHalbesEntgeltBisExp",         [](const CAEBFeld& f) { return f.DateIf(HatAnspruchsArt(f, 0), "WochGHalbesEntgeltBis", FALSE, "00000000"); }},
    {"WochGHalbesEntgeltBisRep",         [](const CAEBFeld& f) { return f.DateIf(HatAnspruchsArt(f, 0), "WochGHalbesEntgeltBis", TRUE, ""); }},
    {"WochGMehrAlsHalbesEntgeltBisExp",  [](const CAEBFeld& f) { return f.DateIf(HatAnspruchsArt(f, 1), "WochGMehrAlsHalbesEntgeltBis", FALSE, "00000000"); }},
    {"WochGMehrAlsHalbesEntgeltBisRep",  [](const CAEBFeld& f) { return f.DateIf(HatAnspruchsArt(f, 1), "WochGMehrAlsHalbesEntgeltBis", TRUE, ""); }},
    {"WochGAnspruchsArtRep1",            [](const CAEBFeld& f) { return f.Text(SVCross(HatAnspruchsArt(f, 0))); }},
    {"WochGAnspruchsArtRep2",            [](const CAEBFeld& f) { return f.Text(SVCross(HatAnspruchsArt(f, 1))); }},
    {"WochGGeloestMitAbRep",             GeloestMitAbRep},
    {"WochGGeloestMitAbExp",             [](const CAEBFeld& f) { return f.DateIf(f.Long("WochGGeloestMit") == 1, "WochGGeloestMitAb", FALSE, "00000000"); }},
    {"WochGPragmatisiertAbExp",          [](const CAEBFeld& f) { return f.DateIf(f.Long("WochGGeloestMit") == 2, "WochGPragmatisiertAb", FALSE, "00000000"); }},
    {"WochGAusmassSZMonatsBExp",         [](const CAEBFeld& f) { return AusmassExp(f, "WochGAusmassSZMonatsB"); }},
    {"WochGAusmassSZWochenBExp",         [](const CAEBFeld& f) { return AusmassExp(f, "WochGAusmassSZWochenB"); }},
    {"WochGAusmassSZMonatsBRep",         [](const CAEBFeld& f) { return AusmassRep(f, "WochGAusmassSZMonatsB"); }},
    {"WochGAusmassSZWochenBRep",         [](const CAEBFeld& f) { return AusmassRep(f, "WochGAusmassSZWochenB"); }},
    {"WochGPraemProvNettoExp",           PraemProvNettoExp},
    {"KrankGAnsprBetragspfSBExp",        [](const CAEBFeld& f) { return f.Text(f.Set("SachbezuegeEnthalten") ? "J" : "N"); }},
    {"KrankGZeitlohn",                   [](const CAEBFeld& f) { return f.Text(f.Set("KrankGZeitlohn") ? "Z" : ""); }},
    {"KrankGSZWeiterUmfang",             [](const CAEBFeld& f) { return f.Umfang("SZAnspruch", "KrankGSZWeiterUmfang"); }},
    {"KrankGSachbezuegeWeiterUmfangExp", [](const CAEBFeld& f) { return f.Umfang("SachbezuegeEnthalten", "KrankGSachbezuegeWeiterUmfang"); }},
    {"SachbezuegeEnthaltenExp",          [](const CAEBFeld& f) { return f.Text(f.Set("SachbezuegeEnthalten") ? "J" : " "); }},
    {"WochGSZWeiterUmfang",              [](const CAEBFeld& f) { return f.Umfang("WochGSZAnspruch", "WochGSZWeiterUmfang"); }},
    {"WochGSachbezuegeWeiterUmfang",     [](const CAEBFeld& f) { return f.Umfang("WochGSachbezuegeWeiter", "WochGSachbezuegeWeiterUmfang"); }},
    {"AnspruchWochenExp",                AnspruchWochenExp},
    {"BerechnetJahrExp",                 [](const CAEBFeld& f) { return f.Text(FormatSafe("%1u", static_cast<unsigned>(f.Long("BerechnetJahr") + 1))); }},
    {"BerechnetTagExp",                  [](const CAEBFeld& f) { return f.Text(FormatSafe("%1u", static_cast<unsigned>(f.Long("BerechnetTag") + 1))); }},
    {"ProvisionJaNeinExp",               [](const CAEBFeld& f) { return f.Text(f.Long("Provision") != 0 ? "J" : "N"); }},
    {"VertragsbediensteterRep",          [](const CAEBFeld& f) { return f.Flag(f.Long("Dienstverh") == 10); }},
    {"FreierDNRep",                      [](const CAEBFeld& f) { return f.Flag((f.Long("Dienstverh") & 64) != 0); }},
    {"AustrittGrundAEExp",               [](const CAEBFeld& f) { return CodeZweistellig(f, "AustrittGrundAE"); }},
    {"WochGGrundAEBestaetigungExp",      [](const CAEBFeld& f) { return CodeZweistellig(f, "WochGGrundAEBestaetigung"); }},
    {"BLZOderBIC",                       [](const CAEBFeld& f) { return f.Text(ReadText(f.pData, f.Long("UeberweisungsTyp") == 1 ? "SEPABIC" : "BLZ")); }},
    {"StrasseExp",                       [](const CAEBFeld& f) { return f.Text(FormatStrasseExp(f.pData)); }},
    {"GesetzText",                       [](const CAEBFeld& f) { return FormatGesetz(f.pRequest); }},
};
// clang-format on

BOOL AnswerArbeitsEntgeltbestaetigung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    // The answer functions use the request and its data without testing them, so this test has to
    // come before the lookup and the call.
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    // Stays null for a name that is not in the table; the && below then gives FALSE without
    // calling anything.
    const CAEBFeldZeile* pZeile = FindFieldName(kAEBFelder, pRequest->pszFieldName);
    // The run id is fetched anew for each field, so one function can serve all four ids without
    // keeping any state between requests.
    return pZeile && pZeile->pfnAnswer(CAEBFeld{ctx, pRequest, pRequest->pData, ctx.RunningReportOrExportId()});
}

}  // namespace

void RegisterArbeitsEntgeltbestaetigungFields(CReportRegistry& registry)
{
    // All four ids lead to the same function, which tells them apart by the run id. An id added
    // here also needs its code in the "Verarbeitung" row, which otherwise answers FALSE.
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65240, 65241, 65395, 65396}, AnswerArbeitsEntgeltbestaetigung, nullptr, "AnswerArbeitsEntgeltbestaetigung"}};
    registry.AddFieldProviders(kFields);
}
