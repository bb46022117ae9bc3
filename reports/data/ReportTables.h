// The tables of the report definition, one per file in this folder.
#pragma once

#include "reports/ReportLayout.h"

#include <array>
#include <cstddef>

// The pen of an item that draws no line, one definition for all the tables
// of this folder (each says `using rctab::NP;`).
namespace rctab {
constexpr BYTE NP = REPORT_NO_PEN;
}  // namespace rctab

extern const REPORTFONT g_ReportFonts[];
extern const WORD g_nReportFonts;
extern const LONG g_ReportPens[];
extern const WORD g_nReportPens;

// The page header and footer most lists share.
extern const REPORTITEM g_StandardPageHeader[];
extern const WORD g_nStandardPageHeader;
extern const REPORTITEM g_StandardPageFooter[];
extern const WORD g_nStandardPageFooter;

// The sections of the layouts, one file per layout.
extern const REPORTSECTION g_Sections65238[];
extern const WORD g_nSections65238;
extern const REPORTSECTION g_Sections65232[];
extern const WORD g_nSections65232;
extern const REPORTSECTION g_Sections65235[];
extern const WORD g_nSections65235;
extern const REPORTSECTION g_Sections163[];
extern const WORD g_nSections163;
extern const REPORTSECTION g_Sections192[];
extern const WORD g_nSections192;
extern const REPORTSECTION g_Sections207[];
extern const WORD g_nSections207;
extern const REPORTSECTION g_Sections65191[];
extern const WORD g_nSections65191;
extern const REPORTSECTION g_Sections65234[];
extern const WORD g_nSections65234;
extern const REPORTSECTION g_Sections65236[];
extern const WORD g_nSections65236;
extern const REPORTSECTION g_Sections65447[];
extern const WORD g_nSections65447;
extern const REPORTSECTION g_Sections65483[];
extern const WORD g_nSections65483;
extern const REPORTSECTION g_Sections65503[];
extern const WORD g_nSections65503;
extern const REPORTSECTION g_Sections65453[];
extern const WORD g_nSections65453;
extern const REPORTSECTION g_Sections65316[];
extern const WORD g_nSections65316;
extern const REPORTITEM g_PageHeader65454[];
extern const WORD g_nPageHeader65454;
extern const REPORTSECTION g_Sections65454[];
extern const WORD g_nSections65454;
extern const REPORTSECTION g_Sections65513[];
extern const WORD g_nSections65513;
extern const REPORTITEM g_PageHeader65311[];
extern const WORD g_nPageHeader65311;
extern const REPORTSECTION g_Sections65311[];
extern const WORD g_nSections65311;
extern const REPORTITEM g_PageHeader65476[];
extern const WORD g_nPageHeader65476;
extern const REPORTITEM g_PageFooter65476[];
extern const WORD g_nPageFooter65476;
extern const REPORTSECTION g_Sections65476[];
extern const WORD g_nSections65476;
extern const REPORTITEM g_PageHeader65253[];
extern const WORD g_nPageHeader65253;
extern const REPORTITEM g_PageFooter65253[];
extern const WORD g_nPageFooter65253;
extern const REPORTSECTION g_Sections65253[];
extern const WORD g_nSections65253;
extern const REPORTITEM g_PageHeader65482[];
extern const WORD g_nPageHeader65482;
extern const REPORTSECTION g_Sections65482[];
extern const WORD g_nSections65482;
extern const REPORTSECTION g_Sections65202[];
extern const WORD g_nSections65202;
extern const REPORTITEM g_PageHeader65160[];
extern const WORD g_nPageHeader65160;
extern const REPORTSECTION g_Sections65160[];
extern const WORD g_nSections65160;
extern const REPORTITEM g_PageHeader65472[];
extern const WORD g_nPageHeader65472;
extern const REPORTSECTION g_Sections65472[];
extern const WORD g_nSections65472;
extern const REPORTITEM g_PageHeader65478[];
extern const WORD g_nPageHeader65478;
extern const REPORTITEM g_PageFooter65478[];
extern const WORD g_nPageFooter65478;
extern const REPORTSECTION g_Sections65478[];
extern const WORD g_nSections65478;
extern const REPORTITEM g_PageHeader65511[];
extern const WORD g_nPageHeader65511;
extern const REPORTSECTION g_Sections65511[];
extern const WORD g_nSections65511;
// The check lists of the two conversions.
extern const REPORTSECTION g_Sections65197[];
extern const WORD g_nSections65197;
extern const REPORTSECTION g_Sections65283[];
extern const WORD g_nSections65283;

// The municipal-tax declarations.
extern const REPORTITEM g_PageHeader65492[];
extern const WORD g_nPageHeader65492;
extern const REPORTSECTION g_Sections65492[];
extern const WORD g_nSections65492;
extern const REPORTITEM g_PageHeader65369[];
extern const WORD g_nPageHeader65369;
extern const REPORTSECTION g_Sections65369[];
extern const WORD g_nSections65369;
// The Vienna employer levy's declaration (the page header of 65492).
extern const REPORTSECTION g_Sections65465[];
extern const WORD g_nSections65465;
// The payroll journals by cost centre and the yearly one by establishment;
// they share the establishment header and the column heads of 65482.
extern const REPORTITEM g_LohnjournalBetriebHeader[4];
extern const WORD g_nLohnjournalBetriebHeader;
extern const REPORTITEM g_LohnjournalDetailTop[15];
extern const WORD g_nLohnjournalDetailTop;
extern const REPORTITEM g_PageHeader65479[];
extern const WORD g_nPageHeader65479;
extern const REPORTITEM g_PageHeader65480[];
extern const WORD g_nPageHeader65480;
extern const REPORTSECTION g_Sections65479[];
extern const WORD g_nSections65479;
extern const REPORTITEM g_PageHeader65481[];
extern const WORD g_nPageHeader65481;
extern const REPORTSECTION g_Sections65481[];
extern const WORD g_nSections65481;
// The employee sheet.
extern const REPORTSECTION g_Sections65504[];
extern const WORD g_nSections65504;
// The tax-office and U-Bahn tax settlements.
extern const REPORTITEM g_PageHeader65500[];
extern const WORD g_nPageHeader65500;
extern const REPORTSECTION g_Sections65500[];
extern const WORD g_nSections65500;
extern const REPORTITEM g_PageHeader65456[];
extern const WORD g_nPageHeader65456;
extern const REPORTSECTION g_Sections65456[];
extern const WORD g_nSections65456;
extern const REPORTITEM g_PageHeader65466[];
extern const WORD g_nPageHeader65466;
extern const REPORTSECTION g_Sections65466[];
extern const WORD g_nSections65466;
extern const REPORTITEM g_PageHeader65455[];
extern const WORD g_nPageHeader65455;
extern const REPORTSECTION g_Sections65455[];
extern const WORD g_nSections65455;
extern const REPORTITEM g_PageHeader65458[];
extern const WORD g_nPageHeader65458;
extern const REPORTSECTION g_Sections65458[];
extern const WORD g_nSections65458;
extern const REPORTITEM g_PageHeader65390[];
extern const WORD g_nPageHeader65390;
extern const REPORTSECTION g_Sections65390[];
extern const WORD g_nSections65390;
// The booking and cost-centre vouchers; the annual cost-centre vouchers
// share the sections of the monthly ones.
extern const REPORTITEM g_PageHeader65510[];
extern const WORD g_nPageHeader65510;
extern const REPORTSECTION g_Sections65510[];
extern const WORD g_nSections65510;
extern const REPORTSECTION g_Sections65389[];
extern const WORD g_nSections65389;
extern const REPORTITEM g_PageHeader65509[];
extern const WORD g_nPageHeader65509;
extern const REPORTSECTION g_Sections65509[];
extern const WORD g_nSections65509;
extern const REPORTITEM g_PageHeader65491[];
extern const WORD g_nPageHeader65491;
extern const REPORTITEM g_PageHeader65431[];
extern const WORD g_nPageHeader65431;
extern const REPORTSECTION g_Sections65491[];
extern const WORD g_nSections65491;
extern const REPORTITEM g_PageHeader65490[];
extern const WORD g_nPageHeader65490;
extern const REPORTITEM g_PageHeader65430[];
extern const WORD g_nPageHeader65430;
extern const REPORTSECTION g_Sections65490[];
extern const WORD g_nSections65490;
// The severance-pay and vacation provision lists.
extern const REPORTITEM g_PageHeader65443[];
extern const WORD g_nPageHeader65443;
extern const REPORTSECTION g_Sections65443[];
extern const WORD g_nSections65443;
extern const REPORTITEM g_PageHeader65354[];
extern const WORD g_nPageHeader65354;
extern const REPORTSECTION g_Sections65354[];
extern const WORD g_nSections65354;
// The employee transfer lists; their page header is the mBGM transfer
// list's, 65231 prints with the sections of 65281.
extern const REPORTSECTION g_Sections65464[];
extern const WORD g_nSections65464;
extern const REPORTSECTION g_Sections65331[];
extern const WORD g_nSections65331;
extern const REPORTSECTION g_Sections65281[];
extern const WORD g_nSections65281;
// The lists of the menu "Sonstige" and the booking accounts' master sheet;
// the vacation list of the year prints the vacation rows of the vacation
// sheet, the sick-leave list and the vacation list the year header of the
// DB/DZ year list, the notifications and the master sheet the month header
// of the employee list of a month.
extern const REPORTITEM g_UrlaubColumnHeads[4];
extern const REPORTITEM g_UrlaubSumme[4];
extern const REPORTITEM g_UrlaubZeile[5];
extern const REPORTSECTION g_Sections65444[];
extern const WORD g_nSections65444;
extern const REPORTSECTION g_Sections65462[];
extern const WORD g_nSections65462;
extern const REPORTSECTION g_Sections65484[];
extern const WORD g_nSections65484;
extern const REPORTSECTION g_Sections65470[];
extern const WORD g_nSections65470;
extern const REPORTSECTION g_Sections65445[];
extern const WORD g_nSections65445;

// The union, works-council and municipality settlements, under the page
// header of the monthly settlements.
extern const REPORTITEM g_MonthPageHeader[];
extern const WORD g_nMonthPageHeader;
extern const REPORTSECTION g_Sections65498[];
extern const WORD g_nSections65498;
extern const REPORTSECTION g_Sections65497[];
extern const WORD g_nSections65497;
extern const REPORTSECTION g_Sections65512[];
extern const WORD g_nSections65512;
extern const REPORTSECTION g_Sections65314[];
extern const WORD g_nSections65314;
extern const REPORTSECTION g_Sections65499[];
extern const WORD g_nSections65499;
extern const REPORTSECTION g_Sections65342[];
extern const WORD g_nSections65342;
extern const REPORTSECTION g_Sections65373[];
extern const WORD g_nSections65373;
extern const REPORTSECTION g_Sections65350[];
extern const WORD g_nSections65350;
extern const REPORTSECTION g_Sections65374[];
extern const WORD g_nSections65374;
extern const REPORTSECTION g_Sections65271[];
extern const WORD g_nSections65271;
// The garnishee declaration and the notice of the end of pay.
extern const REPORTSECTION g_Sections65362[];
extern const WORD g_nSections65362;
extern const REPORTSECTION g_Sections65461[];
extern const WORD g_nSections65461;
extern const REPORTSECTION g_Sections65282[];
extern const WORD g_nSections65282;
extern const REPORTSECTION g_Sections65438[];
extern const WORD g_nSections65438;
extern const REPORTSECTION g_Sections65440[];
extern const WORD g_nSections65440;
extern const REPORTSECTION g_Sections65427[];
extern const WORD g_nSections65427;
extern const REPORTSECTION g_Sections65278[];
extern const WORD g_nSections65278;
extern const REPORTSECTION g_Sections65424[];
extern const WORD g_nSections65424;
extern const REPORTSECTION g_Sections65328[];
extern const WORD g_nSections65328;
extern const REPORTSECTION g_Sections65379[];
extern const WORD g_nSections65379;
extern const REPORTSECTION g_Sections65410[];
extern const WORD g_nSections65410;
extern const REPORTSECTION g_Sections65518[];
extern const WORD g_nSections65518;
extern const REPORTSECTION g_Sections65436[];
extern const WORD g_nSections65436;
extern const REPORTSECTION g_Sections65277[];
extern const WORD g_nSections65277;
extern const REPORTSECTION g_Sections65280[];
extern const WORD g_nSections65280;
extern const REPORTSECTION g_Sections65275[];
extern const WORD g_nSections65275;
extern const REPORTSECTION g_Sections65230[];
extern const WORD g_nSections65230;
extern const REPORTSECTION g_Sections65239[];
extern const WORD g_nSections65239;
extern const REPORTSECTION g_Sections65272[];
extern const WORD g_nSections65272;
extern const REPORTSECTION g_Sections65273[];
extern const WORD g_nSections65273;
extern const REPORTSECTION g_Sections65520[];
extern const WORD g_nSections65520;
extern const REPORTSECTION g_Sections65361[];
extern const WORD g_nSections65361;

// The establishment payroll account: its page header and footer, made at
// compile time; its detail section is the employee account's.
struct CLayout65324Items {
    std::array<REPORTITEM, 485> header;
    std::array<REPORTITEM, 6> footer;
};
extern const CLayout65324Items g_Layout65324;

extern const REPORTSECTION g_Sections65442[];
extern const WORD g_nSections65442;
extern const REPORTITEM g_PageHeader65415[];
extern const WORD g_nPageHeader65415;
extern const REPORTSECTION g_Sections65415[];
extern const WORD g_nSections65415;
extern const REPORTSECTION g_Sections65524[];
extern const WORD g_nSections65524;
extern const REPORTSECTION g_Sections65529[];
extern const WORD g_nSections65529;
extern const REPORTSECTION g_Sections65525[];
extern const WORD g_nSections65525;
extern const REPORTSECTION g_Sections65366[];
extern const WORD g_nSections65366;
extern const REPORTSECTION g_Sections65414[];
extern const WORD g_nSections65414;
extern const REPORTSECTION g_Sections65213[];
extern const WORD g_nSections65213;
extern const REPORTITEM g_PageHeader65439[];
extern const WORD g_nPageHeader65439;
extern const REPORTITEM g_PageFooter65439[];
extern const WORD g_nPageFooter65439;
extern const REPORTSECTION g_Sections65439[];
extern const WORD g_nSections65439;
extern const REPORTITEM g_PageHeader65381[];
extern const WORD g_nPageHeader65381;
extern const REPORTITEM g_PageFooter65381[];
extern const WORD g_nPageFooter65381;
extern const REPORTSECTION g_Sections65381[];
extern const WORD g_nSections65381;
extern const REPORTSECTION g_Sections65522[];
extern const WORD g_nSections65522;
extern const REPORTSECTION g_Sections65523[];
extern const WORD g_nSections65523;
extern const REPORTSECTION g_Sections65396[];
extern const WORD g_nSections65396;
extern const REPORTSECTION g_Sections65241[];
extern const WORD g_nSections65241;
extern const REPORTITEM g_PageHeader65467[];
extern const WORD g_nPageHeader65467;
extern const REPORTSECTION g_Sections65467[];
extern const WORD g_nSections65467;
extern const REPORTSECTION g_Sections65166[];
extern const WORD g_nSections65166;

// The severance-fund contribution list, under the page header of the
// monthly settlements.
extern const REPORTSECTION g_Sections65425[];
extern const WORD g_nSections65425;
extern const REPORTSECTION g_Sections65493[];
extern const WORD g_nSections65493;
extern const REPORTSECTION g_Sections65171[];
extern const WORD g_nSections65171;
extern const REPORTSECTION g_Sections65419[];
extern const WORD g_nSections65419;

extern const REPORTLAYOUT g_ReportLayouts[];
extern const WORD g_nReportLayouts;

// The items of `first` followed by those of `second`, for layouts that
// share a part of their items.
template <size_t N, size_t M>
constexpr std::array<REPORTITEM, N + M> Joined(const REPORTITEM (&first)[N], const REPORTITEM (&second)[M])
{
    std::array<REPORTITEM, N + M> items{};
    for (size_t i = 0; i < N; ++i)
        items[i] = first[i];
    for (size_t i = 0; i < M; ++i)
        items[N + i] = second[i];
    return items;
}

// The count of a list of items or sections, for the rows that point to it.
template <class T, size_t N>
constexpr WORD ItemCount(const T (&)[N])
{
    return static_cast<WORD>(N);
}
