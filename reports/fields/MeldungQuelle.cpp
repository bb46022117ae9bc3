#include "reports/fields/MeldungQuelle.h"

namespace {

// The Anmeldung's columns: those its records (the Anmeldung and its
// cancellation), their sender block (the company's and the adviser's
// columns), the selection list and the check of the earlier references read,
// and the other messages' fields of the reduced record besides; every other
// column is empty, as in the stored query, so that no period's wide rows are
// read for columns no one reads.
constexpr const char* kAnmeldungSpalten =
    "H.EinAustrittNr, H.DienstnehmerNr, H.Nr, H.DNSortNr, H.Nachname, H.Vorname, NULL AS TitelVorne, "
    "NULL AS TitelHinten, NULL AS Titel, NULL AS Name, H.SVNr, H.Geburtsdatum, NULL AS Geschlecht, "
    "NULL AS Staat, NULL AS Land, NULL AS PLZ, NULL AS Ort, NULL AS Strasse, NULL AS Hausnummer, "
    "NULL AS StockTuer, NULL AS Beruf, NULL AS SVGruppe, NULL AS Beschaeftigungsgruppe, "
    "H.Angestellter, H.Lehrling, NULL AS Geschaeftsfuehrer, NULL AS SVBonus, H.Geringf, "
    "H.Dienstverh, H.MVPflichtig, NULL AS KU, NULL AS WF, NULL AS LK, NULL AS SW, NULL AS IE, "
    "NULL AS NB, H.ReferenzVSNrAnf, NULL AS BetriebPLZ, NULL AS BetriebOrt, NULL AS BetriebStrasse, "
    "NULL AS Betriebsart, H.DGKontoNr, H.KassaNrExp, NULL AS KassaBezeichnung, NULL AS MVKLeitzahl, "
    "H.FirmaBezeichnung, H.FirmaPLZ, H.FirmaOrt, H.FirmaStrasse, H.FirmaTelefon, H.FirmaMail, "
    "H.BeraterBezeichnung, H.BeraterStrasse, H.BeraterPLZ, H.BeraterOrt, H.BeraterTelefon, "
    "H.BeraterMail, H.BeraterDVRNr, H.Eintritt, H.Austritt, H.Entgeltanspruch, H.MVVon, "
    "H.MVBisAusgabe, NULL AS Gesetz, NULL AS EFZGesetz, NULL AS AngGesetz, NULL AS FreiGesetz, "
    "NULL AS BUAG, NULL AS AndGesetz, NULL AS GesetzText, NULL AS LehrjahrVon, NULL AS LehrjahrBis, "
    "NULL AS LehrzeitEnde, NULL AS Verheiratet, NULL AS Verwandt, NULL AS VerwandtGrund, "
    "NULL AS Beteiligt, NULL AS BeteiligtGrund, NULL AS BeteiligtHoehe, NULL AS Geldbezuege, "
    "NULL AS SachbezuegeText, NULL AS Sachbezuege, NULL AS Gesamtentgelt, NULL AS Wochentage, "
    "NULL AS Stunden, H.Aenderung, H.AenderungBis, NULL AS NameAend, NULL AS BerufAend, "
    "NULL AS BeschaeftigungsortAend, NULL AS AdresseAend, NULL AS VollversicherungAend, "
    "NULL AS AngestellterAend, NULL AS LehrzeitAend, NULL AS SVGruppeAend, NULL AS SVGruppeAendVon, "
    "NULL AS MVAend, NULL AS UmlagenAend, NULL AS GesetzAend, NULL AS VerwandtAend, "
    "NULL AS BeteiligtAend, NULL AS EntgeltAend, NULL AS LehrjahrAend, NULL AS LehrjahrEndeAend, "
    "NULL AS LehrlingEndeAend, NULL AS PruefungAend, NULL AS PruefungAmAend, "
    "NULL AS KuendigungsentschAend, NULL AS ErsatzleistungAend, NULL AS UnbUrlaubVon, "
    "NULL AS UnbUrlaubBis, NULL AS UnbUrlaubEnde, H.AustrittAusgeben, H.KuendigungsentschVon, "
    "H.KuendigungsentschBis, H.ErsatzleistungVon, H.ErsatzleistungBis, H.Grund, H.GrundText, "
    "NULL AS AufloesungsAbgabe, NULL AS GeldbezuegeEnde, NULL AS SachbezuegeTextEnde, "
    "NULL AS SachbezuegeEnde, NULL AS GesamtentgeltEnde, NULL AS SVMalus, NULL AS BMGLMalus, "
    "H.EintrittHistorie, H.EntgeltAnspruchHistorie, NULL AS EintrittHistorieAktiv, "
    "NULL AS EntgeltAnspruchHistorieAktiv, H.ReferenzAnmeldung, H.ReferenzAbmeldung, "
    "H.Red_Beschaeftigungsbereich, H.Red_Geringfuegigkeit, H.Red_FreierDienstvertrag, "
    "H.Red_BetrieblicheVorsorge, NULL AS MindestangabenExportAm, H.AnmeldungExportAm, "
    "NULL AS AbmeldungExportAm";

// A registration query: its data id, the date that chooses and orders its
// periods (newest first) and the second date of the selection list, both
// columns of EinAustritt, the condition on the period E, and the columns of
// the row H as the stored query gives them.
struct CMeldungQuery {
    WORD nDataId;
    const char* pszDatum;
    const char* pszDatum2;
    const char* pszBedingung;
    const char* pszSpalten;
};
// clang-format off
const CMeldungQuery kMeldungQueries[] = {
    {65190, "Eintritt",        "AnmeldungExportAm",       "E.Eintritt >= DATESERIAL(YEAR(Param0), MONTH(Param0), 1) AND (NZ(Param1, 0) = 0 OR E.AnmeldungExportAm IS NULL)",    kAnmeldungSpalten},
    {65189, "Austritt",        "AbmeldungExportAm",       "E.Austritt >= DATESERIAL(YEAR(Param0), MONTH(Param0), 1) AND (NZ(Param1, 0) = 0 OR E.AbmeldungExportAm IS NULL)",    "H.*"},
    {65188, "Aenderung",       "AenderungBis",            "E.Aenderung >= DATESERIAL(YEAR(Param0), MONTH(Param0), 1)",                                                          "H.*"},
    {65186, "Eintritt",        "EintrittHistorie",        "NZ(E.EintrittHistorieAktiv, 0) <> 0 AND E.Eintritt <= DATESERIAL(YEAR(Param0), MONTH(Param0) + 1, 0)",               "H.*"},
    {65187, "Entgeltanspruch", "EntgeltAnspruchHistorie", "NZ(E.EntgeltAnspruchHistorieAktiv, 0) <> 0 AND E.Entgeltanspruch <= DATESERIAL(YEAR(Param0), MONTH(Param0) + 1, 0)", "H.*"},
};
// clang-format on

}  // namespace

std::string MeldungQuelle(WORD nDataId)
{
    for (const CMeldungQuery& q : kMeldungQueries) {
        if (q.nDataId != nDataId)
            continue;
        const std::string datum = q.pszDatum;
        // The keys in the stored query's order. The limit keeps the order:
        // the engine drops the ORDER BY of a subquery that is joined, unless
        // it is limited. The cross join reads the keys first, so the rows
        // come in their order.
        const std::string keys = "SELECT E.EinAustrittNr FROM EinAustritt AS E INNER JOIN Dienstnehmer AS D ON "
                                 "E.DienstnehmerNr = D.DienstnehmerNr WHERE " +
                                 std::string(q.pszBedingung) + " ORDER BY E." + datum +
                                 " DESC, D.DNSortNr, D.Nr, E.EinAustrittNr LIMIT -1";
        // The other messages take the whole row (H.*), none of its columns
        // left empty: every one of their names is read somewhere in the
        // program, some through tables of names (the header's employer and
        // adviser columns, which the common fields read from the first row).
        return "SELECT H.EinAustrittNr AS ListeNr, H." + datum + " AS ListeDatum1, H." + q.pszDatum2 +
               " AS ListeDatum2, " + q.pszSpalten + " FROM (" + keys +
               ") AS S CROSS JOIN VAnmeldungHilfe AS H ON H.EinAustrittNr = S.EinAustrittNr";
    }
    return std::string();
}
