// Layout 65324 "Lohnkonto Betrieb": the yearly account of each
// establishment on one landscape page (the data's first column, the
// establishment, is the group). The page header carries the establishment
// with its average number of employees, the column heads and, at the foot
// of the page, the sums of every month and the year; the wage-type lines of
// all its employees fill the space between, with the detail section of the
// employee account. The page header names the establishment before any sum,
// so every sum field of the page reads that establishment's sums, and it
// prints the U-Bahn tax row before the cost row that adds up its year.
//
// The 31 sum rows of 14 items each are made at compile time from the table
// of their labels and sum names.
#include "reports/data/ReportTables.h"

#include <array>
#include <cstddef>

using namespace rc;
using rctab::NP;

namespace {

struct CSumRow {
    const char* pszLabel;
    const char* pszSum;  // the field of month m is the sum name followed by m, the year's the bare name
};

// clang-format off
constexpr CSumRow kSumRows[] = {
    {"Brutto:",                   "SummeBrutto"},
    {"SV lfd.:",                  "SummeSVLfd"},
    {"SV SZ:",                    "SummeSVSZ"},
    {"LSt lfd.:",                 "SummeLStLfd"},
    {"LSt SZ:",                   "SummeLStSZ"},
    {"LSt fest:",                 "SummeLStFest"},
    {"Netto:",                    "SummeNettoRichtig"},
    {"Sonstige Abzüge:",          "SummeSonstAbzuege"},
    {"Centausgleich:",            "SummeCentausgleich"},
    {"Auszahlungsbetrag:",        "SummeNetto"},
    {"SV-DGA:",                   "SummeSVDGA"},
    {"DB:",                       "SummeDB"},
    {"DZ:",                       "SummeDZ"},
    {"KommSt:",                   "SummeKommSt"},
    {"UBahn-St.:",                "SummeUBahnSt"},
    {"Kosten:",                   "SummeKosten"},
    {"BMGL SV lfd.:",             "SummeBMGLSVLfd"},
    {"BMGL SV SZ:",               "SummeBMGLSVSZ"},
    {"BMGL LSt lfd.:",            "SummeBMGLLStLfd"},
    {"BMGL LSt SZ:",              "SummeBMGLLStSZ"},
    {"BMGL LSt fest:",            "SummeBMGLLStFest"},
    {"BMGL DB:",                  "SummeBMGLDB"},
    {"BMGL DZ:",                  "SummeBMGLDZ"},
    {"BMGL KommSt:",              "SummeBMGLKommSt"},
    {"BMGL BV Beitrag:",          "SummeBMGLMV"},
    {"BV Beitrag:",               "SummeMV"},
    {"Überstundenanzahl § 68/2:", "SummeUeberstunden"},
    {"U-Bahn-Wochen pfl.:",       "SummeWochenUBahnSt"},
    {"Wohnbauförderungsbeitrag:", "SummeWF"},
    {"Pendlerpauschale:",         "Pendlerpauschale"},
    {"Max Anzahl Dienstnehmer:",  "MaxAnzDN"},
};

// The sum rows after which a line separates the groups of rows.
constexpr int kGroupEnds[] = {0, 5, 9, 14, 15, 20, 23, 25, 26, 27, 28, 29};

constexpr const char* kMonths[] = {"Jänner", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                                   "September", "Oktober", "November", "Dezember"};
// clang-format on

constexpr size_t kRows = std::size(kSumRows);
constexpr size_t kColumns = 13;  // the twelve months and the year
constexpr size_t kNameLength = 24;

// The grid: the label column up to the first month, twelve months, the year.
constexpr LONG kLabelRight = 470;
constexpr LONG kMonthWidth = 176;
constexpr LONG kYearLeft = kLabelRight + 12 * kMonthWidth;
constexpr LONG kPageRight = 2770;
constexpr LONG kHeadsTop = 122;
constexpr LONG kBodyTop = 172;
constexpr LONG kRowHeight = 30;
constexpr LONG kSumsBottom = 1680;
constexpr LONG kSumsTop = kSumsBottom - static_cast<LONG>(kRows) * kRowHeight;

constexpr LONG ColumnLeft(size_t column)
{
    return column < 12 ? kLabelRight + static_cast<LONG>(column) * kMonthWidth : kYearLeft;
}

constexpr LONG ColumnRight(size_t column)
{
    return column < 11 ? ColumnLeft(column + 1) : column == 11 ? kYearLeft : kPageRight;
}

// The field names of the sum rows: month m + 1 in column m, the year's in
// column 12.
struct CSumFieldNames {
    char names[kRows][kColumns][kNameLength];
};

constexpr CSumFieldNames MakeSumFieldNames()
{
    CSumFieldNames result{};
    for (size_t row = 0; row < kRows; ++row) {
        for (size_t column = 0; column < kColumns; ++column) {
            char* out = result.names[row][column];
            size_t n = 0;
            for (const char* p = kSumRows[row].pszSum; *p; ++p)
                out[n++] = *p;
            const size_t month = column + 1;
            if (column < 12) {
                if (month >= 10)
                    out[n++] = '1';
                out[n++] = static_cast<char>('0' + month % 10);
            }
            out[n] = '\0';
        }
    }
    return result;
}

constexpr CSumFieldNames kSumFieldNames = MakeSumFieldNames();

constexpr REPORTITEM Item(LONG left, LONG top, LONG right, LONG bottom, BYTE leftMode, BYTE topMode, BYTE rightMode,
                          BYTE bottomMode, LONG type, BYTE font, BYTE pen, DWORD style, LONG number,
                          const char* text)
{
    return REPORTITEM{left, top, right, bottom, leftMode, topMode, rightMode, bottomMode, type, font, pen, 0,
                      style, 0, number, text};
}

// clang-format off
constexpr REPORTITEM kHeaderTop[] = {
    Item( 2200,    0,     0,   10, Au, Au, Pu, Sl, ITEM_CONSTTEXT, 42, NP, 0x2, 1, "&D"),
    Item(    0,    0,  1000,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0x0, 2, "&F\rFirma"),
    Item(    0,    0,     0,   10, Au, Au, Pu, Sl, ITEM_CONSTTEXT, 41, NP, 0x1, 3, "&N &F\rJahr"),
    Item(    0,   52,     0,    0, Au, Au, Pu, Su, ITEM_LINE,      42, 0,  0x0, 4, ""),
    Item(    0,   62,   140,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 43, NP, 0x0, 5, "Betrieb:"),
    Item(  140,   62,  1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 46, NP, 0x0, 6,
         "&F, &F, &F &F\rBetrieb\rBetriebStrasse\rBetriebPLZ\rBetriebOrt"),
    Item( 2230,   62,  2582,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 43, NP, 0x2, 7, "ø Anzahl Dienstnehmer:"),
    Item( 2582,   62,  2770,   10, Au, Au, Au, Sl, ITEM_FIELD,     46, NP, 0x2002, 8, "DurchschnAnzDN"),
};
// clang-format on

constexpr size_t kHeaderCount = std::size(kHeaderTop) + 2 + 12 + 1 + kRows * (1 + kColumns) + std::size(kGroupEnds) +
                                (kColumns + 2) + 1;

static_assert(kHeaderCount == std::tuple_size_v<decltype(CLayout65324Items::header)>);

constexpr std::array<REPORTITEM, kHeaderCount> MakeHeader()
{
    std::array<REPORTITEM, kHeaderCount> items{};
    size_t n = 0;
    for (const REPORTITEM& item : kHeaderTop)
        items[n++] = item;
    LONG number = static_cast<LONG>(n);
    // The column heads.
    items[n++] = Item(0, kHeadsTop, 90, 10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 42, 0, 0xF3A2, ++number, "Nr.");
    items[n++] = Item(90, kHeadsTop, kLabelRight, 10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 42, 0, 0xF3B0, ++number,
                      "Bezeichnung");
    for (size_t column = 0; column < 12; ++column)
        items[n++] = Item(ColumnLeft(column), kHeadsTop, ColumnRight(column), 10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 42,
                          0, 0xF3B2, ++number, kMonths[column]);
    items[n++] = Item(kYearLeft, kHeadsTop, kPageRight, 10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 42, 0, 0xF392, ++number,
                      "Gesamt");
    // The sum rows.
    for (size_t row = 0; row < kRows; ++row) {
        const LONG top = kSumsTop + static_cast<LONG>(row) * kRowHeight;
        items[n++] = Item(0, top, kLabelRight, 10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 43, NP, 0x1000, ++number,
                          kSumRows[row].pszLabel);
        for (size_t column = 0; column < kColumns; ++column)
            items[n++] = Item(ColumnLeft(column), top, ColumnRight(column), 10, Au, Au, Au, Sl, ITEM_FIELD, 46, NP,
                              0x2002, ++number, kSumFieldNames.names[row][column]);
    }
    // The lines between the groups of rows and the grid's columns.
    for (int end : kGroupEnds)
        items[n++] = Item(0, kSumsTop + (end + 1) * kRowHeight, kPageRight, 0, Au, Au, Au, Su, ITEM_LINE, 46, 5, 0x0,
                          ++number, "");
    items[n++] = Item(0, kSumsTop, 0, kSumsBottom, Au, Au, Au, Au, ITEM_LINE, 46, 0, 0x0, ++number, "");
    for (size_t column = 0; column < kColumns; ++column)
        items[n++] = Item(ColumnLeft(column), kSumsTop, ColumnLeft(column), kSumsBottom, Au, Au, Au, Au, ITEM_LINE,
                          46, 0, 0x0, ++number, "");
    items[n++] = Item(kPageRight, kSumsTop, kPageRight, kSumsBottom, Au, Au, Au, Au, ITEM_LINE, 46, 0, 0x0, ++number,
                      "");
    // The wage-type lines start below the column heads.
    items[n++] = Item(0, kBodyTop, 0, 0, Au, Au, Au, Su, ITEM_SETRECT, 46, NP, 0x0, ++number, "");
    return n == kHeaderCount ? items : throw "the header's item count";
}

}  // namespace

// clang-format off
constexpr CLayout65324Items g_Layout65324 = {
    MakeHeader(),
    {{
        Item(    0,           0,    0,    0, Au, Au, Pu, Pu, ITEM_SETRECT,        42, NP, 0x0,     601, ""),
        Item(    0, kSumsBottom,    0,    0, Au, Au, Pu, Su, ITEM_LINE,           42, 0,  0x0,     602, ""),
        Item(    0,        1688, 2300, 1790, Au, Au, Au, Au, ITEM_CONSTTEXTBLOCK, 43, NP, 0x40000, 603,
             "Die Berechnung der KommSt. erfolgt pro Gemeinde. Die bei den Betrieben ausgewiesenen Beträge sind daher "
             "Näherungswerte ohne Berücksichtigung von eventuellen Freibeträgen."),
        Item( 2300,        1688,    0,   10, Au, Au, Pu, Sl, ITEM_CONSTTEXT,      42, NP, 0x2,     604, "Seite: &P"),
        Item(    0,    kSumsTop,    0,    0, Au, Au, Pu, Su, ITEM_LINE,           42, 0,  0x0,     605, ""),
        Item(    0,    kSumsTop,    0,    0, Au, Au, Au, Su, ITEM_SETRECT,        42, NP, 0x0,     606, ""),
    }},
};
// clang-format on
