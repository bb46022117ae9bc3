// The parts of the wage-slip family: the grouping of a year's payroll
// records into wage-slip periods and the numbering of the family-bonus rows
// (pure, LohnzettelGrouping.cpp), the preparation run over the database
// (LohnzettelRun.cpp), the field providers (LohnzettelFields.cpp,
// LohnzettelSVFields.cpp, AdresseArbeitsstaetteFields.cpp,
// LohnzettelBGNFields.cpp) and the commands (LohnzettelCommands.cpp, added
// to the view by RegisterSvCommands).
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"
#include "values/Type.h"

#include <functional>
#include <string>
#include <vector>

class CMainView;
struct CFieldContext;
struct REPORTFIELDREQUEST;

// ---- the grouping of the payroll records ----------------------------------------------------

// A payroll record as the grouping reads it (a row of VLohnzettelGruppenTmp
// or of VLohnzettelGruppenTmpStoredMeldung).
struct CLohnzettelRecord {
    LONG nDienstnehmerNr = EMPTY_LONG;
    LONG nEinAustrittNr = EMPTY_LONG;
    LONG nAbrechnungNr = EMPTY_LONG;
    CDateTime eintritt;
    CDateTime austritt;
    CDateTime entgeltAnspruch;
    CDateTime monat;
    LONG nKassaDGKontoNr = EMPTY_LONG;
    BOOL bGeringfuegig = FALSE;
    BOOL bFallweise = FALSE;
    LONG nSVGruppe = EMPTY_LONG;
    // A reported wage slip's stored period and numbers (step 8 only).
    LONG nFirstEinAustrittNr = EMPTY_LONG;
    CDateTime von;
    CDateTime bis;
    CDateTime bisSV;
    BOOL bUEL = FALSE;
    LONG nMeldungNr = EMPTY_LONG;
    LONG nMaxAbrechnungNr = EMPTY_LONG;
};

// A row of the work table LohnzettelGruppenTmp.
struct CLohnzettelGruppenRow {
    LONG nDienstnehmerNr = EMPTY_LONG;
    LONG nFirstEinAustrittNr = EMPTY_LONG;
    CDateTime firstEintritt;
    CDateTime bisSV;
    CDateTime lastAustritt;
    LONG nEinAustrittNr = EMPTY_LONG;
    LONG nAbrechnungNr = EMPTY_LONG;
    LONG nMeldungNr = EMPTY_LONG;
    LONG nGroupKeySV = 0;
    LONG nMaxAbrechnungNr = EMPTY_LONG;
    BOOL bUEL = FALSE;
    LONG nBVMaxMonat = 0;
    BOOL bFallweise = FALSE;
    BOOL bGeringfuegig = FALSE;
    BOOL bGeringfuegigKuerzer = FALSE;
};

// One entry of a wage slip's list of social-insurance parts.
struct CSVKey {
    LONG nKey = 0;
    LONG nKassaDGKontoNr = EMPTY_LONG;
    BOOL bGeringfuegig = FALSE;
    BOOL bGeringfuegigKuerzer = FALSE;
    BOOL bFallweise = FALSE;
};

// The key of a payroll record's social-insurance part in the list, added
// when new: from 2017 split by insurer account, marginal employment,
// marginal contribution group and casual employment, numbered in order of
// first appearance; before 2017 by account and marginal employment, all 0.
LONG GetLohnzettelGroupKeySV(std::vector<CSVKey>& keys, LONG nKassaDGKontoNr, BOOL bGeringfuegig,
                             BOOL bGeringfuegigKuerzer, BOOL bFallweise, BOOL bFrom2017);

// 100 x the month of the payroll record, plus 1 for a marginal employment
// and 2 otherwise (March, not marginal: 302).
LONG BVMaxMonat(const CDateTime& monat, BOOL bGeringfuegig);

// Groups the payroll records not yet reported, in the query's order, into
// wage-slip periods: the records of consecutive employments of an employee
// share one wage slip unless a whole calendar month lies between an exit
// and the next entry. Each finished group is handed to the writer, one
// work-table row a record; a writer that fails stops the grouping (FALSE).
class CLohnzettelGrouping {
public:
    using Writer = std::function<BOOL(const CLohnzettelGruppenRow&)>;
    CLohnzettelGrouping(int nYear, BOOL bFrom2017, Writer writer);
    BOOL Add(const CLohnzettelRecord& record);
    BOOL Finish();

private:
    struct CRow {
        LONG nEinAustrittNr;
        LONG nAbrechnungNr;
        LONG nGroupKeySV;
        int nMonth;
        BOOL bGeringfuegig;
        BOOL bGeringfuegigKuerzer;
        BOOL bFallweise;
    };
    BOOL Continues(const CLohnzettelRecord& record) const;
    BOOL WriteGroup();

    int m_nYear;
    BOOL m_bFrom2017;
    Writer m_writer;
    LONG m_nDienstnehmerNr = EMPTY_LONG;
    LONG m_nFirstEinAustrittNr = EMPTY_LONG;
    CDateTime m_firstEintritt;
    CDateTime m_lastAustritt;
    CDateTime m_lastEntgeltAnspruch;
    std::vector<CRow> m_rows;
    std::vector<CSVKey> m_keys;
};

// The work-table row of a record of a reported wage slip, under its stored
// period; the key list runs on per employee (emptied by the caller when the
// employee changes).
CLohnzettelGruppenRow MakeStoredLohnzettelRow(const CLohnzettelRecord& record, std::vector<CSVKey>& keys,
                                              BOOL bFrom2017);

// ---- the family-bonus rows of the year ------------------------------------------------------

// A family-bonus period of a dependant (a row of VFamilienbonusJahr).
struct CFamilienbonusPeriod {
    LONG nDienstnehmerNr = EMPTY_LONG;
    LONG nAngehoerigerNr = EMPTY_LONG;
    LONG nBonustyp = 0;
    LONG nWohnsitzstaat = EMPTY_LONG;
    CDateTime aenderungAb;
    CDateTime aenderungBis;
    BOOL bFamilienbeihilfeBezieher = FALSE;
    BOOL bUnterhaltspflicht = FALSE;
    BOOL bZuschussKB = FALSE;
};

// A row of the work table FamilienbonusJahrTmp.
struct CFamilienbonusJahrRow {
    LONG nFamBonKindNummer = 0;
    LONG nFamBonKindAnzahl = 0;
    LONG nDienstnehmerNr = EMPTY_LONG;
    LONG nAngehoerigerNr = EMPTY_LONG;
    LONG nWohnsitzstaat = EMPTY_LONG;
    BOOL bWohnsitzstaatWechsel = FALSE;
    BOOL bZuschussKB = FALSE;
    LONG nZuschussKBAnzahl = 0;
    BOOL bFamBeih = FALSE;
    BOOL bFamBeihPartner = FALSE;
    BOOL bFamUnterhaltszahler = FALSE;
    LONG nBonustyp = 0;
    CDateTime ab;
    CDateTime bis;
};

// The rows of the year from the periods in query order: a period with the
// same child, bonus type and country as the one taken before it is left
// out; children are numbered per employee in order of first appearance,
// every row of a child carries its last country and the change mark when
// it had more than one. Rows without bonus (type 0) are returned as well;
// they count as children but are not written.
std::vector<CFamilienbonusJahrRow> NumberFamilienbonusRows(const std::vector<CFamilienbonusPeriod>& periods, int nYear);

// ---- the run and the fields -----------------------------------------------------------------

// Prepares the wage-slip work tables of the payroll year and runs report or
// export nId (export kind 4) inside the same transaction.
void RunLohnzettel(CMainView& view, BOOL bExport, WORD nId, UINT nCommandId, const char* pszSelectionTitle);

// The field providers, as their families register them (SvFieldFamilies.h):
// TRUE for a field they answered, FALSE for a name they leave to the data.
// The tax wage slip and the wage-slip list.
BOOL AnswerLohnzettel(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The social-insurance wage slip; a null request restarts the running
// number of the run.
BOOL AnswerLohnzettelSV(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The workplace addresses.
BOOL AnswerAdresseArbeitsstaette(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The combined wage slip: the tax wage slip's fields, its own, the workplace
// address's, the social-insurance wage slip's.
BOOL AnswerLohnzettelBGN(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);

// The child block of the tax wage slip from 2019 for the request's row
// (123 characters).
std::string FormatFaboKindBlock(REPORTFIELDREQUEST* pRequest);
