// The fields of the reduced ELDA record of the registrations of
// employment periods from 2019 (export layout 65183). One record layout
// serves seven messages; the running export's id says which: its record
// type, the prefix of the reference it sends and the record type of the
// message a correction or cancellation points back to. Every record sends a
// new reference, which is stored as it is produced; a correction or
// cancellation sends the reference of the earlier message, the one entered
// with the employment period or else the newest one stored.
//
// Before the file is written, a correction or cancellation run checks that
// every chosen period has that earlier reference: without it the receiver
// could not match the message, so the run says which employee lacks it and
// writes nothing.
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldNameLookup.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/MeldungReferenz.h"
#include "reports/sv/SVFieldFormats.h"
#include "reports/sv/SvFieldFamilies.h"
#include "util/MessageBox.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <initializer_list>
#include <utility>

namespace {

enum class Meldung { Anmeldung, Abmeldung, Aenderung, RichtigAn, RichtigAb, StornoAn, StornoAb, Unbekannt };

// The message of an export id, with its record type, the prefix of its
// reference, and the record type and period column of the message it
// points back to (none for the first three).
struct CMeldungArt {
    WORD nId;
    Meldung art;
    const char* pszSatzart;
    const char* pszPrefix;
    const char* pszUrsprTyp;
    const char* pszUrsprSpalte;
    const char* pszText;  // the messages, for the refusal
};
// clang-format off
const CMeldungArt kMeldungen[] = {
    {65190, Meldung::Anmeldung, "M3", "An",    nullptr, nullptr,             "Anmeldung"},
    {65189, Meldung::Abmeldung, "M4", "Ab",    nullptr, nullptr,             "Abmeldung"},
    {65188, Meldung::Aenderung, "M6", "Ae",    nullptr, nullptr,             "Änderungsmeldung"},
    {65186, Meldung::RichtigAn, "M8", "R-An",  "M3",    "ReferenzAnmeldung", "Richtigstellung der Anmeldung"},
    {65187, Meldung::RichtigAb, "M9", "R-Ab",  "M4",    "ReferenzAbmeldung", "Richtigstellung der Abmeldung"},
    {65185, Meldung::StornoAn,  "S3", "St-An", "M3",    "ReferenzAnmeldung", "Storno-Anmeldung"},
    {65184, Meldung::StornoAb,  "S4", "St-Ab", "M4",    "ReferenzAbmeldung", "Storno-Abmeldung"},
};
const CMeldungArt kUnbekannt = {0, Meldung::Unbekannt, "??", "", "??", nullptr, ""};
// clang-format on

const CMeldungArt& MeldungArtOf(WORD nId)
{
    for (const CMeldungArt& art : kMeldungen)
        if (art.nId == nId)
            return art;
    return kUnbekannt;
}

// "<prefix>_JJJJ-MM-TTThh:mm:ss_DN<employee>_EA<period>".
std::string NewMeldungReferenz(const char* pszPrefix, const CDateTime& when, LONG nDienstnehmerNr, LONG nEinAustrittNr)
{
    std::string referenz = FormatMeldungReferenz(pszPrefix, when) + "_DN";
    AppendMeldungNumber(referenz, nDienstnehmerNr);
    referenz += "_EA";
    AppendMeldungNumber(referenz, nEinAustrittNr);
    return referenz;
}

// The reference of the message a correction or cancellation of the row
// points back to: the period's own column, else the newest stored one of
// the type; FALSE when there is none.
BOOL FindEarlierMeldungReferenz(const CFieldContext& ctx, CDBData* pData, const char* pszTyp, const char* pszSpalte,
                                std::string& referenz)
{
    referenz = ReadText(pData, pszSpalte);
    if (!referenz.empty())
        return TRUE;
    return FindMeldungReferenz(ctx.pDatabase, pszTyp, referenz, ReadKey(pData, "DienstnehmerNr"),
                               ReadKey(pData, "EinAustrittNr")) &&
           !referenz.empty();
}

// One field request of a record, with what its answer needs.
struct CMeldungFeld {
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    const CMeldungArt& art;
    const CFieldContext& ctx;

    // A new reference, stored as it is sent.
    BOOL Referenz() const
    {
        const CDateTime now = ctx.clock.Now();
        const LONG nDienstnehmerNr = ReadKey(pData, "DienstnehmerNr");
        const LONG nEinAustrittNr = ReadKey(pData, "EinAustrittNr");
        std::string referenz = NewMeldungReferenz(art.pszPrefix, now, nDienstnehmerNr, nEinAustrittNr);
        return SaveMeldungReferenz(pData->GetDatabase(), nDienstnehmerNr, nEinAustrittNr, now, art.pszSatzart,
                                   referenz) &&
               AnswerText(pRequest, std::move(referenz));
    }
    // The reference of the earlier message.
    BOOL UrsprReferenz() const
    {
        std::string referenz;
        return FindEarlierMeldungReferenz(ctx, pData, art.pszUrsprTyp, art.pszUrsprSpalte, referenz) &&
               AnswerText(pRequest, referenz);
    }

    bool Is(std::initializer_list<Meldung> arten) const
    {
        for (Meldung a : arten)
            if (a == art.art)
                return true;
        return false;
    }
    bool Set(const char* pszColumn) const { return ReadFlag(pData, pszColumn); }
    BOOL Text(const std::string& text) const { return AnswerText(pRequest, text); }
    BOOL Date(const char* pszColumn) const
    {
        return Answer(pRequest, new CSDate(pszColumn ? ReadDate(pData, pszColumn) : CDateTime()));
    }
    // The date of the column for the messages listed, else an empty date.
    BOOL DateFor(std::initializer_list<Meldung> arten, const char* pszColumn) const
    {
        return Date(Is(arten) ? pszColumn : nullptr);
    }
    BOOL JaNein(bool bJa) const { return Text(bJa ? "J" : "N"); }
};

using Meldungen = std::initializer_list<Meldung>;
const Meldungen kAbmeldungen = {Meldung::Abmeldung, Meldung::RichtigAb};

// The employment area: worker or salaried employee, apprentice or not.
std::string Beschaeftigungsbereich(const CMeldungFeld& f)
{
    const bool bLehrling = f.Set("Lehrling");
    const bool bAngestellter = ReadLong(f.pData, "Angestellter") == 1;
    return bLehrling ? (bAngestellter ? "04" : "03") : (bAngestellter ? "02" : "01");
}

// The free-service-contract kinds of employment.
bool IsFreierDienstvertrag(const CMeldungFeld& f)
{
    const LONG nKind = ReadLong(f.pData, "Dienstverh");
    return nKind == 64 || nKind == 65 || nKind == 192;
}

BOOL AnswerADAT(const CMeldungFeld& f)
{
    switch (f.art.art) {
    case Meldung::Anmeldung:
    case Meldung::StornoAn:
        return f.Date("Eintritt");
    case Meldung::Abmeldung:
    case Meldung::StornoAb:
        return f.Date("Entgeltanspruch");
    case Meldung::Aenderung:
        return f.Date("Aenderung");
    case Meldung::RichtigAn:
        return f.Date("EintrittHistorie");
    case Meldung::RichtigAb:
        return f.Date("EntgeltAnspruchHistorie");
    case Meldung::Unbekannt:
        break;
    }
    return f.Date(nullptr);
}

BOOL AnswerRDAT(const CMeldungFeld& f)
{
    if (f.Is({Meldung::RichtigAn}))
        return f.Date("Eintritt");
    return f.DateFor({Meldung::RichtigAb}, "Entgeltanspruch");
}

BOOL AnswerBBER(const CMeldungFeld& f)
{
    if (f.Is({Meldung::Aenderung}) && !f.Set("Red_Beschaeftigungsbereich"))
        return f.Text("");
    return f.Text(Beschaeftigungsbereich(f));
}

BOOL AnswerGERF(const CMeldungFeld& f)
{
    if (f.Is({Meldung::Aenderung}) && !f.Set("Red_Geringfuegigkeit"))
        return f.Text("");
    return f.JaNein(f.Set("Geringf"));
}

BOOL AnswerFRDV(const CMeldungFeld& f)
{
    const bool bSent = f.Is({Meldung::Anmeldung}) || (f.Is({Meldung::Aenderung}) && f.Set("Red_FreierDienstvertrag"));
    return bSent ? f.JaNein(IsFreierDienstvertrag(f)) : f.Text("");
}

BOOL AnswerBVJN(const CMeldungFeld& f)
{
    const bool bSent = f.Is({Meldung::Aenderung}) && f.Set("Red_BetrieblicheVorsorge");
    return bSent ? f.JaNein(f.Set("MVPflichtig")) : f.Text("");
}

BOOL AnswerEBSV(const CMeldungFeld& f)
{
    return f.Date(f.Is(kAbmeldungen) && f.Set("AustrittAusgeben") ? "Austritt" : nullptr);
}

BOOL AnswerGrund(const CMeldungFeld& f)
{
    if (f.Is(kAbmeldungen))
        return Answer(f.pRequest, new CLong(ReadLong(f.pData, "Grund")));
    return Answer(f.pRequest, new CLong0(0));
}

struct CMeldungFeldAntwort {
    const char* pszName;
    BOOL (*pfnAnswer)(const CMeldungFeld&);
};
// clang-format off
const CMeldungFeldAntwort kFelder[] = {
    {"Satzart",           [](const CMeldungFeld& f) { return f.Text(f.art.pszSatzart); }},
    {"Verarbeitung",      [](const CMeldungFeld& f) { return f.Text("VR"); }},
    {"Referenz",          [](const CMeldungFeld& f) { return f.Referenz(); }},
    {"ReferenzUrspr",     [](const CMeldungFeld& f) { return f.art.pszUrsprSpalte ? f.UrsprReferenz() : f.Text(""); }},
    {"GeburtsdatumExp14", [](const CMeldungFeld& f) { return f.Text(FormatSVNrGeburtsdatum14(f.pData, "SVNr", "Geburtsdatum")); }},
    {"SVNrExp",           [](const CMeldungFeld& f) { return f.Text(GetSVNrSerial(f.pRequest, "SVNr")); }},
    {"GeburtsdatumExp6",  [](const CMeldungFeld& f) { return f.Text(FormatGeburtsdatumExp6(f.pData, "SVNr", "Geburtsdatum")); }},
    {"ADAT",              AnswerADAT},
    {"RDAT",              AnswerRDAT},
    {"BDAT",              [](const CMeldungFeld& f) { return f.DateFor({Meldung::Aenderung}, "AenderungBis"); }},
    {"BBER",              AnswerBBER},
    {"GERF",              AnswerGERF},
    {"FRDV",              AnswerFRDV},
    {"BVJN",              AnswerBVJN},
    {"EBSV",              AnswerEBSV},
    {"Grund",             AnswerGrund},
    {"GrundText",         [](const CMeldungFeld& f) { return f.Text(f.Is(kAbmeldungen) ? ReadText(f.pData, "GrundText") : ""); }},
    {"KEAB",              [](const CMeldungFeld& f) { return f.DateFor(kAbmeldungen, "KuendigungsentschVon"); }},
    {"KEBI",              [](const CMeldungFeld& f) { return f.DateFor(kAbmeldungen, "KuendigungsentschBis"); }},
    {"UEAB",              [](const CMeldungFeld& f) { return f.DateFor(kAbmeldungen, "ErsatzleistungVon"); }},
    {"UEBI",              [](const CMeldungFeld& f) { return f.DateFor(kAbmeldungen, "ErsatzleistungBis"); }},
    {"BVAB",              [](const CMeldungFeld& f) { return f.DateFor({Meldung::Anmeldung, Meldung::RichtigAn}, "MVVon"); }},
    {"BVEN",              [](const CMeldungFeld& f) { return f.DateFor(kAbmeldungen, "MVBisAusgabe"); }},
};
// clang-format on

BOOL AnswerMeldungExport(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    const CMeldungFeldAntwort* pAntwort =
        FindFieldNameOnce(kFelder, pRequest->pszFieldName, ctx.NameLookup(pRequest).nMeldung);
    if (!pAntwort)
        return FALSE;
    const CMeldungFeld feld{pRequest, pRequest->pData, MeldungArtOf(ctx.RunningReportOrExportId()), ctx};
    return pAntwort->pfnAnswer(feld);
}

// Before a correction or cancellation file is written: FALSE, after an
// error naming the employee, when a chosen period has no earlier reference.
// Other runs: TRUE.
BOOL CheckEarlierMeldungen(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    const CMeldungArt& art = MeldungArtOf(ctx.IsExport() ? ctx.RunningReportOrExportId() : 0);
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!art.pszUrsprSpalte || !pData)
        return TRUE;
    for (BOOL bRow = pData->MoveFirst(); bRow && !pData->IsEOF(); bRow = pData->MoveNext()) {
        std::string referenz;
        if (FindEarlierMeldungReferenz(ctx, pData, art.pszUrsprTyp, art.pszUrsprSpalte, referenz))
            continue;
        MessageBoxF(MB_ICONERROR,
                    "Für %s %s (Nr. %s, Eintritt %s) wurde keine ursprüngliche Meldung gefunden, auf die sich die %s "
                    "beziehen kann.\n\nBitte tragen Sie die Referenz der ursprünglichen Meldung beim Ein-/Austritt "
                    "ein. Es wurde keine Datei erstellt.",
                    ReadText(pData, "Vorname").c_str(), ReadText(pData, "Nachname").c_str(),
                    ReadText(pData, "Nr").c_str(), ReadText(pData, "Eintritt").c_str(), art.pszText);
        return FALSE;
    }
    return pData->MoveFirst();
}

}  // namespace

void RegisterMeldungExportFields(CReportRegistry& registry)
{
    // The layout and the data of every message.
    static const std::vector<WORD> kIds = {65183, 65184, 65185, 65186, 65187, 65188, 65189, 65190};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {kIds, AnswerMeldungExport, nullptr, "AnswerMeldungExport"}};
    static const std::vector<CFamilyRunCheck> kChecks = {{kIds, CheckEarlierMeldungen, "CheckEarlierMeldungen"}};
    registry.AddFieldProviders(kFields);
    registry.AddRunChecks(kChecks);
}
