/*
 * Brings the rows of "Lohnart" in line with the built-in table. UpdateDefaultWageTypes builds a
 * list of pointers to the records and passes it through the reset and the adding; both write
 * through WriteDefaultWageType and null each entry they have used. What is still set in the list
 * is therefore what no row has taken yet. The linking comes last, because it looks up database
 * keys of rows that the earlier steps may have just added.
 */
#include "document/DefaultWageTypes.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"

#include <string>
#include <vector>

namespace {

// Pairs a column name with the record member that fills it, so that Assign can write a whole group
// of columns of one type in a loop.
template <class T>
struct Column {
    const char* pszName;
    T DEFAULTLOHNART::*pMember;
};

// The assessment bases, written on every reset.
// clang-format off
const Column<BOOL> kBases[] = {
    {"ZeitraumMonat", &DEFAULTLOHNART::bZeitraumMonat},
    {"Brutto",        &DEFAULTLOHNART::bBrutto},
    {"DB",            &DEFAULTLOHNART::bDB},
    {"DZ",            &DEFAULTLOHNART::bDZ},
    {"KommSt",        &DEFAULTLOHNART::bKommSt},
    {"J6",            &DEFAULTLOHNART::bJ6},
    {"Schnitt",       &DEFAULTLOHNART::bSchnitt},
    {"GWB",           &DEFAULTLOHNART::bGWB},
    {"BRU",           &DEFAULTLOHNART::bBRU},
    {"AKU",           &DEFAULTLOHNART::bAKU},
    {"USt",           &DEFAULTLOHNART::bUSt},
    {"UEL",           &DEFAULTLOHNART::bUEL},
    {"UELFM",         &DEFAULTLOHNART::bUELFM},
    {"Sachbezug",     &DEFAULTLOHNART::bSachbezug},
};

// Codes rather than flags, so they go through CByte; like the assessment bases they are written
// into new and existing rows.
const Column<BYTE> kKinds[] = {
    {"SV",  &DEFAULTLOHNART::nSV},
    {"MV",  &DEFAULTLOHNART::nMV},
    {"LSt", &DEFAULTLOHNART::nLSt},
};

// What the user may tune afterwards; written only into new rows.
const Column<BYTE> kInputCodes[] = {
    {"SZAliquot",    &DEFAULTLOHNART::nSZAliquot},
    {"Eingabe",      &DEFAULTLOHNART::nEingabe},
    {"Angestellter", &DEFAULTLOHNART::nAngestellter},
    {"Standard",     &DEFAULTLOHNART::nStandard},
};
const Column<BOOL> kInputFlags[] = {
    {"Vorzug",      &DEFAULTLOHNART::bVorzug},
    {"autoaliquot", &DEFAULTLOHNART::bautoaliquot},
};
// clang-format on

template <class Handle, class T, size_t N>
void Assign(CDBData* pLohnart, const DEFAULTLOHNART& record, const Column<T> (&columns)[N])
{
    for (const Column<T>& column : columns)
        CTypePtr<Handle>(pLohnart, column.pszName).SetValue(record.*column.pMember);
}

// Only rows with this flag count as the program's own; a user's row with the same number is
// neither reset nor linked.
BOOL IsWriteProtected(CDBData* pLohnart)
{
    return CTypePtr<CBool>(pLohnart, "Schreibschutz").GetValue();
}

// Resets every write-protected row from the first pending default wage type
// of its number; a default wage type used so is done.
BOOL ResetWriteProtectedRows(CDBData* pLohnart, std::vector<const DEFAULTLOHNART*>& pending, DWORD nVersion)
{
    if (!pLohnart->MoveFirst())
        return FALSE;
    while (!pLohnart->IsEOF()) {
        if (IsWriteProtected(pLohnart)) {
            const std::string nr = CTypePtr<CBaseText>(pLohnart, "Nr").GetValue();
            // The loop variable is a reference into the list, so nulling it marks the record as
            // used for the later rows and for AddPendingRows. A second protected row with the same
            // number finds that entry empty and is left as it is, unless another record carries
            // the number too.
            for (const DEFAULTLOHNART*& pRecord : pending) {
                if (pRecord != nullptr && nr == pRecord->pszNr) {
                    if (!WriteDefaultWageType(pLohnart, *pRecord, FALSE, nVersion))
                        return FALSE;
                    pRecord = nullptr;
                    break;
                }
            }
        }
        if (!pLohnart->MoveNext())
            return FALSE;
    }
    return TRUE;
}

BOOL AddPendingRows(CDBData* pLohnart, std::vector<const DEFAULTLOHNART*>& pending, DWORD nVersion, BOOL bFullSet)
{
    if (!pLohnart->MoveFirst())
        return FALSE;
    for (const DEFAULTLOHNART*& pRecord : pending) {
        // Without bFullSet only the records of exactly this version are added: at nVersion 185 a
        // record marked 185 gets a row, while one marked 186 or one of the initial set is passed
        // over.
        if (pRecord == nullptr || (!bFullSet && pRecord->nVersion != static_cast<LONG>(nVersion)))
            continue;
        if (!WriteDefaultWageType(pLohnart, *pRecord, TRUE, nVersion))
            return FALSE;
        pRecord = nullptr;
    }
    return TRUE;
}

// Links each write-protected surcharge wage type to the write-protected row
// of its base wage type; a base that the database lacks is skipped.
BOOL LinkBaseWageTypes(CDBDatabase& db)
{
    // One query object serves all records: its parameter 0 takes the base's number, and it is
    // closed at the end of each pass before the next number is set.
    CDBData query(DBID_LOHNART_BY_NR, &db);
    for (int i = 0; i < g_nDefaultLohnart; ++i) {
        const DEFAULTLOHNART& record = g_DefaultLohnart[i];
        const DEFAULTLOHNART* pBase = FindDefaultLohnart(record.nGrundlohnart);
        if (pBase == nullptr)
            continue;
        CTypePtr<CBaseText>(&query, 0).SetValue(pBase->pszNr);
        if (!query.Open())
            return FALSE;
        // An empty result leaves bOk as MoveFirst returned it, so a missing base does not by
        // itself end the loop, whereas a failed move or update does.
        BOOL bOk = query.MoveFirst();
        if (bOk && !query.IsEOF()) {
            // The record's nGrundlohnart is an id inside the built-in table; the database needs
            // the key its own row received, so the base is found by number and its key read here.
            const LONG nKey = CTypePtr<CKey>(&query, "LohnartNr").GetValue();
            bOk = db.ExecuteSQL("UPDATE Lohnart SET Grundlohnart = " + std::to_string(nKey) + " WHERE Nr = '" +
                                record.pszNr + "' AND Schreibschutz = TRUE");
        }
        query.Close();
        if (!bOk)
            return FALSE;
    }
    return TRUE;
}

}  // namespace

const DEFAULTLOHNART* FindDefaultLohnart(LONG nId)
{
    // Records without a base wage type carry EMPTY_LONG, and the null result makes
    // LinkBaseWageTypes skip them.
    if (nId == EMPTY_LONG)
        return nullptr;
    for (int i = 0; i < g_nDefaultLohnart; ++i) {
        if (g_DefaultLohnart[i].nId == nId)
            return &g_DefaultLohnart[i];
    }
    return nullptr;
}

BOOL WriteDefaultWageType(CDBData* pLohnart, const DEFAULTLOHNART& record, BOOL bNewRow, DWORD nVersion)
{
    if (!(bNewRow ? pLohnart->AddNew() : pLohnart->Edit()))
        return FALSE;
    // Below 185 neither COVID-19 column is touched, since the record set may lack them. At 186 an
    // existing row gets both; at 215 it gets only COV19KeineBasis, while a new row gets both.
    const BOOL bCovidColumns = nVersion >= kCovid19ColumnsVersion;
    CTypePtr<CBaseText>(pLohnart, "Nr").SetValue(record.pszNr);
    CTypePtr<CBaseText>(pLohnart, "Bezeichnung").SetValue(record.pszBezeichnung);
    CTypePtr<CBool>(pLohnart, "Abzug").SetValue(record.bAbzug);
    Assign<CByte>(pLohnart, record, kKinds);
    Assign<CBool>(pLohnart, record, kBases);
    if (bCovidColumns)
        CTypePtr<CBool>(pLohnart, "COV19KeineBasis").SetValue(record.bCOV19KeineBasis);
    if (bNewRow) {
        Assign<CByte>(pLohnart, record, kInputCodes);
        CTypePtr<CMoney>(pLohnart, "StandardFix").SetValue(record.nStandardFix);
        CTypePtr<CLong>(pLohnart, "StandardSatz").SetValue(record.nStandardSatz);
        Assign<CBool>(pLohnart, record, kInputFlags);
    }
    // The guarantee flag came with version 185 and was corrected at 186;
    // later resets leave the user's choice.
    if (bCovidColumns && (bNewRow || nVersion <= kCovid19ColumnsVersion + 1))
        CTypePtr<CBool>(pLohnart, "COV19InnerhalbBruttoGarantie").SetValue(record.bCOV19InnerhalbBruttoGarantie);
    if (bNewRow)
        CTypePtr<CByte>(pLohnart, "Steuer").SetValue(0);
    CTypePtr<CByte>(pLohnart, "Pfaendung").SetValue(record.nPfaendung);
    CTypePtr<CLong>(pLohnart, "Abrechnungprioritaet").SetValue(record.nAbrechnungprioritaet);
    // Needed for later resets and for the linking, which both look for this flag. An existing row
    // reaches this function from ResetWriteProtectedRows with the flag already set.
    if (bNewRow)
        CTypePtr<CBool>(pLohnart, "Schreibschutz").SetValue(TRUE);
    return pLohnart->Update();
}

BOOL UpdateDefaultWageTypes(CDBData* pLohnart, DWORD nVersion, BOOL bCurrentVersion, BOOL bFullSet)
{
    std::vector<const DEFAULTLOHNART*> pending;
    pending.reserve(g_nDefaultLohnart);
    for (int i = 0; i < g_nDefaultLohnart; ++i)
        pending.push_back(&g_DefaultLohnart[i]);

    // The reset must precede the adding: it strikes out the records that existing rows have taken,
    // which would otherwise be added a second time. With bFullSet it is skipped, so the list stays
    // complete and every record becomes a new row.
    if (bCurrentVersion && !bFullSet && !ResetWriteProtectedRows(pLohnart, pending, nVersion))
        return FALSE;
    if (!AddPendingRows(pLohnart, pending, nVersion, bFullSet))
        return FALSE;
    if (bCurrentVersion || bFullSet)
        return LinkBaseWageTypes(*pLohnart->GetDatabase());
    return TRUE;
}
