// Every layout of the report definition against its catalogue row: the
// section kinds with their item counts in order, the item count with the
// page header and footer, the fonts of the text items and the set of field
// names it prints.
#include "reports/ReportLayout.h"
#include "reports/data/ReportTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

struct CatalogueRow {
    WORD id;
    const char* title;
    LONG orientation;
    DWORD flags;
    const char* sections;  // kind:items, in order
    int items;             // header and footer included
    const char* fonts;
    const char* fields;
};

// The rows of the layouts the program has, as the catalogue lists them.
const CatalogueRow kCatalogue[] = {
    {191, "FIBU-Konten - Liste", 0, 0x2, "1:1 7:2 15:3", 15, "41 42 45 48", "Nr Bezeichnung Firma"},
    {65232, "Bankkonten - Liste", 1, 0x2, "1:1 7:6 15:7", 23, "41 42 45 48",
     "Bezeichnung PLZ Ort Strasse BLZ KontoNr SEPABIC SEPAIBAN Firma"},
    {65235, "Krankenkassen - Liste", 1, 0x2, "1:1 7:5 15:6", 21, "41 42 45 48",
     "Bezeichnung PLZ Ort Strasse KassaTyp SVKontoNr KSGKontoNr Firma"},
    {65238, "Kostenstellen - Liste", 0, 0x2, "1:1 7:2 15:3", 15, "41 42 45 48", "Nr Bezeichnung Firma"},
    {65311, "Kostenstellenauswertung nach Lohnarten", 1, 0x5FA2, "3:2 2:10 4:5 5:4 6:4 12:5 11:5 10:5 9:5 14:4 15:7",
     65, "41 42 44 47 55",
     "MonatText DienstnehmerNummer Nachname Vorname LohnartNummer Lohnart KostenstelleNummer Kostenstelle "
     "AnteilSumLohnartMenge AnteilSumLohnartBetrag SumLohnartMenge SumLohnartBetrag SumGroup2:FirstSumLohnartMenge "
     "SumGroup2:FirstSumLohnartBetrag SumGroup1:FirstSumLohnartMenge SumGroup1:FirstSumLohnartBetrag "
     "FilterReportText Von Bis Sum:FirstSumLohnartMenge Sum:FirstSumLohnartBetrag FirstSumLohnartMenge "
     "FirstSumLohnartBetrag AnteilMenge Satz AnteilBetrag Firma"},
    {65472, "Münzliste", 1, 0x22, "3:4 7:18 9:18 15:19", 68, "41 42 45 48 51 54",
     "BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt Nr Nachname Vorname Betrag Anzahl500 "
     "Anzahl200 Anzahl100 Anzahl50 Anzahl20 Anzahl10 Anzahl5 Anzahl2 Anzahl1 Anzahl05 Anzahl02 Anzahl01 "
     "Anzahl005 Anzahl002 Anzahl001 SumGroup1:Betrag SumGroup1:Anzahl500 SumGroup1:Anzahl200 "
     "SumGroup1:Anzahl100 SumGroup1:Anzahl50 SumGroup1:Anzahl20 SumGroup1:Anzahl10 SumGroup1:Anzahl5 "
     "SumGroup1:Anzahl2 SumGroup1:Anzahl1 SumGroup1:Anzahl05 SumGroup1:Anzahl02 SumGroup1:Anzahl01 "
     "SumGroup1:Anzahl005 SumGroup1:Anzahl002 SumGroup1:Anzahl001 FilterReportText Monat Firma"},
    {65476, "Auszahlungsnachweis", 1, 0x26, "15:7", 131, "42 44 45 47 48 54 61 62 63 64 65",
     "LohnartNr Bezeichnung Menge Satz Abzug Betrag Ueberschrift BetriebBezeichnung Vorname Nachname Titel "
     "BetriebStrasse PLZ Ort StrasseExp BetriebPLZ BetriebOrt SVNr Geburtsdatum DVRNr Beruf Monatsentgelt Freibetrag "
     "DienstverhKurz SVGruppeReport Pendlerpauschale PendlerEuroKm Eintritt Absetzbetrag Austritt Kassatyp Bemerkung "
     "UrlaubText KostenText BankText EinbehalteneSVText FamilienbonusPlusText BMGLMV MV UrlaubKrankenstandRep SVTage "
     "LStTage Ueberstunden BGLSVSZ FB68_1Ueber J6Ueber FB68_1 FB68_2 J6Frei FB67_1 J6 Netto NettoATS "
     "CentausgleichText Centausgleich SonstAbzuege RealNettoATS RealNetto AufrLStLfd AufrLStSZ AufrLStFest LStGesamt "
     "AufrBMGLLStLfd AufrBMGLLStSZ AufrBMGLLStFest AufrFreiLSt LStLfd LStSZ LStFest BMGLLStLfd BMGLLStSZ BMGLLStFest "
     "FreiLSt AufrSVLfd AufrSVSZ SVGesamt AufrBMGLSVLfd AufrBMGLSVSZ AufrFreiSV SVLfd SVSZ BMGLSVLfd BMGLSVSZ FreiSV "
     "Brutto BruttoATS"},
    {65253, "Auszahlungsnachweis Briefkopf", 0, 0x22, "15:6", 140, "42 44 45 47 48 54 61 62 63 64 65",
     "LohnartNr Bezeichnung Menge Satz Abzug Betrag Ueberschrift UeberschriftAufr BetriebBezeichnung BetriebStrasse "
     "BetriebPLZ BetriebOrt TitelVorneLeer Vorname Nachname TitelHintenLeer StrasseExp PLZ Ort DVRNr Kassatyp Beruf "
     "SVNr Geburtsdatum DienstverhKurz SVGruppeReport Eintritt Freibetrag Austritt Pendlerpauschale PendlerEuroKm "
     "Monatsentgelt Absetzbetrag Bemerkung UrlaubText KostenText BankText EinbehalteneSVText FamilienbonusPlusText "
     "BMGLMV MV UrlaubKrankenstandRep SVTage LStTage Ueberstunden BGLSVSZ FB68_1Ueber J6Ueber FB68_1 FB68_2 J6Frei "
     "FB67_1 J6 Netto NettoATS CentausgleichText Centausgleich SonstAbzuege RealNettoATS RealNetto AufrLStLfd "
     "AufrLStSZ AufrLStFest LStGesamt AufrBMGLLStLfd AufrBMGLLStSZ AufrBMGLLStFest AufrFreiLSt LStLfd LStSZ LStFest "
     "BMGLLStLfd BMGLLStSZ BMGLLStFest FreiLSt AufrSVLfd AufrSVSZ SVGesamt AufrBMGLSVLfd AufrBMGLSVSZ AufrFreiSV SVLfd "
     "SVSZ BMGLSVLfd BMGLSVSZ FreiSV Brutto BruttoATS"},
    {65202, "Monatliche Beitragsgrundlagenmeldung (mBGM)", 1, 0x22, "3:6 7:10 9:2 14:2 15:13", 42, "42 45 48 51 54 58",
     "NameGesamt StorniertAmExportiertAm mBGMReferenzRep SVNrExp GeburtsdatumExp6 BeitragsMonat AufrollungMonatRep "
     "SumGroup1:VerrechPosBetrag Sum:VerrechPosBetrag mBGMDetailNr SatzartRep Verrechnungsgrundlage "
     "BeschaeftigtenGruppe BeschaeftigtenGruppeErg Von Bis Optionen VerrechbTyp VerrechbBetrag VerrechPosTyp "
     "VerrechPosProz VerrechPosBetrag Firma"},
    {65482, "Lohnjournal Betrieb", 1, 0x22, "3:4 7:15 9:18 15:16", 62, "41 42 43 46 52 54",
     "FilterReportText Monat BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:Brutto "
     "SumGroup1:SVGesamt SumGroup1:LStGesamt SumGroup1:SonstAbzuege SumGroup1:Netto SumGroup1:DGASV SumGroup1:DB "
     "SumGroup1:DZ SumGroup1:KommSt SumGroup1:UBahnSt SumGroup1:LNK SumGroup1:Kosten Nr Vorname Nachname Titel Brutto "
     "SVGesamt LStGesamt SonstAbzuege Netto DGASV DB DZ KommSt UBahnSt SVTage LStTage LNK Kosten Firma"},
};

bool IsTextItem(const REPORTITEM& item)
{
    return item.type == ITEM_CONSTTEXT || item.type == ITEM_CONSTTEXTBLOCK || item.type == ITEM_FIELD ||
           item.type == ITEM_CHOICEFIELD;
}

// Field items name their field before the first "\r"; constant texts name
// theirs in the parts after it.
void CollectItem(const REPORTITEM& item, std::set<std::string>& fields, std::set<int>& fonts)
{
    if (!IsTextItem(item))
        return;
    fonts.insert(item.font);
    std::istringstream parts(item.text ? item.text : "");
    std::string part;
    bool first = true;
    while (std::getline(parts, part, '\r')) {
        const bool field = item.type == ITEM_FIELD || item.type == ITEM_CHOICEFIELD;
        if (field ? first : !first)
            fields.insert(part);
        first = false;
    }
}

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

std::set<std::string> Words(const char* text)
{
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

}  // namespace

TEST(ReportCatalogue, EveryLayoutMatchesItsCatalogueRow)
{
    REPORTDEFINITION& definition = GetReportDefinition();
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.id);
        const REPORTLAYOUT* layout = FindReportLayout(definition, row.id);
        ASSERT_NE(layout, nullptr);
        EXPECT_STREQ(layout->title, row.title);
        EXPECT_EQ(layout->orientation, row.orientation);
        EXPECT_EQ(layout->flags, row.flags);
        std::set<std::string> fields;
        std::set<int> fonts;
        std::string sections;
        int items = layout->headerCount + layout->footerCount;
        // The catalogue counts the standard page footer as four items; its
        // list has the three of its written-out description.
        if (layout->footer == g_StandardPageFooter)
            ++items;
        for (WORD i = 0; i < layout->headerCount; ++i)
            CollectItem(layout->header[i], fields, fonts);
        for (WORD i = 0; i < layout->footerCount; ++i)
            CollectItem(layout->footer[i], fields, fonts);
        for (WORD s = 0; s < layout->sectionCount; ++s) {
            const REPORTSECTION& section = layout->sections[s];
            sections += (sections.empty() ? "" : " ") + std::to_string(section.kind) + ":" +
                        std::to_string(section.count);
            items += section.count;
            for (WORD i = 0; i < section.count; ++i)
                CollectItem(section.items[i], fields, fonts);
        }
        EXPECT_EQ(sections, row.sections);
        EXPECT_EQ(items, row.items);
        std::string fontText;
        for (int font : fonts)
            fontText += (fontText.empty() ? "" : " ") + std::to_string(font);
        EXPECT_EQ(fontText, row.fonts);
        EXPECT_EQ(Joined(fields), Joined(Words(row.fields)));
    }
    // Every layout of the definition has its row.
    for (WORD i = 0; i < definition.layoutCount; ++i) {
        const WORD id = definition.layouts[i].id;
        EXPECT_TRUE(std::any_of(std::begin(kCatalogue), std::end(kCatalogue),
                                [id](const CatalogueRow& row) { return row.id == id; }))
            << id;
    }
}
