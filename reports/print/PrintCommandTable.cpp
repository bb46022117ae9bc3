// The print commands of the menu "Druck", in the order of the menu, and the
// layout changes made before a run.
#include "reports/print/PrintCommands.h"

namespace {
// Short names for the choice column of the table below. The choice fixes how many report ids a row
// must list and in which order, because ChoosePrintReport picks by position and does not check the
// count: kOne reads only the first id, kEntgelt and k2017 read one of two, kProof one of three.
// Row 40459 with {65475, 65253, 65476} runs 65475 for payment proof type 1, 65253 for type 2 and
// 65476 for any other type. Row 40406 runs 65522 when IsPrintEntgelt holds and 65523 otherwise.
// Swapping two ids in a row therefore swaps the reports that are printed.
constexpr EPrintChoice kOne = EPrintChoice::None, kProof = EPrintChoice::PaymentProof,
                       kEntgelt = EPrintChoice::PrintEntgelt, k2017 = EPrintChoice::From2017;
// Short names for the refusal column. A row with a value other than kPrintCommandTableNone is
// stopped in OnPrintCommand as soon as IsPeriodFrom2019 holds: the message is shown and the
// handler returns before a report is chosen or a filter value is built. In earlier payroll months
// the same row prints normally. The refusal plays no part in IsPrintReportAvailable, so such a
// command is not greyed by it and the user gets the explanation on choosing it. Row 40480 with
// kSZ, for example, shows the text for SpecialPayment. The message for kGF has the error icon,
// those for the other three the information icon.
constexpr EPrintRefusal kPrintCommandTableNone = EPrintRefusal::None, kSZ = EPrintRefusal::SpecialPayment,
                        kMV = EPrintRefusal::SeveranceFund, kAviso = EPrintRefusal::MinimumData,
                        kGF = EPrintRefusal::MarginalEmployed;
}  // namespace

// command, report ids, choice, filter, title, title + filter, refusal, always offer the selection
// clang-format off
const std::vector<CPrintCommandRow> g_PrintCommands{
    // "&Monatsauswertungen"
    {40459, {65475, 65253, 65476}, kProof, "M G V", "Auszahlungsnachweis drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40460, {65473, 65252, 65474}, kProof, "M G V", "Auszahlungsnachweis für Aufrollung drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40423, {65511}, kOne, "M G V", "Bruttobezugsliste drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40531, {65282}, kOne, "M G T1 V", "SEPA-Zahlschein drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40539, {65281}, kOne, "M G T1 V", "SEPA-Überweisungsliste Dienstnehmer drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40542, {65231}, kOne, "M G T1 V", "SEPA-Überweisungsliste Dienstnehmer (nach Betrieb) drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40515, {65331}, kOne, "M G T2 V", "Überweisungsliste Ausland drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40461, {65472}, kOne, "M G V", "Münzliste drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40454, {65482}, kOne, "M G Dz V", "Lohnjournal (Betrieb) drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40457, {65479}, kOne, "M G Dz V", "Lohnjournal (Kostenstelle) drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40485, {65425}, kOne, "M Dz", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40432, {65500}, kOne, "M", "Finanzamtabrechnung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40410, {65456}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40522, {65278}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40434, {65499}, kOne, "M", "Gemeindeabrechnung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40511, {65342}, kOne, "M", "Gemeindeabrechnung (detailliert) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40534, {65280}, kOne, "M", "Zahlschein (Gemeinde) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40436, {65498}, kOne, "M", "Gewerkschaftabrechnung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40437, {65497}, kOne, "M", "Gewerkschaftabrechnung (detailliert) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40543, {65230}, kOne, "M", "SEPA-Zahlschein Gewerkschaftabrechnung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40422, {65512}, kOne, "M", "Betriebsratabrechnung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40520, {65314}, kOne, "M", "Betriebsratabrechnung (detailliert) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40544, {65239}, kOne, "M", "SEPA-Zahlschein Betriebsratabrechnung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40466, {65466}, kOne, "M", "U-Bahnsteuer - Abrechnung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40413, {65455}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40412, {65458}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40535, {65275}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40476, {65442}, kOne, "M", "Ärztekammerabrechnung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40489, {65415}, kOne, "M", "Nettolohnbestätigung AMS für tageweise Beschäftigte drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40532, {65277}, kOne, "M K0", "SEPA-Zahlschein (Krankenkassa) drucken", FALSE, kPrintCommandTableNone, FALSE},
    // "&Monatsauswertungen" > "Frühere Ausdrucke"
    {40470, {65461}, kOne, "M G T0 V", "Zahlschein drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40468, {65464}, kOne, "M G T0 V", "Überweisungsliste Dienstnehmer drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40415, {65520}, kOne, "M G F V", "Datenträger - Begleitzettel drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40478, {65438}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40477, {65440}, kOne, "M", "Zahlschein (Gemeinde) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40484, {65427}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40479, {65436}, kOne, "M K0", "Zahlschein (Krankenkassa) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40486, {65424}, kOne, "M Dz", "Betrieblicher Vorsorgebeitrag - Meldung drucken", FALSE, kMV, FALSE},
    {40524, {65249}, kOne, "M Dz", "Betrieblicher Vorsorgebeitrag - Nullmeldung drucken", FALSE, kMV, FALSE},
    {40480, {65439}, kOne, "M", "Sonderzahlungsmeldung drucken", FALSE, kSZ, TRUE},
    {40498, {65379}, kOne, "M", "Service-Entgelt - Meldung drucken", FALSE, kPrintCommandTableNone, FALSE},
    // "&Jahresauswertungen"
    {40458, {65478}, kOne, "M G V", "Lohnkonto drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40548, {65166}, kOne, "M G V", "Lohnkonto Anhang drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40516, {65324}, kOne, "M", "Lohnkonto Betrieb drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40465, {65467}, kOne, "M G V", "Lohnarten - Summenkonto drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40521, {65311}, kOne, "Y1 Y12 G V", "Kostenstellenauswertung nach Lohnarten drucken", TRUE, kPrintCommandTableNone, TRUE},
    {40456, {65480}, kOne, "M G V", "Lohnjournal (Kostenstelle) drucken", TRUE, kPrintCommandTableNone, FALSE},
    {40442, {65493}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40488, {65410}, kOne, "M", "Werkvertragmeldung (freie Dienstnehmer, E18) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40503, {65369}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40467, {65465}, kOne, "M", "Dienstgeberabgabe - Jahreserklärung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40495, {65390}, kOne, "M", "DB/DZ Jahresliste drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40475, {65443}, kOne, "B", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40509, {65354}, kOne, "B", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40419, {65516}, kOne, "M", "Beitragsnachweisung (geringfügig Beschäftigte) drucken", FALSE, kGF, FALSE},
    {40481, {65435}, kOne, "M", "Zahlschein (Krankenkassa geringfügig Beschäftigte) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40538, {65274}, kOne, "M", "SEPA-Zahlschein (Krankenkassa geringfügig Beschäftigte) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40444, {65492}, kOne, "M", "Kommunalsteuer - Jahreserklärung drucken", FALSE, kPrintCommandTableNone, FALSE},
    // "&Ein-/Austritt"
    {40407, {65524}, kOne, "M F", "Anmeldung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40409, {65529}, kOne, "M F", "Abmeldung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40490, {65414}, kOne, "M F", "An- und Abmeldung für fallweise (tageweise) Beschäftigte drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40464, {65468}, kOne, "M F", "Storno-Anmeldung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40463, {65469}, kOne, "M F", "Storno-Abmeldung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40491, {65413}, kOne, "M F", "Storno-An- und Abmeldung für fallweise (tageweise) Beschäftigte drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40406, {65522, 65523}, kEntgelt, "M", "Arbeitsbescheinigung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40405, {65396}, kOne, "M", "Arbeits- und Entgeltbestätigung für Krankengeld drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40404, {65395}, kOne, "M", "Storno-Arbeits- und Entgeltbestätigung für Krankengeld drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40540, {65241}, kOne, "M", "Arbeits- und Entgeltbestätigung für Wochengeld drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40541, {65240}, kOne, "M", "Storno-Arbeits- und Entgeltbestätigung für Wochengeld drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40504, {65366}, kOne, "M", "Mindestangaben-Anmeldung drucken", FALSE, kAviso, FALSE},
    {40505, {65365}, kOne, "M", "Storno-Mindestangaben-Anmeldung drucken", FALSE, kAviso, FALSE},
    {40517, {65217, 65213}, k2017, "M", "Mindestangaben-Anmeldung für fallweise (tageweise) Beschäftigte drucken", FALSE, kAviso, FALSE},
    {40408, {65525}, kOne, "M", "Änderungsmeldung drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40518, {65218, 65214}, k2017, "M", "Storno-Mindestangaben-Anmeldung für fallweise (tageweise) Beschäftigte drucken", FALSE, kAviso, FALSE},
    {40497, {65381}, kOne, "M", "Lohn- und Gehaltsänderungsmeldung drucken", FALSE, kPrintCommandTableNone, FALSE},
    // "&Stammdaten"
    {40426, {65504}, kOne, "", "Dienstnehmer - Stammblatt drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40452, {65447}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40433, {192}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40420, {163}, kOne, "", "Betriebe - Stammblatt drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40473, {65445}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40427, {65503}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40428, {65502}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40430, {65191}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40472, {65453}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40519, {65316}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40453, {65483}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40421, {65513}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40443, {65235}, kOne, "F", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40435, {65236}, kOne, "F", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40438, {65234}, kOne, "F", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40414, {65232}, kOne, "F", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40431, {191}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40445, {65238}, kOne, "F", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    // "S&onstige"
    {40469, {65462}, kOne, "M", "Urlaub - Liste drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40474, {65444}, kOne, "M", "Urlaubsblätter drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40451, {65484}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40462, {65470}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40439, {207}, kOne, "", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    {40471, {65454}, kOne, "M", nullptr, FALSE, kPrintCommandTableNone, FALSE},
    // "&Pfändung"
    {40523, {65271}, kOne, "", "SEPA-Überweisungsliste Pfändung", FALSE, kPrintCommandTableNone, FALSE},
    {40537, {65273}, kOne, "", "SEPA-Zahlschein (Pfändung) drucken", FALSE, kPrintCommandTableNone, FALSE},
    {40500, {65373}, kOne, "", "Pfändung Dienstnehmer", FALSE, kPrintCommandTableNone, FALSE},
    {40510, {65350}, kOne, "", "Pfändung Abrechnung", FALSE, kPrintCommandTableNone, FALSE},
    {40506, {65362}, kOne, "M", "Drittschuldnererklärung", FALSE, kPrintCommandTableNone, FALSE},
    {40507, {65361}, kOne, "M", "Verständigung vom Bezugsende", FALSE, kPrintCommandTableNone, FALSE},
    {40499, {65374}, kOne, "", "Überweisungsliste Pfändung", FALSE, kPrintCommandTableNone, FALSE},
    {40508, {65272}, kOne, "", "Zahlschein (Pfändung) drucken", FALSE, kPrintCommandTableNone, FALSE},
};
// clang-format on

// command, report id, kind, selection title
const std::vector<CVoucherCommandRow> g_VoucherCommands{
    // "&Monatsauswertungen"
    {40424, 65510, EVoucherKind::Booking, "Buchungsbeleg drucken"},
    {40425, 65509, EVoucherKind::Booking, nullptr},
    {40446, 65491, EVoucherKind::CostCentreMonth, "Kostenstellenbeleg drucken"},
    {40447, 65490, EVoucherKind::CostCentreMonth, nullptr},
    // "&Jahresauswertungen"
    {40482, 65431, EVoucherKind::CostCentreYear, "Kostenstellenbeleg drucken"},
    {40483, 65430, EVoucherKind::CostCentreYear, nullptr},
};

// ids, orientation (0 portrait, 1 landscape), flags; -1 unchanged
// clang-format off
const std::vector<CLayoutChangeRow> g_LayoutChanges{
    {{65473, 65475}, 0, 34},
    {{65474, 65476}, 1, 38},
    {{65452},        1, -1},
    {{65487},        0, -1},
};
// clang-format on
