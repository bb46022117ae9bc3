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

// One expected layout, filled by position in the table below, so a new member or a changed order
// here needs every row changed with it. The test finds the layout by the id and holds the
// remaining members against it. Sections and fonts are compared as written text, character by
// character, while the field names are first split into a set. A row therefore has to follow the
// exact spelling of sections and fonts, but may list its fields in whatever order reads best.
struct CatalogueRow {
    // The key of a row, looked up with FindReportLayout and searched for again in the reverse
    // check. Titles can't serve as the key because several layouts share one: "Lohnjournal
    // Betrieb" stands at both 65482 and 65481. The numbers go up to 65529, which fits the unsigned
    // 16 bits of WORD but would not fit a signed 16-bit type.
    WORD id;
    // Compared by its characters with EXPECT_STREQ, so blanks, brackets and umlauts count. Titles
    // such as "Überweisungsliste" match only if this source and the one with the layout are
    // compiled to the same character encoding.
    const char* title;
    // Must equal the layout's value exactly. The rows use only 0 and 1.
    LONG orientation;
    // The whole mask is compared, not single bits, so a layout that gains or loses one flag needs
    // its row changed. Rows with the same title can differ here: the two layouts called
    // "Kommunalsteuer - Erklärung" have 0x20 and 0x2002.
    DWORD flags;
    // Decimal pairs with one blank between them and none at the ends, since the test builds the
    // same text and compares it whole. The order is that of the layout's section array and is not
    // sorted by kind: 65311 starts with "3:2 2:10" and later runs "12:5 11:5 10:5 9:5". The counts
    // cover every item of a section, including those that are not text.
    const char* sections;  // kind:items, in order
    // At least the sum of the counts in the sections text; the rest belongs to the page header and
    // footer. For 191 the sections give 1 + 2 + 3 = 6, so 15 leaves 9 for header and footer. For
    // 65171 they give 236 + 58 = 294, the full number, so that layout has no header or footer
    // items. For 65439 only 14 of 124 stand in a section.
    int items;             // header and footer included
    // The distinct font numbers in ascending numeric order with one blank between them, each
    // written once however many items use it. The order is that of numbers and not of text: 65369
    // begins "8 9 10 11", where sorting as text would put 10 before 8. Fonts of items that are not
    // text do not belong here.
    const char* fonts;
    // The names separated by blanks or other white space; order and repetition don't matter,
    // because Words puts them into a set. A prefix belongs to the name: "SumGroup1:Betrag" and
    // "Betrag" are two entries, and a layout that prints both needs both. A long list is split
    // over several literals, which the compiler joins without adding anything, so each piece but
    // the last has to end with a blank; otherwise two names run together into one.
    const char* fields;
};

// The rows of the layouts the program has, as the catalogue lists them.
const CatalogueRow kCatalogue[] = {
    {191, "FIBU-Konten - Liste", 0, 0x2, "1:1 7:2 15:3", 15, "41 42 45 48", "Nr Bezeichnung Firma"},
    {65232, "Bankkonten - Liste", 1, 0x2, "1:1 7:6 15:7", 23, "41 42 45 48",
     "Bezeichnung PLZ Ort Strasse BLZ KontoNr SEPABIC SEPAIBAN Firma"},
    {65235, "Krankenkassen - Liste", 1, 0x2, "1:1 7:5 15:6", 21, "41 42 45 48",
     "Bezeichnung PLZ Ort Strasse KassaTyp SVKontoNr KSGKontoNr Firma"},
    {163, "Betriebe - Stammblatt", 0, 0x22, "15:54", 63, "41 42 45 48 50",
     "Bezeichnung GemeindeNr Strasse Telefon PLZ Ort BRU ArbDGAKontoNr ArbKommStKontoNr ArbDBKontoNr ArbUBahnStKontoNr "
     "ArbDZKontoNr AngDGAKontoNr AngKommStKontoNr AngDBKontoNr AngUBahnStKontoNr AngDZKontoNr DienstnehmerKontoNr "
     "SachbezugKontoNr BRUKontoNr CentausgleichKontoNr DBKontoNr LStKontoNr DZKontoNr AKUKontoNr WFFKontoNr Firma"},
    {192, "Firma - Stammblatt", 0, 0x2, "0:63", 72, "41 42 45 48 50",
     "Bezeichnung DVRNr Strasse Telefon PLZ Ort Centausgleich MVKBezeichnung MVKStrasse MVKLeitzahl MVKPLZ MVKOrt "
     "FABezeichnung FABank FAStrasse FABLZ FAPLZ FAOrt FAKontoNr FANr FASEPAIBAN FASteuerNr FASEPABIC BeraterBezeichnung "
     "BeraterFANr BeraterStrasse BeraterFASteuerNr BeraterPLZ BeraterOrt BeraterDVRNr BNWCentausgleichKontoNr MFKontoNr "
     "Firma"},
    {207, "Informationsabrechnung", 0, 0x20, "15:75", 84, "41 42 45 48 50 51",
     "DienstnehmerName DB BetriebNr DZ Angestellter KommSt AnzahlSZ UBahnSt LfdMonat LfdJahr SZJahr BruttoMonat "
     "BruttoJahr SVDNAMonat SVDNAJahr LStMonat LStJahr NettoMonat NettoJahr FB67_1Jahr J6Jahr NettoSchnittMonat "
     "SVDGAMonat SVDGAJahr DBMonat DBJahr DZMonat DZJahr KommStMonat KommStJahr UBahnStMonat UBahnStJahr LNKMonat "
     "LNKJahr KostenMonat KostenJahr Firma"},
    {65191, "Dienstnehmer - Adressliste", 1, 0x2, "1:1 7:7 14:2 15:8", 27, "41 42 45 48",
     "Anzahl Nr Vorname Nachname Titel Strasse Hausnummer StockTuer PLZ Ort Firma"},
    {65234, "Gewerkschaften - Liste", 1, 0x2, "1:1 7:5 15:6", 21, "41 42 45 48",
     "Bezeichnung PLZ Ort StrasseExp GWB MaxGWB FIBUKontoNr Firma"},
    {65236, "Gemeinden - Liste", 1, 0x2, "1:1 7:6 15:7", 23, "41 42 45 48",
     "Bezeichnung PLZ Ort StrasseExp Bundesland GemeindeNummer KommStKontoNr UBahnStKontoNr Firma"},
    {65447, "Lohnarten - Stammblatt", 0, 0x2, "1:1 15:68", 78, "41 42 45 48 50",
     "Nr Bezeichnung Abzug SV LSt MV ZeitraumMonat Brutto Schnitt DB GWB DZ BRU KommSt AKU J6 USt UEL Sachbezug UELFM "
     "SZAliquot Eingabe Vorzug Angestellter autoaliquot Standard ArbKontoNr Steuersatz AngKontoNr SteuerKontoNr ArbKoSt "
     "AngKoSt Pfaendung Firma"},
    {65483, "Lohnarten - Liste", 1, 0x2, "1:1 7:16 15:17", 43, "41 42 45 48 59",
     "Nr Bezeichnung Abzug SV MV LSt Brutto DB DZ KommSt J6 Schnitt GWB BRU Vorzug autoaliquot Firma"},
    {65503, "Dienstnehmer - Liste", 1, 0x2, "1:1 7:8 14:2 15:9", 29, "41 42 45 48",
     "Anzahl Nr Vorname Nachname Titel PLZ Ort StrasseExp SVNr Geburtsdatum Beruf Eintritt Austritt Firma"},
    {65453, "Dienstnehmer/Kostenstellen - Liste", 0, 0x62, "1:1 3:1 7:3 15:3", 17, "41 42 45 48 64",
     "Nr Vorname Nachname Titel KoStNr Bezeichnung AnteilSatz Firma"},
    {65316, "Dienstnehmer - Liste (freie DN)", 0, 0x2, "1:1 7:7 15:8", 25, "41 42 45 48 59",
     "Nr Nachname Vorname Titel Geburtsdatum Alter DB DZ KommSt Firma"},
    {65454, "Dienstnehmer - Liste (freie DN)", 0, 0x2, "1:1 7:7 15:8", 25, "41 42 45 48 59",
     "Monat Nr Nachname Vorname Titel Datum DB DZ KommSt Brutto Firma"},
    {65513, "Betriebe - Liste", 1, 0x2, "1:1 7:3 15:4", 17, "41 42 45 48",
     "BetriebBezeichnung BetriebPLZ BetriebOrt BetriebStrasse GemeindeBezeichnung Firma"},
    {65238, "Kostenstellen - Liste", 0, 0x2, "1:1 7:2 15:3", 15, "41 42 45 48", "Nr Bezeichnung Firma"},
    {65311, "Kostenstellenauswertung nach Lohnarten", 1, 0x5FA2, "3:2 2:10 4:5 5:4 6:4 12:5 11:5 10:5 9:5 14:4 15:7",
     65, "41 42 44 47 55",
     "MonatText DienstnehmerNummer Nachname Vorname LohnartNummer Lohnart KostenstelleNummer Kostenstelle "
     "AnteilSumLohnartMenge AnteilSumLohnartBetrag SumLohnartMenge SumLohnartBetrag SumGroup2:FirstSumLohnartMenge "
     "SumGroup2:FirstSumLohnartBetrag SumGroup1:FirstSumLohnartMenge SumGroup1:FirstSumLohnartBetrag "
     "FilterReportText Von Bis Sum:FirstSumLohnartMenge Sum:FirstSumLohnartBetrag FirstSumLohnartMenge "
     "FirstSumLohnartBetrag AnteilMenge Satz AnteilBetrag Firma"},
    {65160, "Überweisungsliste mBGM", 0, 0x22, "3:9 7:3 9:3 15:4", 28, "42 45 48 51 54",
     "FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt KassaBezeichnung KassaStrasse KassaPLZ KassaOrt DGKontoNr "
     "SumGroup1:SummeSVComplete Nachname Vorname Titel SummeBMGLSVLfd SummeSVComplete Firma FilterReportText Monat"},
    // The employee transfer lists.
    {65464, "Überweisungsliste", 0, 0x22, "3:8 7:5 9:3 15:6", 31, "42 45 48 51 54",
     "FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt BankBezeichnung BankStrasse BankPLZ BankOrt KontoNr Anzahl "
     "SumGroup1:Betrag Nachname Vorname Titel DienstnehmerBLZ DienstnehmerBank DienstnehmerKontoNr Betrag Firma "
     "FilterReportText Monat"},
    {65331, "Überweisungsliste Ausland", 0, 0x22, "3:8 7:5 9:3 15:6", 31, "42 45 48 51 54",
     "FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt BankBezeichnung BankStrasse BankPLZ BankOrt KontoNr Anzahl "
     "SumGroup1:Betrag Nachname Vorname Titel DienstnehmerBank DienstnehmerSWIFTCode DienstnehmerIBAN Betrag Firma "
     "FilterReportText Monat"},
    {65231, "Überweisungsliste (nach Betrieb, SEPA)", 0, 0x22, "3:8 7:5 9:3 15:6", 31, "42 45 48 51 54",
     "FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt BankBezeichnung BankStrasse BankPLZ BankOrt SEPAIBAN Anzahl "
     "SumGroup1:Betrag Nachname Vorname Titel DienstnehmerSWIFTCode DienstnehmerBank DienstnehmerIBAN Betrag Firma "
     "FilterReportText Monat"},
    {65281, "Überweisungsliste SEPA", 0, 0x22, "3:8 7:5 9:3 15:6", 31, "42 45 48 51 54",
     "FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt BankBezeichnung BankStrasse BankPLZ BankOrt SEPAIBAN Anzahl "
     "SumGroup1:Betrag Nachname Vorname Titel DienstnehmerSWIFTCode DienstnehmerBank DienstnehmerIBAN Betrag Firma "
     "FilterReportText Monat"},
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
    // The employee sheet, the payroll journals by cost centre and the yearly one by establishment.
    {65504, "Dienstnehmer - Stammblatt", 0, 0x22, "3:142 7:5 9:42 15:5", 203, "41 42 45 48 50",
     "Nr Beruf Vorname Nachname Titel BetriebBezeichnung Geburtsdatum Staat StrasseExp Telefon1 Telefon2 Telefon3 Land "
     "PLZ Ort GeschlechtText Email Eintritt Austritt Behindert BehindertSatz DGKontoNr KassaBezeichnung KU Dienstverh WF "
     "SZAnspruch LK Angestellter SW Lehrling IE SVGruppe NB SVNr AKU Geschaeftsfuehrer WFF SVBonus ECardGebuehr "
     "MVPflichtig LStTyp GewerkschaftBezeichnung PendlerEuroKm GWBFix Pendlerpauschale_Drittel GWBFixBetrag Freibetrag "
     "DB Absetzbetrag DZ VornameGatte NachnameGatte KommSt Landarbeiterfreibetrag BRU NutzungWerkverkehr UBahnSt "
     "NutzungFirmenKFZ BRUFix BRUFixBetrag Wochenstunden Schnitt1 Schnitt2 Schnitt3 Schnitt4 UeStTeiler Monatsteiler "
     "Tagesteiler Monatsentgelt AutoAbrechnung Stundenentgelt Teilzeit Bank KontoNr IBANText BLZ SwiftCodeText "
     "AuszahlungAufText Stichtag UrlaubVerbraucht Anspruch RestUrlaub RestVJ VDBMGLJ6 VDBruttoLStSZ VDLStMonate "
     "VD67_1Frei VDBruttoSVSZ VDJ6 BemerkungAllg Bemerkung LohnartNr LohnartBezeichnung Menge Satz Betrag Firma"},
    {65481, "Lohnjournal Betrieb", 1, 0x22, "3:4 7:15 9:17 15:16", 61, "41 42 43 46 52 54",
     "FilterReportText Von Bis BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:Brutto "
     "SumGroup1:SVGesamt SumGroup1:LStGesamt SumGroup1:SonstAbzuege SumGroup1:Netto SumGroup1:DGASV SumGroup1:DBJahr "
     "SumGroup1:DZJahr SumGroup1:KommStJahr SumGroup1:UBahnStJahr SumGroup1:LNK SumGroup1:Kosten Nr Vorname Nachname "
     "Titel Brutto SVGesamt LStGesamt SonstAbzuege Netto DGASV DBJahr DZJahr KommStJahr UBahnStJahr SVTage LStTage LNK "
     "Kosten Firma"},
    {65480, "Lohnjournal Kostenstellen", 1, 0x22, "3:2 7:15 9:17 15:16", 59, "41 42 43 46 52 54 64",
     "FilterReportText Jahr KoStNr KoStBezeichnung SumGroup1:Brutto SumGroup1:SVGesamt SumGroup1:LStGesamt "
     "SumGroup1:SonstAbzuege SumGroup1:Netto SumGroup1:DGASV SumGroup1:DB SumGroup1:DZ SumGroup1:KommSt "
     "SumGroup1:UBahnStAnteil SumGroup1:LNK SumGroup1:Kosten Nr Vorname Nachname Titel Brutto SVGesamt LStGesamt "
     "SonstAbzuege Netto DGASV DB DZ KommSt UBahnStAnteil SVTage LStTage LNK Kosten Firma"},
    {65479, "Lohnjournal Kostenstellen", 1, 0x22, "3:2 7:15 9:17 15:16", 59, "41 42 43 46 52 54 64",
     "FilterReportText Monat KoStNr KoStBezeichnung SumGroup1:Brutto SumGroup1:SVGesamt SumGroup1:LStGesamt "
     "SumGroup1:SonstAbzuege SumGroup1:Netto SumGroup1:DGASV SumGroup1:DB SumGroup1:DZ SumGroup1:KommSt "
     "SumGroup1:UBahnStAnteil SumGroup1:LNK SumGroup1:Kosten Nr Vorname Nachname Titel Brutto SVGesamt LStGesamt "
     "SonstAbzuege Netto DGASV DB DZ KommSt UBahnStAnteil SVTage LStTage LNK Kosten Firma"},
    // The check lists of the two conversions.
    {65197, "Kontrollliste für mBGM-Umstellung", 0, 0x2, "1:1 2:6 15:7", 23, "41 42 45 48",
     "Nr NameGesamt SVGruppeText BeschaeftigungsgruppeText BeschaeftigungsgruppeVorschlagText Statuscode Firma"},
    {65283, "Kontrollliste für SEPA-Umstellung", 0, 0x2, "1:1 2:6 15:7", 23, "41 42 45 48",
     "PK NameGesamt BLZ KontoNr BIC IBAN Firma"},
    {65511, "Bruttobezugsliste", 0, 0x62, "1:1 3:25 7:6 9:2 15:6", 49, "41 42 45 48 51 58",
     "FilterReportText Monat Nr Vorname Nachname Titel PLZ Ort StrasseExp SVNr Geburtsdatum Beruf Monatsentgelt "
     "Freibetrag Dienstverh Pendlerpauschale Eintritt Absetzbetrag Austritt Kassatyp SVTage LStTage WochenStunden "
     "Brutto LohnartNr Bezeichnung Menge Satz Abzug Betrag Firma"},
    {65500, "Finanzamtsabrechnung", 0, 0x20, "15:63", 72, "41 42 48 50 51 54",
     "Monat FABezeichnung BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt FASteuerNr SummeBMGLLStLfd "
     "SummeLStLfd SummeBMGLLStSZ SummeLStSZ SummeBMGLLStFest SummeLStFest AufrSummeBMGLLStLfd AufrSummeLStLfd "
     "AufrSummeBMGLLStSZ AufrSummeLStSZ AufrSummeBMGLLStFest AufrSummeLStFest GesamtBMGLLSt GesamtLSt SummeBMGLDB "
     "SummeDB AufrSummeBMGLDB AufrSummeDB BMGLDB DB SummeBMGLDZ SummeDZ AufrSummeBMGLDZ AufrSummeDZ BMGLDZ DZ "
     "Gesamtsumme Firma"},
    {65456, "Finanzamtsabrechnung (Firma)", 1, 0x62, "1:3 2:12 14:12 15:13", 49, "41 42 43 46 52 54",
     "Monat FABezeichnung FASteuerNr Sum:BMGLLStLfd Sum:LStLfd Sum:BMGLLStSZ Sum:LStSZ Sum:BMGLLStFest Sum:LStFest "
     "Sum:BMGLDB Sum:DB Sum:BMGLDZ Sum:DZ Sum:Gesamtsumme BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt "
     "BMGLLStLfd LStLfd BMGLLStSZ LStSZ BMGLLStFest LStFest BMGLDB DB BMGLDZ DZ Gesamtsumme Firma"},
    {65466, "U-Bahnsteuer-Abrechnung", 0, 0x20, "3:5 7:24 9:7 15:9", 54, "41 42 48 50 51 54",
     "Monat BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:AnzahlAlle SumGroup1:AnzahlFrei "
     "SumGroup1:AnzahlPflichtig SumGroup1:WochenPflichtig SumGroup1:WochenBetrag WochenText AnzahlAlle AnzahlFrei "
     "AnzahlPflichtig WochenUBahnSt WochenPflichtig Satz WochenBetrag Firma"},
    {65455, "U-Bahnsteuer-Abrechnung (Firma)", 1, 0x2, "1:2 2:27 14:7 15:10", 55, "41 42 48 50 51",
     "Monat Sum:AnzahlAlle Sum:AnzahlFrei Sum:AnzahlPflichtig Sum:WochenPflichtig Sum:WochenBetrag "
     "BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt WochenText AnzahlAlle AnzahlFrei AnzahlPflichtig "
     "WochenUBahnSt WochenPflichtig Satz WochenBetrag Firma"},
    {65458, "U-Bahnsteuer-Abrechnung (Liste)", 0, 0x2, "1:1 2:5 15:6", 21, "41 42 45 48",
     "Monat Nr Vorname Nachname Titel WochenUBahnSt AufrollungText UBahnSt UBahnStGrund Firma"},
    {65390, "DB/DZ Jahresliste", 0, 0x20, "3:4 7:5 9:5 15:6", 29, "41 42 45 48 51 54",
     "Jahr BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:SummeBMGLDB SumGroup1:DB "
     "SumGroup1:SummeBMGLDZ SumGroup1:DZ MonatText SummeBMGLDB DB SummeBMGLDZ DZ Firma"},
    {65442, "Ärztekammerabrechnung", 0, 0x22, "3:5 7:4 9:5 15:5", 28, "41 42 45 48 51 54",
     "Monat BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:SummeAKU SumGroup1:SummeWFF AKUGesamt "
     "Nachname Vorname Titel SummeBMGLAKU SummeAKU SummeWFF Firma"},
    {65415, "Nettolohnbestätigung AMS für tageweise Beschäftigte", 1, 0x22, "3:9 7:24 9:12 15:9", 63,
     "41 42 45 48 51 54 60 67",
     "Monat FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt Vorname Nachname Titel StrasseExp PLZ Ort SVNr "
     "Geburtsdatum SumGroup1:Tage SumGroup1:Brutto SumGroup1:SV SumGroup1:LSt SumGroup1:Netto Eintritt Austritt Tage "
     "Brutto SV LSt Netto Firma"},
    {65467, "Lohnarten - Summenkonto", 1, 0x22, "3:4 7:15 9:14 15:17", 59, "41 42 44 46 52 54",
     "FilterReportText Jahr BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:Summe1 SumGroup1:Summe2 "
     "SumGroup1:Summe3 SumGroup1:Summe4 SumGroup1:Summe5 SumGroup1:Summe6 SumGroup1:Summe7 SumGroup1:Summe8 "
     "SumGroup1:Summe9 SumGroup1:Summe10 SumGroup1:Summe11 SumGroup1:Summe12 SumGroup1:Summe Nr Bezeichnung Abzug "
     "Summe1 Summe2 Summe3 Summe4 Summe5 Summe6 Summe7 Summe8 Summe9 Summe10 Summe11 Summe12 Summe Firma"},
    {65166, "Anhang zum Lohnkonto", 0, 0x22, "3:11 7:7 15:6", 33, "41 42 45 48 50",
     "Nr Vorname Nachname Titel Geburtsdatum SVNr FamName AenderungAb AenderungBis FamBonWohnsitzstaatText "
     "FamBonBonustyp FamZeile Firma"},
    {65443, "Abfertigungsrückstellung", 1, 0x2, "1:1 2:10 14:6 15:11", 37, "41 42 45 48 51 54",
     "Bilanzstichtag Sum:AbfertigungHR Sum:AbfertigungSR Wertpapierdeckung AbfWeiterBerechnenLegende Nr Vorname "
     "Nachname Titel AbfWeiterBerechnenText AbfMonatsentgeltSchnitt AbfertigungAlter AbfertigungDienstjahre "
     "AbfertigungMoeglicheDienstjahre AbfertigungAnspruch AbfertigungAnspruchPension AbfertigungHR AbfertigungSR Firma"},
    {65354, "Urlaubsrückstellung", 1, 0x2, "1:1 2:9 14:4 15:10", 33, "41 42 45 48 51",
     "Bilanzstichtag Sum:Rueckstellung Sum:RueckstellungGerundet Nr Vorname Nachname Titel AbfMonatsentgeltSchnitt "
     "OffeneTage LNKunterHBMGL LNKueberHBMGL TageMonat Rueckstellung RueckstellungGerundet Firma"},
    {65498, "Gewerkschaftsabrechnung", 0, 0x20, "15:16", 25, "41 42 48 50 51 54",
     "Monat Bezeichnung BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SummeGWB Firma"},
    {65497, "Gewerkschaftsabrechnung", 0, 0x20, "3:6 7:2 9:2 15:3", 22, "41 42 45 48 51 54",
     "Monat Bezeichnung BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:SummeGWB Nachname Vorname "
     "Titel SummeGWB Firma"},
    {65512, "Betriebsratsabrechnung", 0, 0x20, "15:15", 24, "41 42 48 50 51 54",
     "Ueberschrift BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SummeBRU Firma Monat"},
    {65314, "Betriebsratsabrechnung", 0, 0x20, "3:5 7:2 9:2 15:3", 21, "41 42 45 48 51 54",
     "Ueberschrift BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:SummeBRU Nachname Vorname Titel "
     "SummeBRU Firma Monat"},
    {65499, "Gemeindeabrechnung", 0, 0x20, "14:1 15:23", 33, "41 42 48 50 51 54",
     "KommStAndererProzentsatzMeldung Monat GemeindeBezeichnung Firma FirmaStrasse FirmaPLZ FirmaOrt GemeindeNummer "
     "SummeBMGLKommSt SummeKommSt AufrSummeBMGLKommSt AufrSummeKommSt GesamtBMGLKommSt GesamtKommSt"},
    {65342, "Gemeindeabrechnung (Liste)", 0, 0x22, "3:4 7:4 9:7 15:5", 29, "41 42 45 48 51 54",
     "Monat GemeindeBezeichnung GemeindeStrasse GemeindePLZ GemeindeOrt SumGroup1:BMGLKommSt SumGroup1:KommSt "
     "GesamtKommStDetail KommStAndererProzentsatzMeldung Vorname Nachname Titel AufrollungText BetriebBezeichnung "
     "BMGLKommSt KommSt Firma"},
    {65478, "Lohnkonto", 1, 0x22, "15:35", 577, "41 42 43 46",
     "LohnartLohnartNr Bezeichnung Abzug Summe1 Summe2 Summe3 Summe4 Summe5 Summe6 Summe7 Summe8 Summe9 Summe10 "
     "Summe11 Summe12 Summe Firma Jahr Nr Beruf DienstverhKurz LStTyp Monatsentgelt Vorname Nachname Titel SVNr "
     "SVGruppeReport Freibetrag Stundenentgelt StrasseExp Geburtsdatum Lehrling Absetzbetrag Wochenstunden PLZ Ort "
     "Eintritt Austritt Entgeltanspruch Auszahlungstag Angehoerige SummeBrutto1 SummeBrutto2 SummeBrutto3 "
     "SummeBrutto4 SummeBrutto5 SummeBrutto6 SummeBrutto7 SummeBrutto8 SummeBrutto9 SummeBrutto10 SummeBrutto11 "
     "SummeBrutto12 SummeBrutto SummeSVLfd1 SummeSVLfd2 SummeSVLfd3 SummeSVLfd4 SummeSVLfd5 SummeSVLfd6 "
     "SummeSVLfd7 SummeSVLfd8 SummeSVLfd9 SummeSVLfd10 SummeSVLfd11 SummeSVLfd12 SummeSVLfd SummeSVSZ1 SummeSVSZ2 "
     "SummeSVSZ3 SummeSVSZ4 SummeSVSZ5 SummeSVSZ6 SummeSVSZ7 SummeSVSZ8 SummeSVSZ9 SummeSVSZ10 SummeSVSZ11 "
     "SummeSVSZ12 SummeSVSZ SummeLStLfd1 SummeLStLfd2 SummeLStLfd3 SummeLStLfd4 SummeLStLfd5 SummeLStLfd6 "
     "SummeLStLfd7 SummeLStLfd8 SummeLStLfd9 SummeLStLfd10 SummeLStLfd11 SummeLStLfd12 SummeLStLfd SummeLStSZ1 "
     "SummeLStSZ2 SummeLStSZ3 SummeLStSZ4 SummeLStSZ5 SummeLStSZ6 SummeLStSZ7 SummeLStSZ8 SummeLStSZ9 SummeLStSZ10 "
     "SummeLStSZ11 SummeLStSZ12 SummeLStSZ SummeLStFest1 SummeLStFest2 SummeLStFest3 SummeLStFest4 SummeLStFest5 "
     "SummeLStFest6 SummeLStFest7 SummeLStFest8 SummeLStFest9 SummeLStFest10 SummeLStFest11 SummeLStFest12 "
     "SummeLStFest SummeNettoRichtig1 SummeNettoRichtig2 SummeNettoRichtig3 SummeNettoRichtig4 SummeNettoRichtig5 "
     "SummeNettoRichtig6 SummeNettoRichtig7 SummeNettoRichtig8 SummeNettoRichtig9 SummeNettoRichtig10 "
     "SummeNettoRichtig11 SummeNettoRichtig12 SummeNettoRichtig SummeSonstAbzuege1 SummeSonstAbzuege2 "
     "SummeSonstAbzuege3 SummeSonstAbzuege4 SummeSonstAbzuege5 SummeSonstAbzuege6 SummeSonstAbzuege7 "
     "SummeSonstAbzuege8 SummeSonstAbzuege9 SummeSonstAbzuege10 SummeSonstAbzuege11 SummeSonstAbzuege12 "
     "SummeSonstAbzuege SummeCentausgleich1 SummeCentausgleich2 SummeCentausgleich3 SummeCentausgleich4 "
     "SummeCentausgleich5 SummeCentausgleich6 SummeCentausgleich7 SummeCentausgleich8 SummeCentausgleich9 "
     "SummeCentausgleich10 SummeCentausgleich11 SummeCentausgleich12 SummeCentausgleich SummeNetto1 SummeNetto2 "
     "SummeNetto3 SummeNetto4 SummeNetto5 SummeNetto6 SummeNetto7 SummeNetto8 SummeNetto9 SummeNetto10 "
     "SummeNetto11 SummeNetto12 SummeNetto MaxJ6 MaxJ61 MaxJ62 MaxJ63 MaxJ64 MaxJ65 MaxJ66 MaxJ67 MaxJ68 MaxJ69 "
     "MaxJ610 MaxJ611 MaxJ612 SummeSVTage1 SummeSVTage2 SummeSVTage3 SummeSVTage4 SummeSVTage5 SummeSVTage6 "
     "SummeSVTage7 SummeSVTage8 SummeSVTage9 SummeSVTage10 SummeSVTage11 SummeSVTage12 SummeLStTage1 SummeLStTage2 "
     "SummeLStTage3 SummeLStTage4 SummeLStTage5 SummeLStTage6 SummeLStTage7 SummeLStTage8 SummeLStTage9 "
     "SummeLStTage10 SummeLStTage11 SummeLStTage12 SummeSVTage SummeLStTage SummeUeberstunden1 SummeUeberstunden2 "
     "SummeUeberstunden3 SummeUeberstunden4 SummeUeberstunden5 SummeUeberstunden6 SummeUeberstunden7 "
     "SummeUeberstunden8 SummeUeberstunden9 SummeUeberstunden10 SummeUeberstunden11 SummeUeberstunden12 "
     "SummeUeberstunden SummeBMGLSVLfd1 SummeBMGLSVLfd2 SummeBMGLSVLfd3 SummeBMGLSVLfd4 SummeBMGLSVLfd5 "
     "SummeBMGLSVLfd6 SummeBMGLSVLfd7 SummeBMGLSVLfd8 SummeBMGLSVLfd9 SummeBMGLSVLfd10 SummeBMGLSVLfd11 "
     "SummeBMGLSVLfd12 SummeBMGLSVLfd SummeBMGLSVSZ1 SummeBMGLSVSZ2 SummeBMGLSVSZ3 SummeBMGLSVSZ4 SummeBMGLSVSZ5 "
     "SummeBMGLSVSZ6 SummeBMGLSVSZ7 SummeBMGLSVSZ8 SummeBMGLSVSZ9 SummeBMGLSVSZ10 SummeBMGLSVSZ11 SummeBMGLSVSZ12 "
     "SummeBMGLSVSZ SummeBMGLLStLfd1 SummeBMGLLStLfd2 SummeBMGLLStLfd3 SummeBMGLLStLfd4 SummeBMGLLStLfd5 "
     "SummeBMGLLStLfd6 SummeBMGLLStLfd7 SummeBMGLLStLfd8 SummeBMGLLStLfd9 SummeBMGLLStLfd10 SummeBMGLLStLfd11 "
     "SummeBMGLLStLfd12 SummeBMGLLStLfd SummeBMGLLStSZ1 SummeBMGLLStSZ2 SummeBMGLLStSZ3 SummeBMGLLStSZ4 "
     "SummeBMGLLStSZ5 SummeBMGLLStSZ6 SummeBMGLLStSZ7 SummeBMGLLStSZ8 SummeBMGLLStSZ9 SummeBMGLLStSZ10 "
     "SummeBMGLLStSZ11 SummeBMGLLStSZ12 SummeBMGLLStSZ SummeBMGLLStFest1 SummeBMGLLStFest2 SummeBMGLLStFest3 "
     "SummeBMGLLStFest4 SummeBMGLLStFest5 SummeBMGLLStFest6 SummeBMGLLStFest7 SummeBMGLLStFest8 SummeBMGLLStFest9 "
     "SummeBMGLLStFest10 SummeBMGLLStFest11 SummeBMGLLStFest12 SummeBMGLLStFest SummeBMGLDB1 SummeBMGLDB2 "
     "SummeBMGLDB3 SummeBMGLDB4 SummeBMGLDB5 SummeBMGLDB6 SummeBMGLDB7 SummeBMGLDB8 SummeBMGLDB9 SummeBMGLDB10 "
     "SummeBMGLDB11 SummeBMGLDB12 SummeBMGLDB SummeDB1 SummeDB2 SummeDB3 SummeDB4 SummeDB5 SummeDB6 SummeDB7 "
     "SummeDB8 SummeDB9 SummeDB10 SummeDB11 SummeDB12 SummeDB SummeBMGLDZ1 SummeBMGLDZ2 SummeBMGLDZ3 SummeBMGLDZ4 "
     "SummeBMGLDZ5 SummeBMGLDZ6 SummeBMGLDZ7 SummeBMGLDZ8 SummeBMGLDZ9 SummeBMGLDZ10 SummeBMGLDZ11 SummeBMGLDZ12 "
     "SummeBMGLDZ SummeDZ1 SummeDZ2 SummeDZ3 SummeDZ4 SummeDZ5 SummeDZ6 SummeDZ7 SummeDZ8 SummeDZ9 SummeDZ10 "
     "SummeDZ11 SummeDZ12 SummeDZ SummeBMGLKommSt1 SummeBMGLKommSt2 SummeBMGLKommSt3 SummeBMGLKommSt4 "
     "SummeBMGLKommSt5 SummeBMGLKommSt6 SummeBMGLKommSt7 SummeBMGLKommSt8 SummeBMGLKommSt9 SummeBMGLKommSt10 "
     "SummeBMGLKommSt11 SummeBMGLKommSt12 SummeBMGLKommSt SummeKommSt1 SummeKommSt2 SummeKommSt3 SummeKommSt4 "
     "SummeKommSt5 SummeKommSt6 SummeKommSt7 SummeKommSt8 SummeKommSt9 SummeKommSt10 SummeKommSt11 SummeKommSt12 "
     "SummeKommSt SummeBMGLMV1 SummeBMGLMV2 SummeBMGLMV3 SummeBMGLMV4 SummeBMGLMV5 SummeBMGLMV6 SummeBMGLMV7 "
     "SummeBMGLMV8 SummeBMGLMV9 SummeBMGLMV10 SummeBMGLMV11 SummeBMGLMV12 SummeBMGLMV SummeMV1 SummeMV2 SummeMV3 "
     "SummeMV4 SummeMV5 SummeMV6 SummeMV7 SummeMV8 SummeMV9 SummeMV10 SummeMV11 SummeMV12 SummeMV SummeWF1 "
     "SummeWF2 SummeWF3 SummeWF4 SummeWF5 SummeWF6 SummeWF7 SummeWF8 SummeWF9 SummeWF10 SummeWF11 SummeWF12 "
     "SummeWF Pendlerpauschale1 Pendlerpauschale2 Pendlerpauschale3 Pendlerpauschale4 Pendlerpauschale5 "
     "Pendlerpauschale6 Pendlerpauschale7 Pendlerpauschale8 Pendlerpauschale9 Pendlerpauschale10 "
     "Pendlerpauschale11 Pendlerpauschale12 PendlerEuro1 PendlerEuro2 PendlerEuro3 PendlerEuro4 PendlerEuro5 "
     "PendlerEuro6 PendlerEuro7 PendlerEuro8 PendlerEuro9 PendlerEuro10 PendlerEuro11 PendlerEuro12 "
     "Pendlerpauschale PendlerEuro NutzungWerkverkehr1 NutzungWerkverkehr2 NutzungWerkverkehr3 NutzungWerkverkehr4 "
     "NutzungWerkverkehr5 NutzungWerkverkehr6 NutzungWerkverkehr7 NutzungWerkverkehr8 NutzungWerkverkehr9 "
     "NutzungWerkverkehr10 NutzungWerkverkehr11 NutzungWerkverkehr12 NutzungFirmenKFZ1 NutzungFirmenKFZ2 "
     "NutzungFirmenKFZ3 NutzungFirmenKFZ4 NutzungFirmenKFZ5 NutzungFirmenKFZ6 NutzungFirmenKFZ7 NutzungFirmenKFZ8 "
     "NutzungFirmenKFZ9 NutzungFirmenKFZ10 NutzungFirmenKFZ11 NutzungFirmenKFZ12 TageLSt26_9 TageLSt26_91 "
     "TageLSt26_92 TageLSt26_93 TageLSt26_94 TageLSt26_95 TageLSt26_96 TageLSt26_97 TageLSt26_98 TageLSt26_99 "
     "TageLSt26_910 TageLSt26_911 TageLSt26_912 Betrieb1 Betrieb2 Betrieb3 Betrieb4 Betrieb5 Betrieb6 Betrieb7 "
     "Betrieb8 Betrieb9 Betrieb10 Betrieb11 Betrieb12 Gemeinde1 Gemeinde2 Gemeinde3 Gemeinde4 Gemeinde5 Gemeinde6 "
     "Gemeinde7 Gemeinde8 Gemeinde9 Gemeinde10 Gemeinde11 Gemeinde12 GKK1 GKK2 GKK3 GKK4 GKK5 GKK6 GKK7 GKK8 GKK9 "
     "GKK10 GKK11 GKK12"},
    {65324, "Lohnkonto Betrieb", 1, 0x22, "15:35", 526, "41 42 43 46",
     "LohnartLohnartNr Bezeichnung Abzug Summe1 Summe2 Summe3 Summe4 Summe5 Summe6 Summe7 Summe8 Summe9 Summe10 "
     "Summe11 Summe12 Summe Firma Jahr Betrieb BetriebStrasse BetriebPLZ BetriebOrt DurchschnAnzDN SummeBrutto1 "
     "SummeBrutto2 SummeBrutto3 SummeBrutto4 SummeBrutto5 SummeBrutto6 SummeBrutto7 SummeBrutto8 SummeBrutto9 "
     "SummeBrutto10 SummeBrutto11 SummeBrutto12 SummeBrutto SummeSVLfd1 SummeSVLfd2 SummeSVLfd3 SummeSVLfd4 "
     "SummeSVLfd5 SummeSVLfd6 SummeSVLfd7 SummeSVLfd8 SummeSVLfd9 SummeSVLfd10 SummeSVLfd11 SummeSVLfd12 "
     "SummeSVLfd SummeSVSZ1 SummeSVSZ2 SummeSVSZ3 SummeSVSZ4 SummeSVSZ5 SummeSVSZ6 SummeSVSZ7 SummeSVSZ8 "
     "SummeSVSZ9 SummeSVSZ10 SummeSVSZ11 SummeSVSZ12 SummeSVSZ SummeLStLfd1 SummeLStLfd2 SummeLStLfd3 SummeLStLfd4 "
     "SummeLStLfd5 SummeLStLfd6 SummeLStLfd7 SummeLStLfd8 SummeLStLfd9 SummeLStLfd10 SummeLStLfd11 SummeLStLfd12 "
     "SummeLStLfd SummeLStSZ1 SummeLStSZ2 SummeLStSZ3 SummeLStSZ4 SummeLStSZ5 SummeLStSZ6 SummeLStSZ7 SummeLStSZ8 "
     "SummeLStSZ9 SummeLStSZ10 SummeLStSZ11 SummeLStSZ12 SummeLStSZ SummeLStFest1 SummeLStFest2 SummeLStFest3 "
     "SummeLStFest4 SummeLStFest5 SummeLStFest6 SummeLStFest7 SummeLStFest8 SummeLStFest9 SummeLStFest10 "
     "SummeLStFest11 SummeLStFest12 SummeLStFest SummeNettoRichtig1 SummeNettoRichtig2 SummeNettoRichtig3 "
     "SummeNettoRichtig4 SummeNettoRichtig5 SummeNettoRichtig6 SummeNettoRichtig7 SummeNettoRichtig8 "
     "SummeNettoRichtig9 SummeNettoRichtig10 SummeNettoRichtig11 SummeNettoRichtig12 SummeNettoRichtig "
     "SummeSonstAbzuege1 SummeSonstAbzuege2 SummeSonstAbzuege3 SummeSonstAbzuege4 SummeSonstAbzuege5 "
     "SummeSonstAbzuege6 SummeSonstAbzuege7 SummeSonstAbzuege8 SummeSonstAbzuege9 SummeSonstAbzuege10 "
     "SummeSonstAbzuege11 SummeSonstAbzuege12 SummeSonstAbzuege SummeCentausgleich1 SummeCentausgleich2 "
     "SummeCentausgleich3 SummeCentausgleich4 SummeCentausgleich5 SummeCentausgleich6 SummeCentausgleich7 "
     "SummeCentausgleich8 SummeCentausgleich9 SummeCentausgleich10 SummeCentausgleich11 SummeCentausgleich12 "
     "SummeCentausgleich SummeNetto1 SummeNetto2 SummeNetto3 SummeNetto4 SummeNetto5 SummeNetto6 SummeNetto7 "
     "SummeNetto8 SummeNetto9 SummeNetto10 SummeNetto11 SummeNetto12 SummeNetto SummeSVDGA1 SummeSVDGA2 "
     "SummeSVDGA3 SummeSVDGA4 SummeSVDGA5 SummeSVDGA6 SummeSVDGA7 SummeSVDGA8 SummeSVDGA9 SummeSVDGA10 "
     "SummeSVDGA11 SummeSVDGA12 SummeSVDGA SummeDB1 SummeDB2 SummeDB3 SummeDB4 SummeDB5 SummeDB6 SummeDB7 SummeDB8 "
     "SummeDB9 SummeDB10 SummeDB11 SummeDB12 SummeDB SummeDZ1 SummeDZ2 SummeDZ3 SummeDZ4 SummeDZ5 SummeDZ6 "
     "SummeDZ7 SummeDZ8 SummeDZ9 SummeDZ10 SummeDZ11 SummeDZ12 SummeDZ SummeKommSt1 SummeKommSt2 SummeKommSt3 "
     "SummeKommSt4 SummeKommSt5 SummeKommSt6 SummeKommSt7 SummeKommSt8 SummeKommSt9 SummeKommSt10 SummeKommSt11 "
     "SummeKommSt12 SummeKommSt SummeUBahnSt1 SummeUBahnSt2 SummeUBahnSt3 SummeUBahnSt4 SummeUBahnSt5 "
     "SummeUBahnSt6 SummeUBahnSt7 SummeUBahnSt8 SummeUBahnSt9 SummeUBahnSt10 SummeUBahnSt11 SummeUBahnSt12 "
     "SummeUBahnSt SummeKosten1 SummeKosten2 SummeKosten3 SummeKosten4 SummeKosten5 SummeKosten6 SummeKosten7 "
     "SummeKosten8 SummeKosten9 SummeKosten10 SummeKosten11 SummeKosten12 SummeKosten SummeBMGLSVLfd1 "
     "SummeBMGLSVLfd2 SummeBMGLSVLfd3 SummeBMGLSVLfd4 SummeBMGLSVLfd5 SummeBMGLSVLfd6 SummeBMGLSVLfd7 "
     "SummeBMGLSVLfd8 SummeBMGLSVLfd9 SummeBMGLSVLfd10 SummeBMGLSVLfd11 SummeBMGLSVLfd12 SummeBMGLSVLfd "
     "SummeBMGLSVSZ1 SummeBMGLSVSZ2 SummeBMGLSVSZ3 SummeBMGLSVSZ4 SummeBMGLSVSZ5 SummeBMGLSVSZ6 SummeBMGLSVSZ7 "
     "SummeBMGLSVSZ8 SummeBMGLSVSZ9 SummeBMGLSVSZ10 SummeBMGLSVSZ11 SummeBMGLSVSZ12 SummeBMGLSVSZ SummeBMGLLStLfd1 "
     "SummeBMGLLStLfd2 SummeBMGLLStLfd3 SummeBMGLLStLfd4 SummeBMGLLStLfd5 SummeBMGLLStLfd6 SummeBMGLLStLfd7 "
     "SummeBMGLLStLfd8 SummeBMGLLStLfd9 SummeBMGLLStLfd10 SummeBMGLLStLfd11 SummeBMGLLStLfd12 SummeBMGLLStLfd "
     "SummeBMGLLStSZ1 SummeBMGLLStSZ2 SummeBMGLLStSZ3 SummeBMGLLStSZ4 SummeBMGLLStSZ5 SummeBMGLLStSZ6 "
     "SummeBMGLLStSZ7 SummeBMGLLStSZ8 SummeBMGLLStSZ9 SummeBMGLLStSZ10 SummeBMGLLStSZ11 SummeBMGLLStSZ12 "
     "SummeBMGLLStSZ SummeBMGLLStFest1 SummeBMGLLStFest2 SummeBMGLLStFest3 SummeBMGLLStFest4 SummeBMGLLStFest5 "
     "SummeBMGLLStFest6 SummeBMGLLStFest7 SummeBMGLLStFest8 SummeBMGLLStFest9 SummeBMGLLStFest10 "
     "SummeBMGLLStFest11 SummeBMGLLStFest12 SummeBMGLLStFest SummeBMGLDB1 SummeBMGLDB2 SummeBMGLDB3 SummeBMGLDB4 "
     "SummeBMGLDB5 SummeBMGLDB6 SummeBMGLDB7 SummeBMGLDB8 SummeBMGLDB9 SummeBMGLDB10 SummeBMGLDB11 SummeBMGLDB12 "
     "SummeBMGLDB SummeBMGLDZ1 SummeBMGLDZ2 SummeBMGLDZ3 SummeBMGLDZ4 SummeBMGLDZ5 SummeBMGLDZ6 SummeBMGLDZ7 "
     "SummeBMGLDZ8 SummeBMGLDZ9 SummeBMGLDZ10 SummeBMGLDZ11 SummeBMGLDZ12 SummeBMGLDZ SummeBMGLKommSt1 "
     "SummeBMGLKommSt2 SummeBMGLKommSt3 SummeBMGLKommSt4 SummeBMGLKommSt5 SummeBMGLKommSt6 SummeBMGLKommSt7 "
     "SummeBMGLKommSt8 SummeBMGLKommSt9 SummeBMGLKommSt10 SummeBMGLKommSt11 SummeBMGLKommSt12 SummeBMGLKommSt "
     "SummeBMGLMV1 SummeBMGLMV2 SummeBMGLMV3 SummeBMGLMV4 SummeBMGLMV5 SummeBMGLMV6 SummeBMGLMV7 SummeBMGLMV8 "
     "SummeBMGLMV9 SummeBMGLMV10 SummeBMGLMV11 SummeBMGLMV12 SummeBMGLMV SummeMV1 SummeMV2 SummeMV3 SummeMV4 "
     "SummeMV5 SummeMV6 SummeMV7 SummeMV8 SummeMV9 SummeMV10 SummeMV11 SummeMV12 SummeMV SummeUeberstunden1 "
     "SummeUeberstunden2 SummeUeberstunden3 SummeUeberstunden4 SummeUeberstunden5 SummeUeberstunden6 "
     "SummeUeberstunden7 SummeUeberstunden8 SummeUeberstunden9 SummeUeberstunden10 SummeUeberstunden11 "
     "SummeUeberstunden12 SummeUeberstunden SummeWochenUBahnSt1 SummeWochenUBahnSt2 SummeWochenUBahnSt3 "
     "SummeWochenUBahnSt4 SummeWochenUBahnSt5 SummeWochenUBahnSt6 SummeWochenUBahnSt7 SummeWochenUBahnSt8 "
     "SummeWochenUBahnSt9 SummeWochenUBahnSt10 SummeWochenUBahnSt11 SummeWochenUBahnSt12 SummeWochenUBahnSt "
     "SummeWF1 SummeWF2 SummeWF3 SummeWF4 SummeWF5 SummeWF6 SummeWF7 SummeWF8 SummeWF9 SummeWF10 SummeWF11 "
     "SummeWF12 SummeWF Pendlerpauschale1 Pendlerpauschale2 Pendlerpauschale3 Pendlerpauschale4 Pendlerpauschale5 "
     "Pendlerpauschale6 Pendlerpauschale7 Pendlerpauschale8 Pendlerpauschale9 Pendlerpauschale10 "
     "Pendlerpauschale11 Pendlerpauschale12 Pendlerpauschale MaxAnzDN1 MaxAnzDN2 MaxAnzDN3 MaxAnzDN4 MaxAnzDN5 "
     "MaxAnzDN6 MaxAnzDN7 MaxAnzDN8 MaxAnzDN9 MaxAnzDN10 MaxAnzDN11 MaxAnzDN12 MaxAnzDN"},
    {65492, "Kommunalsteuer - Erklärung", 0, 0x20, "3:8 7:5 9:11 15:6", 39, "41 42 45 48 51 54 60",
     "Jahr Firma FirmaStrasse FirmaPLZ FirmaOrt GemeindeBezeichnung GemeindeNummer Bundesland FABezeichnung "
     "FASteuerNr FANr SumGroup1:SummeBMGLKommSt SumGroup1:SummeBMGLKommStKorr SumGroup1:KommSt MonatText "
     "SummeBMGLKommSt SummeBMGLKommStKorr KommSt"},
    {65369, "Kommunalsteuer - Erklärung", 0, 0x2002, "1:81 15:7", 150, "8 9 10 11 14 25 30 64 70 74",
     "FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt FANr FASteuerNr GemeindeBetriebsstaette StrasseBetriebsstaette "
     "PLZBetriebsstaette OrtBetriebsstaette JahrText AnzahlBeilagen LfdSummeBMGL SteuersatzGesamt LfdSummeKommSt "
     "BeraterBezeichnung BeraterStrasse BeraterPLZ BeraterOrt BeraterTelefon GemeindeKennziffer GemeindePLZ "
     "GemeindeBezeichnung BMGLJahr Steuersatz KommStJahr Uebertrag"},
    {65465, "Dienstgeberabgabe - Jahreserklärung", 0, 0x20, "3:5 7:5 9:9 15:6", 34, "14 41 42 45 51 54 60",
     "Jahr BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt GemeindeNummer SumGroup1:AnzahlAlle "
     "SumGroup1:AnzahlFrei SumGroup1:AnzahlPflichtig SumGroup1:BetragMonat MonatText AnzahlAlle AnzahlFrei "
     "AnzahlPflichtig BetragMonat Firma"},
    {65510, "Buchungsbeleg", 0, 0x22, "3:4 7:4 9:4 15:5", 26, "41 42 45 48 51 54",
     "Monat BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:Soll SumGroup1:Haben Nr Bezeichnung "
     "Soll Haben Firma"},
    {65389, "Überweisungsliste Dienstgeber", 0, 0x2, "1:1 15:28", 38, "41 42 45 48 54 57 63 65",
     "Monat Bezeichnung Faelligkeit Bank AuftraggeberBank BLZText BLZ AuftraggeberBLZ KontoNrText KontoNr "
     "AuftraggeberKontoNr Kundendaten Verwendungszweck BetragText BetragText2 BetragText3 SummeText Betrag Betrag2 "
     "Betrag3 Summe ZusatzInformation Firma"},
    {65509, "Buchungsbeleg (Firma)", 0, 0x2, "1:1 7:4 14:3 15:5", 22, "41 42 45 48 51",
     "Monat SumGroup1:Soll SumGroup1:Haben Nr Bezeichnung Soll Haben Firma"},
    {65491, "Kostenstellenbeleg", 0, 0x22, "3:4 7:6 9:4 15:7", 30, "41 42 45 48 51 54",
     "Monat BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:Soll SumGroup1:Haben Nr Bezeichnung "
     "KoStNr KoStBezeichnung Soll Haben Firma"},
    {65490, "Kostenstellenbeleg (Firma)", 0, 0x22, "3:1 7:6 9:3 15:7", 26, "41 42 45 48 51",
     "Monat SumGroup1:Soll SumGroup1:Haben Nr Bezeichnung KoStNr KoStBezeichnung Soll Haben Firma"},
    {65431, "Kostenstellenbeleg", 0, 0x22, "3:4 7:6 9:4 15:7", 30, "41 42 45 48 51 54",
     "Jahr BetriebBezeichnung BetriebStrasse BetriebPLZ BetriebOrt SumGroup1:Soll SumGroup1:Haben Nr Bezeichnung "
     "KoStNr KoStBezeichnung Soll Haben Firma"},
    {65430, "Kostenstellenbeleg (Firma)", 0, 0x22, "3:1 7:6 9:3 15:7", 26, "41 42 45 48 51",
     "Jahr SumGroup1:Soll SumGroup1:Haben Nr Bezeichnung KoStNr KoStBezeichnung Soll Haben Firma"},
    // The lists of the menu "Sonstige" and the booking accounts' master sheet.
    {65462, "Urlaub - Liste", 0, 0x62, "1:1 3:1 7:4 9:4 15:5", 24, "41 42 45 48 51 58",
     "Jahr Nr Vorname Nachname Titel SumGroup1:Arbeitstage Von Bis Arbeitstage Bemerkung Firma"},
    {65444, "Urlaubsblatt", 0, 0x62, "1:1 3:11 7:4 9:4 15:5", 34, "41 42 45 48 51 58",
     "Nr Vorname Nachname Titel Anspruch Stichtag RestVJ UrlaubVerbraucht RestUrlaub SumGroup1:Arbeitstage Von Bis "
     "Arbeitstage Bemerkung Firma"},
    {65484, "Krankenstand - Liste", 1, 0x2, "1:1 7:7 15:8", 25, "41 42 45 48",
     "Jahr Nr Vorname Nachname Titel KSTage Von Bis Arbeitstage Grund Firma"},
    {65470, "Benachrichtigungen - Liste", 0, 0x2, "1:1 7:4 15:5", 19, "41 42 45 48",
     "Monat Nr Vorname Nachname Titel Datum Nachricht Firma"},
    {65445, "Buchungsbeleg - Stammblatt", 1, 0x2, "1:1 2:3 15:4", 17, "41 42 45 48",
     "Monat Tabelle Bezeichnung Konto KontoBez KoStBez Firma"},
    {65373, "Pfändungsübersicht", 1, 0x22, "3:1 7:9 9:6 15:10", 35, "42 45 51 54 64",
     "Vorname Nachname SummeBetrag SummeGepfaendeterBetrag SummeBezahlterBetrag Datum Rang AZGericht GlaeubigerName "
     "VertreterName Betrag GepfaendeterBetrag BezahlterBetrag Art Firma"},
    {65350, "Pfändung Abrechnungsübersicht", 0, 0x22, "3:16 7:7 9:6 15:8", 46, "42 45 51 54",
     "GlaeubigerName VertreterName GlaeubigerStrasse VertreterStrasse GlaeubigerPLZ GlaeubigerOrt VertreterPLZ "
     "VertreterOrt Pfaendungsbetrag KostenersatzBetrag SummeSonstigeSpesen OffenerBetrag SumGroup1:Betrag "
     "SumGroup1:Kostenersatz SumGroup1:SpesenLfd SumGroup1:SonstigeSpesen MonatAbrechnung Betrag Kostenersatz "
     "SpesenLfd SonstigeSpesen AusUHBetrag Bezahlt Firma"},
    {65520, "Datenträger-Begleitzettel", 0, 0x20, "15:13", 22, "42 54",
     "FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt BankBezeichnung BankStrasse BankPLZ BankOrt KontoNr Anzahl SummeBetrag Firma FilterReportText Monat"},
    {65239, "SEPA-Zahlschein (Betriebsrat)", 1, 0x39, "15:23", 23, "75",
     "SummeBRU SummeBRU00 BetriebsratSEPAIBAN BetriebsratSEPABIC BetriebsratBezeichnung Kundendaten Monat MonatKurz SEPAIBAN FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65438, "Zahlschein (Finanzamt)", 1, 0x39, "15:31", 31, "36 37 38",
     "Betrag FAKontoNr FABLZ FABezeichnung FANr FASteuerNr Monat Text3 Text4 Text5 KontoNr BLZ FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65278, "SEPA-Zahlschein (Finanzamt)", 1, 0x39, "15:28", 28, "75",
     "Betrag Betrag00 FASEPAIBAN FASEPABIC Kundendaten FABezeichnung Monat Text3 Text4 Text5 FAVerwendungszweck FANr FASteuerNr MonatKurz SEPAIBAN FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65424, "Betrieblicher Vorsorgebeitrag - Meldung", 1, 0x24, "7:48 15:17", 65, "8 10 11 14 16 23 24 26 69 70",
     "KassaBezeichnung DGKontoNr FASteuerNr FANr Firma FirmaTelefon FirmaPLZ FirmaOrt FirmaStrasse BeraterBezeichnung "
     "BeraterTelefon BeraterPLZ BeraterOrt BeraterStrasse MonatExp SummeMVOhneZuschlag MVZuschlag SummeMV"},
    {65328, "Übersicht verminderte AV-Beiträge", 0, 0x62, "3:3 7:3 9:2 15:16", 33, "41 42 45 48 51 54",
     "KassaBezeichnung Monat DGKontoNr SummeAVKuerzung MonatAVKuerzung BeitragN25a BeitragN25b BeitragN25c BeitragN25d "
     "BeitragN25e Firma"},
    {65379, "Service-Entgelt - Meldung", 1, 0x24, "7:43 15:12", 55, "8 10 11 14 16 23 24 26 69",
     "JahrTextServiceEntgelt KassaBezeichnung DGKontoNr Firma FirmaTelefon FirmaPLZ FirmaOrt FirmaStrasse "
     "BeraterBezeichnung BeraterTelefon BeraterPLZ BeraterOrt BeraterStrasse SummeECardGebuehr"},
    {65410, "Werkvertragmeldung", 0, 0x20, "15:154", 154, "3 8 10 11 14 29 30 70",
     "Jahr Name Titel StrasseExp PLZ Ort SVNr Geburtsdatum DienstnehmerFANr DienstnehmerFASteuerNr LeistungFreieDN "
     "SummeBrutto SummeSVGesamtPositiv SummeMV SummeUSt Firma FirmaStrasse FirmaPLZ FirmaOrt FirmaTelefon FirmaTelefax "
     "FANr FASteuerNr"},
    {65518, "Beitragsnachweisung", 0, 0x20, "3:223 9:1 15:9", 233, "7 10 11 12 13 14 15 16 17 18 19 56 67 72",
     "GeringfuegigText Berichtigung MalusArb MalusAng MalusArbAnzahl MalusAngAnzahl KassaBezeichnung Zeitraum DGKontoNr "
     "FASteuerNr FANr Firma FirmaStrasse FirmaPLZ FirmaOrt AnzahlArbeiter AnzahlArbLehrling AnzahlArbGeringf "
     "AnzahlAngLehrling AnzahlAngestellter AnzahlAngGeringf SummeBMGLKU SummeKU KUProzent SummeBMGLWF SummeWF WFProzent "
     "SummeBMGLLK SummeLK LKProzent SummeBMGLSW SummeSW SWProzent SummeBMGLIE SummeIE IEProzent SummeBMGLNB SummeNB "
     "NBProzent SummeMV SummeMVZuschlag SummeECardGebuehr SummeAufloesungsAbgabeBetrag SummeBMGLUnbUrlaub "
     "SummeBMGLSVLfdGeschaeftsfuehrer SummeBMGLSVSZGeschaeftsfuehrer AnzahlGeschaeftsfuehrer Gesamtsumme SVGruppe "
     "SVGruppeText SummeBMGLSV SVProzent SummeSV SummeBMGLSVLfd SummeBMGLSVSZ"},
    {65436, "Zahlschein (Krankenkassa)", 1, 0x39, "15:26", 26, "36 37 38",
     "Betrag KassaKontoNr KassaBLZ KassaBezeichnung Text1 Text2 Zeitraum GeringfuegigText KontoNr BLZ Firma FirmaStrasse FirmaPLZ FirmaOrt AutoBankDGKontoNr"},
    {65277, "SEPA-Zahlschein (Krankenkassa)", 1, 0x39, "15:24", 24, "75",
     "Betrag Betrag00 KassaIBAN KassaBIC KassaBezeichnung Text1 Text2 Zeitraum GeringfuegigText Text1Kurz Text2_1 Text2_2 ZeitraumKurz GeringfuegigTextKurz SEPAIBAN Firma FirmaStrasse FirmaPLZ FirmaOrt"},
    {65440, "Zahlschein (Gemeinde)", 1, 0x39, "15:23", 23, "36 37 38",
     "GesamtKommSt GemeindeKontoNr GemeindeBLZ GemeindeBezeichnung Kundendaten Monat KontoNr BLZ FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65280, "SEPA-Zahlschein (Gemeinde)", 1, 0x39, "15:23", 23, "75",
     "GesamtKommSt GesamtKommSt00 GemeindeSEPAIBAN GemeindeSEPABIC GemeindeBezeichnung Kundendaten Monat MonatKurz SEPAIBAN FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65230, "SEPA-Zahlschein (Gewerkschaft)", 1, 0x39, "15:22", 22, "75",
     "SummeGWB SummeGWB00 GewerkschaftSEPAIBAN GewerkschaftSEPABIC GewerkschaftBezeichnung Kundendaten Monat MonatKurz SEPAIBAN FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65272, "Pfändung Zahlscheine", 1, 0x39, "15:24", 24, "14 36 37 38",
     "Betrag KontaktKontoNr KontaktBLZ KontaktName Text1 Text2 Text3 AuftraggeberKontoNr AuftraggeberBLZ FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt PfaendungAbrechnungNr"},
    {65273, "Pfändung SEPA-Zahlscheine", 1, 0x39, "15:26", 26, "14 31 75",
     "Betrag Betrag00 KontaktSEPAIBAN KontaktSEPABIC KontaktName Text1 Text2 Text3 Text1_1 Text1_2 Text2_1 Text2_2 Text3_1 Text3_2 AuftraggeberSEPAIBAN FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt PfaendungAbrechnungNr"},
    {65427, "Zahlschein (U-Bahnsteuer)", 1, 0x39, "15:23", 23, "36 37 38",
     "Betrag GemeindeKontoNr GemeindeBLZ GemeindeBezeichnung Kundendaten Monat KontoNr BLZ FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65275, "SEPA-Zahlschein (U-Bahnsteuer)", 1, 0x39, "15:23", 23, "75",
     "Betrag Betrag00 GemeindeSEPAIBAN GemeindeSEPABIC GemeindeBezeichnung Kundendaten Monat MonatKurz SEPAIBAN FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65461, "Zahlscheine", 1, 0x39, "15:21", 21, "36 37 38",
     "Betrag DienstnehmerKontoNr DienstnehmerBLZ Vorname Nachname Titel Monat KontoNr BLZ FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65282, "SEPA-Zahlscheine", 1, 0x39, "15:20", 20, "75",
     "Betrag Betrag00 DienstnehmerIBAN DienstnehmerSWIFTCode Vorname Nachname Titel MonatKurz Monat SEPAIBAN FirmaBezeichnung FirmaStrasse FirmaPLZ FirmaOrt"},
    {65374, "Überweisungsliste Pfändung", 1, 0x22, "3:6 7:9 9:2 15:10", 36, "42 45 48 51 54",
     "AuftraggeberBank AuftraggeberBLZ AuftraggeberKontoNr SumGroup1:Betrag Vorname Nachname KontaktInterneAZ "
     "KontaktName KontaktBank KontaktBLZ KontaktKontoNr MonatAbrechnung Auszahlungstag Betrag Firma"},
    {65271, "SEPA-Überweisungsliste Pfändung", 1, 0x22, "3:6 7:9 9:2 15:10", 36, "42 45 48 51 54",
     "AuftraggeberBank AuftraggeberSEPABIC AuftraggeberSEPAIBAN SumGroup1:Betrag Vorname Nachname KontaktInterneAZ "
     "KontaktName KontaktBank KontaktSEPABIC KontaktSEPAIBAN MonatAbrechnung Auszahlungstag Betrag Firma"},
    {65425, "Betrieblicher Vorsorgebeitrag - Liste", 0, 0x22, "3:3 7:5 9:4 15:6", 27, "41 42 45 48 51 54",
     "Monat KassaBezeichnung DGKontoNr SumGroup1:BMGLMVLfd SumGroup1:BMGLMVSZ SumGroup1:MV Nr Vorname Nachname Titel "
     "BMGLMVLfd BMGLMVSZ MV Firma"},
    {65493, "Lohnzettel-Liste", 0, 0x2, "1:1 7:6 14:2 15:7", 25, "41 42 45 48 51",
     "Jahr Sum:Bezuege Nr Nachname Vorname Titel SVNr Geburtsdatum Von BisStd Bezuege Firma"},
    {65171, "Lohnzettel", 0, 0x22, "3:236 15:58", 294, "3 11 14 15 29 30 31 73",
     "Von Bis FANr FASteuerNr Nachname Vorname Titel StrasseExp PLZ Ort Stellung SVNrRep Geburtsdatum Weiblich "
     "Maennlich Divers Vollzeit Teilzeit AVAB AEAB PAB AnzahlKinder GatteSVNrRep GatteGeburtsdatumRep L16TopText "
     "L16TopWerte SummeBrutto L16SachbezugText L16SachbezugWerte SummeFB68 L16_68Text L16_68Werte "
     "SummeBruttoLStSZUnterJ6 SummeSVGesamt SummeSV_BruttoLStSZUnterJ6 SummeSV_BruttoLSt67_3_8 SV "
     "SummeLandarbeiterFreibetragAliqt Abzuege Bezuege SummeLStGesamt SummeLStFest LSt L16Text L16Werte L16Text2 "
     "L16Werte2 L16KFZTexte L16KFZWerte Firma FirmaPLZ FirmaOrt FirmaStrasse FirmaTelefon FamBonKindNummer "
     "FamBonNachname FamBonVorname FamBonWohnsitzstaatText FamBonSVNrAndGebDat FamBeih FamBeihPartner "
     "FamUnterhaltszahler FamBonGanzAb FamBonGanzBis FamBonHalbAb FamBonHalbBis"},
    {65419, "Lohnzettel BGN", 0, 0x22, "3:332 9:16 15:107", 455, "11 14 15 29 30 31 73",
     "Von Bis FANr FASteuerNr Nachname Vorname Titel StrasseExp PLZ Ort Stellung SVNrRep Geburtsdatum Weiblich "
     "Maennlich Vollzeit Teilzeit AVAB AEAB AnzahlKinder GatteSVNrRep GatteGeburtsdatumRep SummeBrutto SummeFB68 "
     "SummeBruttoLStSZUnterJ6 SummeSVGesamt SummeSV_BruttoLStSZUnterJ6 SummeSV_BruttoLSt67_3_8 SV "
     "SummeLandarbeiterFreibetragAliqt SummeAushilfskraefte SummePendlerpauschaleAliquot SummePendlerEuro "
     "SummeFreiw16 SummeBruttoLSt67_3_8 SummeBMGLLStFreiSonst Abzuege Bezuege SummeLStGesamt SummeLStFest LSt "
     "SummeBMGLSZTarifLfd SummeBMGLLSt26_4 SummeBMGLLSt26_7 SummeFreibetragAliquot AnzahlMonateWerkverkehr "
     "AnzahlMonateFirmenKFZ SummeMVUebertragungsbetrag BetriebStrasse BetriebHausnummerVon BetriebHausnummerBis "
     "BetriebStiege BetriebTuerTop BetriebPLZ BetriebOrt PolitischeGemeinde GemeindeKennziffer Firma FirmaPLZ "
     "FirmaOrt FirmaStrasse FirmaTelefon KassaNrExp VonMonatSV BisMonatSV AngestellterSV SummeBMGLSVLfd "
     "SummeBMGLSVSZ SummeBMGLMVSV SummeMVSV DGKontoNr SZKennzeichen Frei Geringfuegig SummeBMGLTeilentgelt "
     "SummeTETage FallweiseRep GeringfuegigKuerzerRep MVVonMonat MVBisMonat"},
    {65362, "Drittschuldnererklärung", 0, 0x22, "3:127 7:21 9:92 15:35", 275, "3 8 11 14 29 30 70",
     "GlaeubigerName GlaeubigerStrasse GlaeubigerPLZ GlaeubigerOrt AZGericht VertreterName VertreterStrasse "
     "VertreterPLZ VertreterOrt Vorname Nachname Anerkennung ArtForderung ZeitraumForderung HoeheForderung "
     "WeitereForderungen Forderung1 Forderung2 Forderung3 Forderung1Hoehe Forderung2Hoehe Forderung3Hoehe "
     "BezirksGericht BezirksGerichtStrasse BezirksGerichtPLZ BezirksGerichtOrt UHPflichten TextAngehoerige "
     "VorschussGewaehrt VorschussHoehe GleichrangigeForderung VorrangigeForderung Klage KlageGericht KlageAZ "
     "GruendeKeineZahlung GruendeKeineZahlungText KostenText1 KostenText2 KostenText3 KostenText4 UStText1 UStText2 "
     "UStText3 UStText4 Kosten KontoNrText KostenersatzBezieher KontoNrFeld Bank BLZText BLZFeld FirmaBezeichnung "
     "FirmaStrasse FirmaPLZ FirmaOrt AndererGlaeubiger AndererBetrag AndereUHF1 AndereUHF2 ForderungGericht1 "
     "ForderungGericht2 AndereBehoerde AndereAZBehoerde"},
    {65361, "Verständigung vom Bezugsende", 0, 0x20, "15:25", 25, "11 14 29 70",
     "GlaeubigerName GlaeubigerStrasse GlaeubigerPLZ GlaeubigerOrt AZGericht VertreterName VertreterStrasse "
     "VertreterPLZ VertreterOrt Vorname Nachname"},
    {65524, "Anmeldung", 1, 0x24, "7:106 15:108", 214, "3 8 11 14 15 23 24 26 27 29 30",
     "StornoText KassaBezeichnung DGKontoNr Nachname Titel SVNrRep4 SVNrGeburtsdatumRep8_10 Vorname Geburtsdatum Land "
     "PLZ Ort StrasseExp GeschlechtText StaatText Eintritt Geringf Angestellter SVBonus MVVon MVKLeitzahl Beruf "
     "SVGruppe Firma Betriebsart FirmaTelefon FirmaPLZ FirmaOrt FirmaStrasse BetriebPLZ BetriebOrt BetriebStrasse "
     "FirmaMail BeraterBezeichnung BeraterTelefon BeraterPLZ BeraterOrt BeraterStrasse BeraterMail EFZGesetz "
     "AngGesetz BUAG AndGesetz GesetzText KU LK WF IE NB SW LehrjahrVon LehrzeitEnde LehrjahrBis Verheiratet Verwandt "
     "VerwandtGrund Beteiligt BeteiligtGrund BeteiligtHoehe FreiGesetz Geldbezuege SachbezuegeText Sachbezuege "
     "Gesamtentgelt Wochentage Stunden"},
    {65529, "Abmeldung", 1, 0x24, "7:100 15:178", 278, "3 8 11 14 15 23 24 26 27 29 30",
     "StornoText KassaBezeichnung DGKontoNr Nachname Titel SVNrRep4 SVNrGeburtsdatumRep8_10 Vorname Geburtsdatum "
     "Angestellter AufloesungsAbgabe Geringf Austritt Entgeltanspruch MVBisAusgabe KuendigungsentschVon "
     "KuendigungsentschBis ErsatzleistungVon ErsatzleistungBis Firma Betriebsart FirmaTelefon FirmaPLZ FirmaOrt "
     "FirmaStrasse BetriebPLZ BetriebOrt BetriebStrasse FirmaMail BeraterBezeichnung BeraterTelefon BeraterPLZ "
     "BeraterOrt BeraterStrasse BeraterMail Grund GrundText GesamtentgeltEnde BMGLMalus"},
    {65525, "Änderungsmeldung", 1, 0x24, "7:76 15:99", 175, "3 8 11 14 15 23 24 26 29 30",
     "KassaBezeichnung DGKontoNr Nachname Titel SVNrRep4 SVNrGeburtsdatumRep8_10 Vorname Geburtsdatum Firma "
     "Betriebsart FirmaTelefon FirmaPLZ FirmaOrt FirmaStrasse BetriebPLZ BetriebOrt BetriebStrasse FirmaMail "
     "BeraterBezeichnung BeraterTelefon BeraterPLZ BeraterOrt BeraterStrasse BeraterMail EntgeltAend Aenderung "
     "Geldbezuege SachbezuegeText Sachbezuege Gesamtentgelt Wochentage Stunden MVAend MVKLeitzahl NameAend Name "
     "AdresseAend Adresse LehrjahrAend LehrjahrEndeAend LehrlingEndeAend PruefungAend PruefungAmAend AngestellterAend "
     "VollversicherungAend VollversichertJa VollversichertNein SVGruppeAend SVGruppeAendVon SVGruppe "
     "KuendigungsentschAend KuendigungsentschVon KuendigungsentschBis ErsatzleistungAend ErsatzleistungVon "
     "ErsatzleistungBis SonstigeAend SonstigeAendText"},
    {65366, "Mindestangaben-Anmeldung", 1, 0x24, "7:69 15:20", 89, "7 8 11 14 15 23 24 26 30",
     "StornoText KassaBezeichnung DGKontoNr Nachname GeschlechtText SVNrRep4 SVNrGeburtsdatumRep8_10 Vorname "
     "Geburtsdatum Eintritt BetriebPLZ BetriebOrt FirmaBezeichnung Betriebsart FirmaTelefon FirmaPLZ FirmaOrt "
     "FirmaStrasse FirmaMail BeraterBezeichnung BeraterTelefon BeraterPLZ BeraterOrt BeraterStrasse BeraterMail"},
    {65414, "AnAbmeldung", 1, 0x24, "7:167 15:102", 269, "3 8 11 14 15 23 24 26 27 29 30 56",
     "StornoText KassaBezeichnung DGKontoNr Nachname Titel SVNrRep4 SVNrGeburtsdatumRep8_10 Vorname Geburtsdatum Land "
     "PLZ Ort StrasseExp GeschlechtText StaatText Beruf SVGruppe EintrittMonat EintrittJahr Angestellter Geringf MVVon "
     "Firma Betriebsart FirmaTelefon FirmaPLZ FirmaOrt FirmaStrasse BetriebPLZ BetriebOrt BetriebStrasse FirmaMail "
     "BeraterBezeichnung BeraterTelefon BeraterPLZ BeraterOrt BeraterStrasse BeraterMail EFZGesetz AngGesetz "
     "AndGesetz GesetzText KU LK WF IE NB SW GeldbezuegeEnde SachbezuegeTextEnde SachbezuegeEnde GesamtentgeltEnde "
     "Tag1 Tag2 Tag3 Tag4 Tag5 Tag6 Tag7 Tag8 Tag9 Tag10 Tag11 Tag12 Tag13 Tag14 Tag15 Tag16 "
     "Tag17 Tag18 Tag19 Tag20 Tag21 Tag22 Tag23 Tag24 Tag25 Tag26 Tag27 Tag28 Tag29 Tag30 Tag31"},
    {65439, "Sonderzahlungsmeldung", 1, 0x81A6, "15:14", 124, "8 11 14 23 24 26 29 48 66 68",
     "Nachname Vorname Bezeichnung SVNrRep4 SVNrGeburtsdatumRep8_10 Betrag MonatKurz KassaBezeichnung DGKontoNr Firma "
     "FirmaTelefon FirmaPLZ FirmaOrt FirmaStrasse BeraterBezeichnung BeraterTelefon BeraterPLZ BeraterOrt BeraterStrasse"},
    {65381, "Lohn- und Gehaltsänderungsmeldung", 1, 0x26, "15:17", 139, "8 11 14 15 23 24 26 29 48 66 68",
     "Nachname Vorname SVNrRep4 SVNrGeburtsdatumRep8_10 AenderungAb Betrag Kassenvermerk1 Kassenvermerk2 Kassenvermerk3 "
     "MonatKurz KassaBezeichnung DGKontoNr Firma FirmaTelefon FirmaPLZ FirmaOrt FirmaStrasse FirmaMail "
     "BeraterBezeichnung BeraterTelefon BeraterPLZ BeraterOrt BeraterStrasse"},
    {65396, "Arbeits- und Entgeltbestätigung für Krankengeld", 0, 0x21, "7:222 15:121", 343,
     "3 7 8 14 23 24 26 27 28 29 30",
     "StornoText KassaBezeichnung DGKontoNr Nachname Titel SVNrRep4 SVNrGeburtsdatumRep8_10 Vorname Geburtsdatum "
     "Land PLZ Ort StrasseExp Eintritt Tage5 Tage6 TageSonst TageTurnus ArbeitsfreiMo ArbeitsfreiDi ArbeitsfreiMi "
     "ArbeitsfreiDo ArbeitsfreiFr ArbeitsfreiSa ArbeitsfreiSo AndereRegelung Beruf Angestellter "
     "VertragsbediensteterRep FreierDNRep GrundArbeitsEinstellung UnfallKrankheit LetzterArbeitstag GeloestJaNeinMit "
     "Geloest AustrittGrundAE GrundAEBestaetigungText KontoNrOderIBAN BLZOderBIC SachbezuegeText1 SachbezuegeText2 "
     "SachbezuegeText3 GeldbezuegeVom GeldbezuegeBis GeldbezuegeBetrag SachbezuegeVom1 SachbezuegeVom2 "
     "SachbezuegeVom3 SachbezuegeBis1 SachbezuegeBis2 SachbezuegeBis3 SachbezuegeBetrag1 SachbezuegeBetrag2 "
     "SachbezuegeBetrag3 BezuegeSumme SachbezuegeEnthalten SZAnspruch VordienstzeitenVon VordienstzeitenBis "
     "Vordienstzeiten KuendigungsentschVon KuendigungsentschBis Kuendigungsentsch ErsatzleistungVon "
     "ErsatzleistungBis Ersatzleistung FreiwilligeFortzahlungVon FreiwilligeFortzahlungBis FreiwilligeFortzahlung "
     "Einarbeitungstag1 Einarbeitungstag2 Einarbeitungstag3 Einarbeitungstag4 Einarbeitungstag5 Einarbeitungstag6 "
     "VollesEntgeltBis AnspruchWochen BerechnetJahr BerechnetTag TeilentgeltProzent1 TeilentgeltProzent2 "
     "TeilentgeltDatumVom1 TeilentgeltDatumVom2 TeilentgeltDatumBis1 TeilentgeltDatumBis2 VorerkrankungVom1 "
     "VorerkrankungVom2 VorerkrankungVom3 VorerkrankungVom4 VorerkrankungVom5 VorerkrankungVom6 VorerkrankungBis1 "
     "VorerkrankungBis2 VorerkrankungBis3 VorerkrankungBis4 VorerkrankungBis5 VorerkrankungBis6"},
    {65241, "Arbeits- und Entgeltbestätigung für Wochengeld", 0, 0x21, "7:163 15:64", 227,
     "3 7 8 14 23 24 26 27 28 29 72",
     "StornoText WochGUrlaubVon WochGUrlaubBis WochGArbeitsVerdienstVon WochGArbeitsVerdienstBis "
     "WochGSachbezuegeText1 WochGAusmassSZMonatsBRep WochGAusmassSZWochenBRep KassaBezeichnung DGKontoNr Nachname "
     "Titel SVNrRep4 SVNrGeburtsdatumRep8_10 Vorname Geburtsdatum Land PLZ Ort StrasseExp Eintritt Beruf "
     "Angestellter VertragsbediensteterRep FreierDNRep WochGGrundArbeitsEinstellungText WochGLetzterArbeitstag "
     "WochGGeloestMitAbRep WochGGeloestMit WochGGrundAEBestaetigung KontoNrOderIBAN BLZOderBIC "
     "WochGArbeitsVerdienstNetto WochGArbeitsVerdienstBrutto WochGSachbezuegeEnthalten WochGSachbezuegeWeiter "
     "WochGSZAnspruch WochGUnterbrechungVom1 WochGUnterbrechungVom2 WochGUnterbrechungVom3 WochGUnterbrechungVom4 "
     "WochGUnterbrechungVom5 WochGUnterbrechungVom6 WochGUnterbrechungVom7 WochGUnterbrechungVom8 "
     "WochGUnterbrechungBis1 WochGUnterbrechungBis2 WochGUnterbrechungBis3 WochGUnterbrechungBis4 "
     "WochGUnterbrechungBis5 WochGUnterbrechungBis6 WochGUnterbrechungBis7 WochGUnterbrechungBis8 WochGFortbezug "
     "WochGAnspruchsArtRep1 WochGAnspruchsArtRep2 WochGHalbesEntgeltBisRep WochGMehrAlsHalbesEntgeltBisRep"},
    {65522, "Arbeitsbescheinigung", 0, 0x20, "7:142 9:9 15:5", 156, "8 14 15 25 44 47 56",
     "SVNr Geburtsdatum Nachname Titel Vorname PLZ Ort StrasseExp StaatText Eintritt Austritt Entgeltanspruch "
     "Beruf LehrjahrVon LehrzeitEnde EintrittAB BerufAB UrlaubABVon UrlaubABBis Angestellter KassaBezeichnung "
     "KassaPLZ KassaOrt DGKontoNr GrundAB EntlassungPar AustrittPar Urlaub Urlaubtage Kuendigung "
     "KuendigungsentschVon KuendigungsentschBis BezuegeBis BetriebBezeichnung BetriebPLZ BetriebOrt "
     "BetriebStrasse BetriebTelefon MonatText Brutto"},
    {65523, "Arbeitsbescheinigung", 0, 0x20, "7:145 15:1", 146, "8 14 15 25 56",
     "SVNr Geburtsdatum Nachname Titel Vorname PLZ Ort StrasseExp StaatText Eintritt Austritt Entgeltanspruch "
     "Beruf LehrjahrVon LehrzeitEnde EintrittAB BerufAB UrlaubABVon UrlaubABBis Angestellter KassaBezeichnung "
     "KassaPLZ KassaOrt DGKontoNr GrundAB EntlassungPar AustrittPar Urlaub Urlaubtage Kuendigung "
     "KuendigungsentschVon KuendigungsentschBis BezuegeBis BetriebBezeichnung BetriebPLZ BetriebOrt "
     "BetriebStrasse BetriebTelefon"},
    {65213, "AvisoAnAbmeldung", 1, 0x24, "7:144 15:53", 197, "3 8 11 14 15 16 23 24 26 56",
     "StornoText KassaBezeichnung DGKontoNr Nachname Titel SVNrRep4 SVNrGeburtsdatumRep8_10 Vorname Geburtsdatum Land "
     "PLZ Ort StrasseExp GeschlechtText StaatText EintrittMonat EintrittJahr Firma Betriebsart FirmaTelefon FirmaPLZ "
     "FirmaOrt FirmaStrasse BetriebPLZ BetriebOrt BetriebStrasse FirmaMail BeraterBezeichnung BeraterTelefon "
     "BeraterPLZ BeraterOrt BeraterStrasse BeraterMail "
     "Tag1 Tag2 Tag3 Tag4 Tag5 Tag6 Tag7 Tag8 Tag9 Tag10 Tag11 Tag12 Tag13 Tag14 Tag15 Tag16 "
     "Tag17 Tag18 Tag19 Tag20 Tag21 Tag22 Tag23 Tag24 Tag25 Tag26 Tag27 Tag28 Tag29 Tag30 Tag31"},
};

// Decides which items contribute fonts and field names. The other kinds are still part of the item
// counts, because the test adds up the counts of header, footer and sections without asking this
// function. A new item type that carries text has to be added here, or its font and fields are
// missing from the comparison.
bool IsTextItem(const REPORTITEM& item)
{
    // The first two types are constant texts and the last two are fields. CollectItem makes the
    // same split again for the position of the names, so a new type that names its field first has
    // to be added there as well; listed only here, it would be read as a constant text.
    return item.type == ITEM_CONSTTEXT || item.type == ITEM_CONSTTEXTBLOCK || item.type == ITEM_FIELD ||
           item.type == ITEM_CHOICEFIELD;
}

// Field items name their field before the first "\r"; constant texts name
// theirs in the parts after it.
void CollectItem(const REPORTITEM& item, std::set<std::string>& fields, std::set<int>& fonts)
{
    // Leaves before the font is noted, so the font member of an item without text never reaches
    // the set and the row doesn't list it.
    if (!IsTextItem(item))
        return;
    // Noted before the text is looked at, so a text item counts with its font even if its text is
    // null or empty and gives no field name. The set keeps each number once.
    fonts.insert(item.font);
    // A null text is replaced by an empty one, because a std::string must not be built from a null
    // pointer. An empty stream gives no part at all: the first getline fails, the loop body does
    // not run and no name is added.
    std::istringstream parts(item.text ? item.text : "");
    // Receives one part per round without the "\r" itself. Its content is copied into the set, so
    // reusing the same string for the next part is fine.
    std::string part;
    // Tells the first part from all later ones. It starts anew with each item, because the meaning
    // of a part depends only on its place within its own text.
    bool first = true;
    // A "\r" ends a part, and the last part may end with the text instead. Thus "Nr" is one part,
    // "Nr\rx" two, and "Nr\r" again just one, since getline gives no empty part after a closing
    // separator. Blanks within a part are kept, as only "\r" divides.
    while (std::getline(parts, part, '\r')) {
        // False for both kinds of constant text, since IsTextItem has already sent all other types
        // away. The value is the same in every round; only the flag for the first part changes.
        const bool field = item.type == ITEM_FIELD || item.type == ITEM_CHOICEFIELD;
        // For a field the condition holds in the first round only, for a constant text in every
        // round but the first. A field item "Nr\rx" therefore adds Nr and drops x, while a
        // constant text "per \rBilanzstichtag" drops "per " and adds Bilanzstichtag. A constant
        // text with no "\r" adds nothing, and one with three parts adds two names.
        if (field ? first : !first)
            fields.insert(part);
        // Has to stand after the test above and outside its condition: it runs for each part,
        // whether or not that part was a name. If it ran only after an insert, a constant text
        // would stay at its first part for good and never give a name.
        first = false;
    }
}

// Writes a set of names as one text in the set's own order, with a blank between names. Both sides
// of the field comparison go through here, so equal sets give equal texts, and a failure shows two
// lists in the same order that can be read side by side.
std::string Joined(const std::set<std::string>& names)
{
    // Stays empty for an empty set, so a layout without field names would match a row whose list
    // is empty.
    std::string text;
    // The set delivers the names sorted by character code and not as the row writes them: capital
    // letters come before small ones, and numbers sort as text. SummeBrutto1 is followed by
    // SummeBrutto10, SummeBrutto11 and SummeBrutto12, and only then by SummeBrutto2. The blank is
    // put before each name except the first, so none is left at the end.
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    // For the row of 191, written "Nr Bezeichnung Firma", the result is "Bezeichnung Firma Nr".
    return text;
}

// The counterpart of CollectItem for the catalogue's side: it turns the list of a row into the
// same kind of set that the layout's items fill. A name written twice counts once, as a field
// printed twice does. The text must not be null, as there is no fallback here like the one for an
// item's text; an empty text gives an empty set.
std::set<std::string> Words(const char* text)
{
    // Reading words from a stream skips white space of any length, so two blanks in a row, or one
    // at the end of a list, make no empty name. This also means that a field name can't itself
    // contain a blank in the catalogue.
    std::istringstream words(text);
    // The first iterator reads a word at each step, and the default-constructed one marks the end
    // of the stream. The braces call the set's constructor for a range, because stream iterators
    // don't convert to strings and so can't be taken as a list of two elements. Everything is read
    // before the local stream goes away.
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

// Checks in both directions: first each row against its layout, then each layout for a row. The
// first loop alone would not notice a layout that was added without a row, and the second alone
// would not notice a changed one. It is a plain TEST without a fixture and needs neither the
// database nor the main window. After a deliberate change to a layout, its row in the catalogue
// has to be changed too.
TEST(ReportCatalogue, EveryLayoutMatchesItsCatalogueRow)
{
    // Held by reference and used for both directions, so the lookup by id and the closing walk
    // over all layouts see the same definition.
    REPORTDEFINITION& definition = GetReportDefinition();
    // Goes in the order of the table. The sets, the texts and the count below are created anew in
    // each round, so nothing collected for one layout can leak into the next.
    for (const CatalogueRow& row : kCatalogue) {
        // Adds the id to each failure reported until the end of this round. Without it a message
        // about fonts or counts would not say which layout it means, as all rows run through the
        // same lines.
        SCOPED_TRACE(row.id);
        // The lookup gives the layout for the row's id; a null result means that the definition
        // has none, which the next line checks before anything is read through the pointer.
        const REPORTLAYOUT* layout = FindReportLayout(definition, row.id);
        // An ASSERT, because all that follows reads through the pointer. It leaves the whole test
        // and not just this round: the rows after a missing layout and the reverse check at the
        // end are then not run, so more differences may appear once this one is settled.
        ASSERT_NE(layout, nullptr);
        // From here on the checks are EXPECTs, which report and go on, so one run shows all
        // differences of a layout and those of the layouts after it. The macro compares the
        // characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(layout->title, row.title);
        // The value is taken as the layout stores it, without any conversion to a meaning, so the
        // row has to hold the same number.
        EXPECT_EQ(layout->orientation, row.orientation);
        // A failure prints both masks as decimal numbers while the table writes them in
        // hexadecimal: 0x22 appears as 34 and 0x5FA2 as 24482.
        EXPECT_EQ(layout->flags, row.flags);
        // Shared by header, footer and all sections: the row lists what a layout prints anywhere
        // on the page. A field that moves from one section to another therefore leaves this set as
        // it is, though the section counts notice the move.
        std::set<std::string> fields;
        // Kept as numbers and not as texts, because the order of the set becomes the order of the
        // text compared below: 8, 9, 10 as numbers, but "10", "8", "9" as strings.
        std::set<int> fonts;
        // Grows by one "kind:count" pair for each section in the loop below. Header and footer add
        // nothing to it, so a change there shows only in the total.
        std::string sections;
        // Starts with the page header and footer; the sections are added below. The correction for
        // the standard footer compares addresses, not contents: only a layout that points to that
        // very array gets the extra one, and a footer of its own with equal items does not. For
        // 191 header and footer must come to 9 after the correction, because its sections hold 6
        // of the 15 items.
        int items = layout->headerCount + layout->footerCount;
        // The catalogue counts the standard page footer as four items; its
        // list has the three of its written-out description.
        if (layout->footer == g_StandardPageFooter)
            ++items;
        // Runs up to the stored count, so a layout without a page header adds nothing and its
        // header pointer is not read.
        for (WORD i = 0; i < layout->headerCount; ++i)
            CollectItem(layout->header[i], fields, fonts);
        // Covers the items that are really in the list. The extra one counted above for the
        // standard footer changes only the total and brings neither a font nor a field name.
        for (WORD i = 0; i < layout->footerCount; ++i)
            CollectItem(layout->footer[i], fields, fonts);
        // Follows the order of the layout's array, because that order is part of what is compared.
        // Swapping two sections fails the check of the sections text even though the total, the
        // fonts and the fields stay the same.
        for (WORD s = 0; s < layout->sectionCount; ++s) {
            // A reference into the layout's own array, so the section with its item list is not
            // copied.
            const REPORTSECTION& section = layout->sections[s];
            // The pairs are joined like the names in Joined, with the blank before each pair but
            // the first. For 191 the text grows from "1:1" to "1:1 7:2" and then to "1:1 7:2
            // 15:3". Kind and count are written as plain decimal numbers, and a section with no
            // items would still appear, with a count of 0.
            sections +=
                (sections.empty() ? "" : " ") + std::to_string(section.kind) + ":" + std::to_string(section.count);
            // All items count here, also those that CollectItem passes over because they are not
            // text. For 191 the three sections add 1, 2 and 3 to the 9 of header and footer, which
            // gives the 15 of the row.
            items += section.count;
            // The kind of the section plays no part in the collecting: fonts and names from every
            // section go into the same two sets.
            for (WORD i = 0; i < section.count; ++i)
                CollectItem(section.items[i], fields, fonts);
        }
        // Compared as a whole text, so the numbers, the order and the blanks all have to agree. An
        // item added to a section fails here and in the total below: for 191, "7:3" instead of
        // "7:2" also makes 16 items instead of 15.
        EXPECT_EQ(sections, row.sections);
        // If this fails while the sections agree, the difference lies in the page header or
        // footer, including the choice between the standard footer and another one, which is worth
        // one item.
        EXPECT_EQ(items, row.items);
        // Built in the same form as the row's text. Joined can't be used because it takes strings
        // and would need the numbers converted first, which would lose their numeric order.
        std::string fontText;
        // The set runs through the numbers from small to large and holds each once, so items with
        // the fonts 48, 41, 48 and 42 give "41 42 48".
        for (int font : fonts)
            fontText += (fontText.empty() ? "" : " ") + std::to_string(font);
        // Says which fonts occur, not how often or where. A font used by a single item shows up
        // here as soon as that item is added, removed or given another font.
        EXPECT_EQ(fontText, row.fonts);
        // The row's list goes through Words and Joined, so both texts are sorted and free of
        // repetitions before they are compared. The first place where they differ is a name that
        // only one side has: if the layout of 191 lost Firma, "Bezeichnung Nr" would stand against
        // "Bezeichnung Firma Nr".
        EXPECT_EQ(Joined(fields), Joined(Words(row.fields)));
    }
    // Every layout of the definition has its row.
    for (WORD i = 0; i < definition.layoutCount; ++i) {
        // Copied into a local because the lambda below captures it by value and the failure
        // message needs it too.
        const WORD id = definition.layouts[i].id;
        // Looks through the whole table for each layout, which is quick enough for a list of this
        // size and needs no order among the rows. A failure by itself would say only that the
        // condition was false, and the trace of the first loop has ended by now, so the id is
        // added to the message by hand. The remedy for a new layout is a new row with its title,
        // flags, sections, fonts and fields.
        EXPECT_TRUE(std::any_of(std::begin(kCatalogue), std::end(kCatalogue), [id](const CatalogueRow& row) {
            // Only the id decides here; the content of the row was already compared in the first
            // loop.
            return row.id == id;
        })) << id;
    }
}

}  // namespace
