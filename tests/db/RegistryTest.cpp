// The table registry as data: the walk, lookups, counts per kind, and the
// transcription of the stored tables checked by counts and sample rows.
#include "db/TableRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Maps the null name of an unnamed field to an empty string, because building a std::string from a
// null pointer is undefined. A comparison with a real column name then fails as an ordinary
// mismatch.
std::string NameOf(const CDBFieldDesc& f)
{
    return f.pszName ? f.pszName : "";
}

// The number of unnamed fields of a descriptor (the recordset's parameters).
int CountParameters(const CDBTableDesc& desc)
{
    // Adds one for each field that IsParameter accepts. A descriptor without fields skips the loop
    // and gives 0.
    int n = 0;
    for (WORD i = 0; i < desc.nFields; ++i)
        n += CTableRegistry::IsParameter(&desc.pFields[i]) ? 1 : 0;
    return n;
}

// The registry is shared static state, so each test begins by installing the built-in descriptors.
// One test swaps in its own array and ends with an empty registry; without this step, the tests
// after it would find no tables.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GetBuiltIn returns the array and writes its length into n. Both must go to Install
        // together, since the length bounds the walk and the lookups.
        WORD n = 0;
        const CDBTableDesc* p = CTableRegistry::GetBuiltIn(n);
        CTableRegistry::Install(p, n);
    }
};

// Follows the shared cursor through one full pass, the end marker, the restart and a reset
// halfway. The calls build on each other: an extra GetNextTableId anywhere shifts every later
// expectation.
TEST_F(RegistryTest, WalkYieldsEveryIdThenEndThenStartsOver)
{
    WORD nCount = 0;
    const CDBTableDesc* pTables = CTableRegistry::GetBuiltIn(nCount);
    ASSERT_EQ(nCount, 396);

    // A fresh cursor stands before the first descriptor.
    std::vector<WORD> ids;
    // DB_NO_ID ends the walk and is itself one step of it, so the loop consumes the marker and the
    // next call begins a new pass.
    for (WORD id = CTableRegistry::GetNextTableId(); id != DB_NO_ID; id = CTableRegistry::GetNextTableId())
        ids.push_back(id);
    // Stops the test on a wrong length, because the loop below uses positions in ids as indexes
    // into pTables.
    ASSERT_EQ(ids.size(), 396u);
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], pTables[i].nId) << i;
    // The marker was consumed by the loop above, so this call returns the first id again without
    // any reset.
    EXPECT_EQ(CTableRegistry::GetNextTableId(), pTables[0].nId);

    // GetFirstTableId resets the cursor to position 0.
    EXPECT_EQ(CTableRegistry::GetNextTableId(), pTables[1].nId);
    // GetFirstTableId returns the id at position 0 and leaves the cursor there, so the next call
    // yields position 1 and not position 0 again.
    EXPECT_EQ(CTableRegistry::GetFirstTableId(), pTables[0].nId);
    EXPECT_EQ(CTableRegistry::GetNextTableId(), pTables[1].nId);
    // Starts at 2 because positions 0 and 1 were already delivered since the reset. The loop adds
    // the remaining 394, which gives 396.
    WORD n = 2;
    while (CTableRegistry::GetNextTableId() != DB_NO_ID)
        ++n;
    EXPECT_EQ(n, 396);
    EXPECT_EQ(CTableRegistry::GetNextTableId(), pTables[0].nId);

    // A set drops duplicates, so an unchanged size of 396 shows that no id occurs twice in the
    // built-in registry. Find returns the first match, so a second descriptor with the same id
    // could not be reached by id.
    std::set<WORD> unique(ids.begin(), ids.end());
    EXPECT_EQ(unique.size(), 396u);
}

// Sorts each descriptor into one group and checks the sizes, which add up to the whole registry:
// 67 + 64 + 18 + 2 + 245 = 396. Adding a descriptor changes one of these counts and also the fixed
// positions used by the tests of the stored tables and queries.
TEST_F(RegistryTest, CountsPerKindInRegistryOrder)
{
    int memory = 0, stored = 0, variants = 0, dynasets = 0, queries = 0, queryVariants = 0;
    // Starts at the lowest kind, so the first descriptor passes the order check. Equal neighbours
    // pass as well; only a step back to a lower kind fails. This depends on the numeric order of
    // the DBKIND constants.
    LONG lastKind = DBKIND_MEMORY;
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        // Memory records first, then stored tables, dynasets, queries.
        EXPECT_GE(d.nKind, lastKind) << d.nId;
        lastKind = d.nKind;
        switch (d.nKind) {
        case DBKIND_MEMORY:
            ++memory;
            break;
        // A variant shares its kind with the stored tables and differs by bVariant alone. Id 150
        // counts as stored, while id 65298, also named "Abrechnung", counts as a variant.
        case DBKIND_TABLE:
            (d.bVariant ? variants : stored)++;
            break;
        case DBKIND_DYNASET:
            ++dynasets;
            break;
        case DBKIND_QUERY:
            ++queries;
            // Query variants are a subset of the queries, unlike the table variants above, so they
            // are not part of the sum of 396.
            queryVariants += d.bVariant ? 1 : 0;
            break;
        // A kind outside the four known ones lands in no counter; the failure names the
        // descriptor's id.
        default:
            ADD_FAILURE() << d.nId;
        }
    }
    EXPECT_EQ(memory, 67);
    EXPECT_EQ(stored, 64);
    EXPECT_EQ(variants, 18);
    EXPECT_EQ(dynasets, 2);
    EXPECT_EQ(queries, 245);
    EXPECT_EQ(queryVariants, 2);
}

// Looks up descriptors by id, including ids that are also written as negative 16-bit numbers, and
// checks that an id without a descriptor gives null.
TEST_F(RegistryTest, LookupFindsTheFirstDescriptorOfAnId)
{
    const CDBTableDesc* pVersion = CTableRegistry::Find(65533);
    ASSERT_NE(pVersion, nullptr);
    EXPECT_STREQ(pVersion->pszName, "Version");
    EXPECT_EQ(pVersion->nKind, DBKIND_TABLE);
    // Ids are unsigned 16-bit values, so -3 wraps to 65536 - 3 = 65533 and must reach the same
    // descriptor object, not merely an equal one.
    EXPECT_EQ(CTableRegistry::Find(static_cast<WORD>(-3)), pVersion);

    const CDBTableDesc* pAbr = CTableRegistry::Find(150);
    ASSERT_NE(pAbr, nullptr);
    EXPECT_STREQ(pAbr->pszName, "Abrechnung");
    // Other descriptors carry the name "Abrechnung" too, for example 65298. The id picks the base
    // table, and bVariant tells the two apart.
    EXPECT_FALSE(pAbr->bVariant);
    EXPECT_EQ(pAbr->nFields, 299);
    EXPECT_TRUE(pAbr->bAutoNumber);

    const CDBTableDesc* pVAbr = CTableRegistry::Find(65527);
    ASSERT_NE(pVAbr, nullptr);
    EXPECT_STREQ(pVAbr->pszName, "VAbrechnung");
    // The same wrap in the other direction: 65527 read as a signed 16-bit value is 65527 - 65536 =
    // -9.
    EXPECT_EQ(static_cast<short>(pVAbr->nId), -9);

    EXPECT_STREQ(CTableRegistry::Find(65437)->pszName, "MultiUser");
    EXPECT_STREQ(CTableRegistry::Find(65482)->pszName, "VLohnjournal");
    // An unknown id and the "no id" marker both give null, so a caller has to test the result
    // before using it.
    EXPECT_EQ(CTableRegistry::Find(1), nullptr);
    EXPECT_EQ(CTableRegistry::Find(DB_NO_ID), nullptr);
}

// Replaces the built-in registry by a small one and then by an empty one, to show that Find and
// the walk work on the installed array and not on the built-in one.
TEST_F(RegistryTest, InstalledRegistryIsWhatLookupsAndTheWalkUse)
{
    // Both rows use id 7 on purpose, to make the handling of duplicates visible. Static storage
    // keeps the array valid after the test body ends, for as long as the registry might refer to
    // it.
    static const CDBTableDesc tiny[] = {
        {7, "A", DBKIND_TABLE, 0, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0},
        {7, "B", DBKIND_TABLE, 1, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0},
    };
    CTableRegistry::Install(tiny, 2);
    // With two descriptors for id 7 the earlier one wins, so the order of the array decides.
    EXPECT_STREQ(CTableRegistry::Find(7)->pszName, "A");
    // Install replaces the previous registry and does not add to it: id 150 from the built-in
    // array is gone.
    EXPECT_EQ(CTableRegistry::Find(150), nullptr);
    // The walk goes by position and does not merge duplicates, so it yields 7 once per row and
    // then the marker.
    EXPECT_EQ(CTableRegistry::GetNextTableId(), 7);
    EXPECT_EQ(CTableRegistry::GetNextTableId(), 7);
    EXPECT_EQ(CTableRegistry::GetNextTableId(), DB_NO_ID);
    // A null array with length 0 is a valid registry. The walk reports its end at once, from the
    // start as well as from a step, and Find returns null.
    CTableRegistry::Install(nullptr, 0);
    EXPECT_EQ(CTableRegistry::GetFirstTableId(), DB_NO_ID);
    EXPECT_EQ(CTableRegistry::GetNextTableId(), DB_NO_ID);
    EXPECT_EQ(CTableRegistry::Find(7), nullptr);
}

// Checks the split of one record over two tables: the last 22 fields of 150 carry a "Sync:"
// prefix, and 410 holds the same columns in the same order behind its key. Adding, removing or
// moving a synced field has to be done in both descriptors.
TEST_F(RegistryTest, AbrechnungSyncFieldsAreTheColumnsOfItsPartner)
{
    const CDBTableDesc* pAbr = CTableRegistry::Find(150);
    const CDBTableDesc* pEx = CTableRegistry::Find(410);
    ASSERT_NE(pAbr, nullptr);
    ASSERT_NE(pEx, nullptr);
    EXPECT_STREQ(pEx->pszName, "AbrechnungEx");
    EXPECT_EQ(pEx->nFields, 23);
    // Field 0 of the partner is the key that points back to table 150. It has no "Sync:"
    // counterpart, so the partner has 22 + 1 = 23 fields.
    EXPECT_STREQ(pEx->pFields[0].pszName, "AbrechnungNr");
    EXPECT_EQ(pEx->pFields[0].nRefTableId, 150);

    std::vector<std::string> synced;
    int flags = 0;
    std::string firstFlag;
    for (WORD i = 0; i < pAbr->nFields; ++i) {
        const CDBFieldDesc& f = pAbr->pFields[i];
        // Every field of this descriptor is expected to have a name, which the strncmp on pszName
        // below depends on.
        EXPECT_FALSE(CTableRegistry::IsParameter(&f));
        // In this descriptor the link to the partner rests on the name prefix alone: neither the
        // synced flag nor a shared column name is set.
        EXPECT_EQ(f.bSynced, 0);
        EXPECT_EQ(f.pszSharedColumn, nullptr);
        // "Sync:" is 5 characters long, so adding 5 to the pointer leaves the bare column name:
        // "Sync:BMGLLStFreiZukunftssicherung" becomes "BMGLLStFreiZukunftssicherung".
        if (std::strncmp(f.pszName, "Sync:", 5) == 0)
            synced.push_back(f.pszName + 5);
        // The && evaluates flags++ only for fields of type 1, so flags counts just those. The
        // post-increment yields 0 for the first of them only, so firstFlag is set once and then
        // kept.
        if (f.nType == 1 && flags++ == 0)
            firstFlag = f.pszName;
    }
    EXPECT_EQ(flags, 28);
    EXPECT_EQ(firstFlag, "AufrollungLStSZ_77_4");
    // Must hold before the loop, which reads partner fields up to index 22.
    ASSERT_EQ(synced.size(), 22u);
    // The two indexes differ by their offsets. For i = 0, field 299 - 22 = 277 of table 150 is
    // compared with field 1 of the partner; for i = 21, field 298 with field 22.
    for (size_t i = 0; i < synced.size(); ++i) {
        EXPECT_EQ(synced[i], NameOf(pEx->pFields[i + 1])) << i;
        // The partner's column keeps the type of the synced field.
        EXPECT_EQ(pAbr->pFields[299 - 22 + i].nType, pEx->pFields[i + 1].nType) << i;
    }
    // The one synced field bound to a dialog control keeps it in the partner.
    EXPECT_EQ(pEx->pFields[4].nCtrlId, 4255);
}

// A field without a name stands for a parameter of a query. The test checks that rule on hand-made
// fields, then over the whole registry, then by the exact parameter types of sample descriptors.
TEST_F(RegistryTest, UnnamedFieldsAreTheParameters)
{
    // The two fields differ only in the name, so any difference in the results below comes from
    // the name.
    CDBFieldDesc unnamed = {nullptr, 4, 1, DB_NO_ID, DB_NO_ID, 0, 0, nullptr};
    CDBFieldDesc named = {"Monat", 4, 1, DB_NO_ID, DB_NO_ID, 0, 0, nullptr};
    EXPECT_TRUE(CTableRegistry::IsParameter(&unnamed));
    // A null field pointer counts as a parameter too, just like a field whose name is null.
    EXPECT_TRUE(CTableRegistry::IsParameter(nullptr));
    EXPECT_FALSE(CTableRegistry::IsParameter(&named));
    // The flag alone does not make a field synced: with bSynced set on both, only the named field
    // qualifies.
    named.bSynced = 1;
    EXPECT_TRUE(CTableRegistry::IsSynced(&named));
    unnamed.bSynced = 1;
    EXPECT_FALSE(CTableRegistry::IsSynced(&unnamed));

    int withParameters = 0;
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        // The comparison covers dynasets and queries, since DBKIND_QUERY is not lower than
        // DBKIND_DYNASET. Of these 2 + 245 = 247 descriptors, 203 take parameters.
        if (d.nKind >= DBKIND_DYNASET && CountParameters(d) > 0)
            ++withParameters;
        // Stored tables, variants included, must not have parameters: each of their fields needs a
        // column name.
        if (d.nKind == DBKIND_TABLE) {
            EXPECT_EQ(CountParameters(d), 0) << d.nId;
        }
    }
    EXPECT_EQ(withParameters, 203);

    // The expected parameter types of one descriptor, in field order. Named fields are skipped, so
    // the position in the list is the position among the parameters, not the field index.
    struct Case {
        WORD nId;
        std::vector<LONG> types;
    };
    // The samples range from six parameters down to none. Id 65348 has a single one, matching the
    // one Param0 in its SQL text; the empty list for 65429 shows that a query may do without.
    const Case cases[] = {
        {65527, {4, 2, 0, 7, 0}},
        {65175, {7, 7, 14, 14}},
        {65441, {4, 4, 7, 7, 2, 2}},
        {302, {4, 2, 0, 0, 7, 7}},
        {65348, {12}},
        {65451, {0, 2, 7, 0}},
        {65448, {0}},
        {65429, {}},
    };
    for (const Case& c : cases) {
        // Collects the types again in field order. Comparing whole vectors catches a swapped pair
        // or a missing parameter, which the count of 203 alone would miss.
        const CDBTableDesc* d = CTableRegistry::Find(c.nId);
        ASSERT_NE(d, nullptr) << c.nId;
        std::vector<LONG> types;
        for (WORD i = 0; i < d->nFields; ++i)
            if (CTableRegistry::IsParameter(&d->pFields[i]))
                types.push_back(d->pFields[i].nType);
        EXPECT_EQ(types, c.types) << c.nId;
    }
}

// First checks rules that hold for the whole registry: a list pointer is null exactly when its
// count is 0, and each child or referenced id can be found. Then it compares sample columns, pages
// and children, because the totals would not notice a wrong caption or order.
TEST_F(RegistryTest, ListColumnsPagesAndChildren)
{
    int withColumns = 0, columns = 0, withPages = 0;
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        // The comparison adds 1 or 0, so this counts descriptors with list columns, while the next
        // line sums the columns themselves.
        withColumns += d.nListColumns > 0;
        columns += d.nListColumns;
        withPages += d.nPages > 0;
        // Checked in both directions: a null pointer with a count above 0 would be read through,
        // and a pointer with count 0 would hide its rows.
        EXPECT_EQ(d.pListColumns == nullptr, d.nListColumns == 0) << d.nId;
        EXPECT_EQ(d.pPages == nullptr, d.nPages == 0) << d.nId;
        EXPECT_EQ(d.pChildren == nullptr, d.nChildren == 0) << d.nId;
        for (WORD c = 0; c < d.nChildren; ++c)
            EXPECT_NE(CTableRegistry::Find(d.pChildren[c]), nullptr) << d.nId;
        for (WORD f = 0; f < d.nFields; ++f) {
            // DB_NO_ID marks a field that refers to no table and has no descriptor, so it must be
            // left out before the lookup.
            if (d.pFields[f].nRefTableId != DB_NO_ID) {
                EXPECT_NE(CTableRegistry::Find(d.pFields[f].nRefTableId), nullptr) << d.nId;
            }
        }
    }
    EXPECT_EQ(withColumns, 159);
    EXPECT_EQ(columns, 558);
    EXPECT_EQ(withPages, 16);

    const CDBTableDesc* p = CTableRegistry::Find(65242);
    // The assertion on the count comes first because column 5 is read next.
    ASSERT_EQ(p->nListColumns, 8);
    EXPECT_STREQ(p->pListColumns[5].pszCaption, "Pendlereuro (km)");
    EXPECT_EQ(p->pListColumns[5].nWidth, 92);
    EXPECT_EQ(p->pListColumns[5].nAlign, 2);
    p = CTableRegistry::Find(302);
    EXPECT_STREQ(p->pListColumns[4].pszCaption, "Ein-/Austritte");
    EXPECT_EQ(p->pListColumns[4].nWidth, 75);
    EXPECT_EQ(p->pListColumns[4].nAlign, 2);
    p = CTableRegistry::Find(65211);
    ASSERT_EQ(p->nListColumns, 11);
    EXPECT_STREQ(p->pListColumns[10].pszCaption, "Status");
    EXPECT_EQ(p->pListColumns[10].nAlign, 0);

    p = CTableRegistry::Find(170);
    ASSERT_EQ(p->nPages, 11);
    EXPECT_EQ(p->pPages[0].nTemplateId, 171);
    EXPECT_STREQ(p->pPages[0].pszCaption, "Persönliche Daten");
    EXPECT_EQ(p->pPages[10].nTemplateId, 333);
    p = CTableRegistry::Find(184);
    // In Windows captions a single & marks the shortcut letter, so the doubled one is needed to
    // display "A&E". The stored text keeps both characters.
    EXPECT_STREQ(p->pPages[4].pszCaption, "A&&E für Krankeng.");
    p = CTableRegistry::Find(244);
    EXPECT_STREQ(p->pszName, "PrinterSettings");
    EXPECT_EQ(p->nPages, 2);
    EXPECT_EQ(p->nFields, 12);
    // A descriptor may have pages but no fields at all, so code that reads field 0 has to look at
    // nFields first.
    p = CTableRegistry::Find(141);
    EXPECT_EQ(p->nFields, 0);
    EXPECT_EQ(p->nPages, 8);
    EXPECT_EQ(p->pPages[7].nTemplateId, 279);

    // The order of the children is part of the data and is not ascending: 175 and 181 come before
    // 172.
    const WORD dnChildren[] = {171, 175, 181, 172, 173, 174};
    p = CTableRegistry::Find(170);
    ASSERT_EQ(p->nChildren, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p->pChildren[i], dnChildren[i]);
}

// Samples of the fields that tie a record to a dialog: the control id and the id of the table a
// field refers to.
TEST_F(RegistryTest, FormRecordsReferToWhatTheirDialogsEdit)
{
    // The record list of a list dialog is its first field.
    const CDBTableDesc* p = CTableRegistry::Find(140);
    ASSERT_EQ(p->nFields, 5);
    // 65527 is the descriptor "VAbrechnung", so this field refers to a query and not to a stored
    // table.
    EXPECT_EQ(p->pFields[0].nRefTableId, 65527);
    EXPECT_EQ(p->pFields[0].nCtrlId, 1040);
    EXPECT_EQ(p->pFields[4].nRefTableId, 158);
    p = CTableRegistry::Find(251);
    ASSERT_EQ(p->nFields, 2);
    EXPECT_STREQ(p->pFields[0].pszName, "BenutzerNr");
    // 249 is the stored table "Benutzer", from which the record's user number comes.
    EXPECT_EQ(p->pFields[0].nRefTableId, 249);
    EXPECT_EQ(p->pFields[0].nCtrlId, 1703);
    EXPECT_STREQ(p->pFields[1].pszName, "Kennwort");
    // This entry field has another type than the stored "Kennwort" of descriptor 65295, which is
    // 45 because it holds the longer hash. The two must not be aligned with each other.
    EXPECT_EQ(p->pFields[1].nType, 13);
    p = CTableRegistry::Find(239);
    EXPECT_STREQ(p->pszName, "Settings");
    EXPECT_EQ(p->nKind, DBKIND_MEMORY);
    EXPECT_EQ(p->nFields, 8);
    EXPECT_STREQ(p->pFields[7].pszName, "ExportDir");
    EXPECT_EQ(p->pFields[7].nType, 45);
    EXPECT_EQ(p->pFields[7].nCtrlId, 2239);
    // Index 11 is the last of the 12 fields of this descriptor.
    EXPECT_EQ(CTableRegistry::Find(244)->pFields[11].nCtrlId, 1388);
    p = CTableRegistry::Find(409);
    EXPECT_EQ(p->nFields, 17);
    EXPECT_STREQ(p->pFields[16].pszName, "ErhoehungBV");
}

// The expected values of one field. The rows in kStored are filled by position, so the member
// order here must match the order of the values there. The synced flag and the shared column name
// are not part of the comparison.
struct FieldRow {
    const char* pszName;
    LONG nType;
    LONG bMayBeEmpty;
    WORD nCtrlId;
    WORD nRefTableId;
    LONG bDisplay;
};

// One expected stored descriptor. Besides the size and flags it keeps two fields, so a column lost
// or inserted before the middle shows up as a wrong name even if the field count was adjusted.
// With one or two fields both rows are the same field: 2 / 2 = 1 is also the last index.
struct StoredCase {
    WORD nId;
    const char* pszName;
    WORD nFields;
    LONG bAutoNumber;
    LONG bVariant;
    WORD nChildren;
    FieldRow middle;  // the field at nFields / 2
    FieldRow last;
};

// Every stored descriptor in registry order: size, flags and two full rows.
// clang-format off
const StoredCase kStored[] = {
    {150, "Abrechnung", 299, 1, 0, 3, {"DGASVSZ", 18, 0, 65535, 65535, 0}, {"Sync:BMGLLStFreiZukunftssicherung", 18, 1, 65535, 65535, 0}},
    {65298, "Abrechnung", 2, 1, 1, 0, {"MeldungNr", 7, 1, 65535, 65535, 0}, {"MeldungNr", 7, 1, 65535, 65535, 0}},
    {65296, "Abrechnung", 8, 1, 1, 0, {"Lehrling", 2, 0, 2420, 65535, 0}, {"DienstnehmerPauschalierteDGA", 0, 0, 2295, 65535, 0}},
    {65204, "Abrechnung", 35, 1, 1, 0, {"DienstnehmerAKUAngSalzburg", 1, 0, 65535, 65535, 0}, {"WFFProzent", 16, 1, 4191, 65535, 0}},
    {410, "AbrechnungEx", 23, 0, 0, 0, {"BMGLLSt3_1_16d", 18, 1, 65535, 65535, 0}, {"BMGLLStFreiZukunftssicherung", 18, 1, 65535, 65535, 0}},
    {151, "AbrKoStAnteil", 4, 1, 0, 0, {"KostenstelleNr", 7, 0, 1602, 217, 1}, {"AnteilSatz", 54, 0, 1603, 65535, 1}},
    {152, "AbrLohnart", 12, 1, 0, 0, {"autoaliquot", 0, 0, 1321, 65535, 0}, {"COV19InnerhalbBruttoGarantie", 0, 0, 4241, 65535, 0}},
    {337, "AbrmBGMZeile", 21, 1, 0, 0, {"Bis", 7, 1, 65535, 65535, 0}, {"SortId", 7, 0, 65535, 65535, 0}},
    {154, "Angehoeriger", 13, 1, 0, 1, {"Geburtsdatum", 4, 0, 1139, 65535, 1}, {"Unterhaltspflicht", 0, 0, 2151, 65535, 0}},
    {65255, "Angehoeriger", 7, 1, 1, 0, {"TitelVorne", 7, 1, 65535, 65535, 0}, {"TitelHintenTemp", 43, 1, 65535, 65535, 0}},
    {159, "AutoLohnart", 24, 1, 0, 0, {"Maerz", 0, 0, 1976, 65535, 0}, {"COV19InnerhalbBruttoGarantie", 0, 0, 4241, 65535, 0}},
    {161, "BankKonto", 12, 1, 0, 0, {"SEPABIC", 14, 1, 4015, 65535, 0}, {"ausgereiht", 0, 0, 1715, 65535, 0}},
    {356, "BeitragsnachweisAntiNullZeile", 3, 1, 0, 0, {"TmpListeNr", 7, 0, 65535, 65535, 0}, {"CountRow", 7, 0, 65535, 65535, 0}},
    {65250, "BeitragsnachweisGruppenTmp", 18, 1, 0, 0, {"BGN_AVKuerzungLfdGruppe_GPBY", 0, 0, 65535, 65535, 0}, {"BGN_ArbeitsUeberlassungGrp_GPBY", 0, 0, 65535, 65535, 0}},
    {249, "Benutzer", 8, 1, 0, 0, {"Admin", 0, 0, 65535, 65535, 1}, {"RechteVerwaltung", 0, 0, 1713, 65535, 0}},
    // "Kennwort" holds an Argon2id hash with its parameters (about 100 characters): a text of 255.
    {65295, "Benutzer", 3, 1, 1, 0, {"Kennwort", 45, 1, 65535, 65535, 0}, {"Salz", 14, 1, 65535, 65535, 0}},
    {65301, "BerDatenParam", 6, 1, 0, 0, {"MonatBis", 4, 1, 65535, 65535, 0}, {"Wert", 8, 0, 65535, 65535, 0}},
    {163, "Betrieb", 53, 1, 0, 0, {"AngDBKontoNr", 7, 1, 1413, 191, 0}, {"BetriebsEinstellung", 4, 1, 4272, 65535, 0}},
    {65165, "BuchungsbelegRoh", 7, 1, 0, 0, {"KontoNr", 7, 1, 65535, 65535, 0}, {"BuchungsText", 45, 0, 65535, 65535, 0}},
    {65532, "BuchungsbelegTmp", 7, 1, 0, 0, {"AbrechnungNr", 7, 0, 65535, 65535, 0}, {"Betrag", 18, 0, 65535, 65535, 0}},
    {65531, "BuchungsbelegTmp2", 7, 1, 0, 0, {"AbrechnungNr", 7, 0, 65535, 65535, 0}, {"Betrag", 18, 0, 65535, 65535, 0}},
    {335, "BVKorrektur", 12, 1, 0, 0, {"SVTage", 7, 0, 65535, 65535, 1}, {"BMGLMVSZ", 10, 1, 65535, 65535, 0}},
    {331, "BVKorrekturReadOnly", 13, 1, 0, 0, {"Monat", 4, 0, 65535, 65535, 1}, {"BMGLMVSZ", 10, 1, 65535, 65535, 0}},
    {170, "Dienstnehmer", 144, 1, 0, 6, {"GatteNr", 7, 1, 65535, 154, 0}, {"PVEntfallDNA", 0, 0, 4277, 65535, 0}},
    {219, "Dienstnehmer", 18, 0, 1, 3, {"RestVJ", 27, 1, 1145, 65535, 0}, {"KSTageAkt", 16, 1, 1698, 65535, 0}},
    {273, "Dienstnehmer", 5, 0, 1, 1, {"Nachname", 14, 0, 65535, 65535, 1}, {"Geburtsdatum", 4, 0, 65535, 65535, 1}},
    {65297, "Dienstnehmer", 6, 1, 1, 0, {"Lehrling", 2, 0, 2420, 65535, 0}, {"PauschalierteDGA", 0, 0, 2295, 65535, 0}},
    {65256, "Dienstnehmer", 7, 1, 1, 0, {"TitelVorne", 7, 1, 65535, 65535, 0}, {"TitelHintenTemp", 43, 0, 65535, 65535, 0}},
    {65193, "Dienstnehmer", 4, 1, 1, 0, {"Hausnummer", 12, 1, 65535, 65535, 0}, {"StockTuer", 12, 1, 65535, 65535, 0}},
    {271, "ECard", 7, 1, 0, 0, {"AngehoerigerNr", 7, 0, 65535, 65535, 0}, {"Markiert", 0, 1, 65535, 65535, 0}},
    {184, "EinAustritt", 225, 1, 0, 0, {"Einarbeitungstag1", 4, 1, 1910, 65535, 0}, {"AEWochGAktiviert", 0, 0, 4279, 65535, 0}},
    {304, "EinAustritt", 4, 0, 1, 0, {"Eintritt", 4, 0, 1140, 65535, 1}, {"Austritt", 4, 1, 1141, 65535, 1}},
    {65293, "EinAustritt", 4, 1, 1, 0, {"GrundAEBestaetigung", 7, 1, 65535, 65535, 0}, {"GrundAEBestaetigungText", 14, 1, 65535, 65535, 0}},
    {405, "Familienbonus", 9, 1, 0, 0, {"Bonustyp", 2, 0, 4210, 65535, 1}, {"ZuschussKB", 0, 0, 4281, 65535, 1}},
    {361, "FamilienbonusJahrTmp", 16, 1, 0, 0, {"ZuschussKBAnzahl", 7, 0, 65535, 65535, 0}, {"FamBonGanzBis", 4, 1, 65535, 65535, 0}},
    {191, "FIBUKonto", 3, 1, 0, 0, {"Nr", 12, 0, 1048, 65535, 1}, {"Bezeichnung", 14, 0, 1015, 65535, 1}},
    {192, "Firma", 53, 0, 0, 0, {"BeraterPLZ", 40, 1, 1752, 65535, 0}, {"FirmenbuchNr", 13, 1, 4270, 65535, 0}},
    {65315, "Firma", 2, 0, 1, 0, {"Monat", 4, 0, 65535, 65535, 0}, {"Monat", 4, 0, 65535, 65535, 0}},
    {65294, "Firma", 1, 0, 1, 0, {"Monat", 4, 0, 65535, 65535, 0}, {"Monat", 4, 0, 65535, 65535, 0}},
    {197, "Gemeinde", 21, 1, 0, 0, {"GemeindeNummerUBahnSt", 13, 1, 1996, 65535, 0}, {"ausgereiht", 0, 0, 1715, 65535, 0}},
    {202, "Gewerkschaft", 17, 1, 0, 0, {"Bank", 14, 1, 1031, 65535, 0}, {"Zahlungsreferenz", 14, 1, 4147, 65535, 0}},
    {207, "InfoAbrechnung", 71, 1, 0, 0, {"DZ", 2, 0, 65535, 65535, 0}, {"PVEntfallDNA", 0, 0, 4277, 65535, 0}},
    {209, "Kassa", 19, 1, 0, 1, {"Bank", 14, 1, 1031, 65535, 0}, {"ausgereiht", 0, 0, 1715, 65535, 0}},
    {256, "KassaDGKonto", 5, 1, 0, 0, {"Bezeichnung", 13, 0, 1015, 65535, 1}, {"ausgereiht", 0, 0, 1715, 65535, 0}},
    {215, "KoStAnteil", 4, 1, 0, 0, {"KostenstelleNr", 7, 0, 1602, 217, 1}, {"AnteilSatz", 54, 0, 1603, 65535, 1}},
    {217, "Kostenstelle", 4, 1, 0, 0, {"Bezeichnung", 14, 0, 1015, 65535, 1}, {"ausgereiht", 0, 0, 1715, 65535, 0}},
    {65530, "KostenstellenbelegTmp", 5, 1, 0, 0, {"KontoNr", 7, 1, 65535, 65535, 0}, {"Soll", 18, 0, 65535, 65535, 0}},
    {223, "Krankenstand", 6, 1, 0, 0, {"Bis", 4, 1, 1184, 65535, 1}, {"Grund", 14, 1, 1157, 65535, 1}},
    {224, "KScheinFach", 13, 1, 0, 0, {"Von", 4, 1, 1081, 65535, 0}, {"Markiert", 0, 0, 65535, 65535, 0}},
    {225, "KScheinPrakt", 13, 1, 0, 0, {"Von", 4, 1, 1081, 65535, 0}, {"Markiert", 0, 0, 65535, 65535, 0}},
    {227, "KScheinZahn", 13, 1, 0, 0, {"Von", 4, 1, 1081, 65535, 0}, {"Markiert", 0, 0, 65535, 65535, 0}},
    {229, "Lohnart", 47, 1, 0, 0, {"SZAliquot", 2, 0, 1741, 65535, 0}, {"KostenstelleUebernehmen", 0, 0, 2244, 65535, 0}},
    {65156, "Lohnart", 45, 1, 1, 0, {"SZAliquot", 2, 0, 1741, 65535, 0}, {"KostenstelleUebernehmen", 0, 0, 2244, 65535, 0}},
    {65337, "LohnjournalJahrTmp", 7, 1, 0, 0, {"DB", 18, 1, 65535, 65535, 0}, {"UBahnSt", 18, 1, 65535, 65535, 0}},
    {312, "LohnzettelGruppenTmp", 16, 1, 0, 0, {"MeldungNr", 7, 1, 65535, 65535, 0}, {"GeringfuegigKuerzer", 0, 0, 65535, 65535, 0}},
    {65152, "MBGMAbrechnungRollungTmp", 10, 1, 0, 0, {"AufgerolltMonat", 4, 1, 65535, 65535, 0}, {"AnzNachfolger", 7, 0, 65535, 65535, 0}},
    {407, "MBGMChangelog", 8, 1, 0, 0, {"DienstnehmerNr", 7, 0, 65535, 65535, 0}, {"Zeitpunkt", 5, 0, 65535, 65535, 0}},
    {339, "mBGMDetail", 25, 1, 0, 0, {"Von", 7, 1, 65535, 65535, 1}, {"KassaTyp", 2, 1, 65535, 65535, 0}},
    {359, "mBGMExpandTmp", 10, 1, 0, 0, {"Storno", 0, 0, 65535, 65535, 0}, {"GroupInfoOrig", 37, 1, 65535, 65535, 0}},
    {358, "mBGMMeldung", 8, 1, 0, 0, {"mBGMReferenzVSNrAnf", 44, 1, 65535, 65535, 0}, {"AufrollungMonat", 4, 1, 65535, 65535, 0}},
    {338, "mBGMPaket", 6, 1, 0, 0, {"Paketkennung", 43, 1, 65535, 65535, 0}, {"Storno", 0, 0, 65535, 65535, 0}},
    {360, "mBGMUngemeldeteTmp", 4, 1, 0, 0, {"Monat", 4, 0, 65535, 65535, 0}, {"Anzahl", 7, 0, 65535, 65535, 0}},
    {357, "mBGMZeilenTmp", 36, 1, 0, 0, {"LeererTarifblock", 0, 1, 65535, 65535, 0}, {"mBGMTypAend", 37, 1, 65535, 65535, 0}},
    {316, "Meldung", 10, 1, 0, 0, {"Bis", 4, 0, 65535, 65535, 0}, {"L16SVExportAm", 4, 1, 65535, 65535, 0}},
    {65290, "Meldung", 8, 1, 1, 0, {"Von", 4, 0, 65535, 65535, 0}, {"L16SVExportAm", 4, 1, 65535, 65535, 0}},
    {327, "MeldungErinnerung", 4, 1, 0, 0, {"DatumAngezeigt", 4, 0, 65535, 65535, 0}, {"DatumMonat", 4, 0, 65535, 65535, 0}},
    {318, "MeldungL16UpdateTemp", 9, 1, 1, 0, {"Austritt", 4, 1, 65535, 65535, 0}, {"L16ExportMonatBis", 4, 0, 65535, 65535, 0}},
    {334, "MeldungReferenz", 6, 1, 0, 0, {"Typ", 37, 0, 65535, 65535, 1}, {"Referenz", 14, 0, 65535, 65535, 1}},
    {65437, "MultiUser", 1, 0, 0, 0, {"DataCounter", 17, 0, 65535, 65535, 0}, {"DataCounter", 17, 0, 65535, 65535, 0}},
    {237, "Nachricht", 4, 1, 0, 0, {"Datum", 4, 0, 1072, 65535, 1}, {"Nachricht", 14, 0, 1074, 65535, 1}},
    {238, "Optionen", 51, 0, 0, 0, {"ExportSVProgParam", 14, 1, 1608, 65535, 0}, {"ExportBankRulebook90", 0, 0, 4280, 65535, 0}},
    {324, "Optionen", 1, 0, 1, 0, {"SEPAUmstellungBankKontoNr", 7, 0, 4096, 161, 0}, {"SEPAUmstellungBankKontoNr", 7, 0, 4096, 161, 0}},
    {275, "Pfaendung", 93, 1, 0, 2, {"KostenersatzBank", 14, 1, 2168, 65535, 0}, {"KostenersatzSEPAAktiv", 2, 0, 4050, 65535, 0}},
    {276, "PfaendungAbrechnung", 13, 1, 0, 0, {"SpesenLfd", 18, 1, 65535, 65535, 0}, {"ErsteAbrechnung", 0, 1, 65535, 65535, 0}},
    {289, "PfaendungSpesen", 7, 1, 0, 0, {"Art", 14, 0, 2183, 65535, 1}, {"Gepfaendet", 0, 1, 65535, 65535, 0}},
    {243, "Ruhezeit", 5, 1, 0, 0, {"Von", 4, 0, 1081, 65535, 1}, {"Grund", 14, 0, 1157, 65535, 1}},
    {297, "Schwerarbeit", 5, 1, 0, 0, {"TaetigkeitArt", 7, 0, 2217, 65535, 1}, {"TaetigkeitBis", 4, 0, 1184, 65535, 1}},
    {322, "StornoAvisoAnAbmeldung", 5, 1, 0, 0, {"StornoVon", 4, 0, 2259, 65535, 0}, {"StornoAvisoAnAbExportAm", 4, 1, 65535, 65535, 0}},
    {65388, "UeberweisungslisteDGTmp", 21, 1, 0, 0, {"BetragText", 14, 1, 65535, 65535, 0}, {"ZusatzInformation", 45, 1, 65535, 65535, 0}},
    {248, "Urlaub", 6, 1, 0, 0, {"Bis", 4, 0, 1184, 65535, 1}, {"Bemerkung", 14, 1, 1989, 65535, 1}},
    {65533, "Version", 2, 0, 0, 0, {"Version", 17, 0, 65535, 65535, 0}, {"Version", 17, 0, 65535, 65535, 0}},
    {65176, "Version2", 1, 0, 0, 0, {"DBDef", 4, 0, 65535, 65535, 0}, {"DBDef", 4, 0, 65535, 65535, 0}},
};
// clang-format on

void ExpectRow(const CDBFieldDesc& f, const FieldRow& r, WORD nId)
{
    // The name is compared without the expected name in the message, as the failure prints both
    // strings; the other checks add id and name to show which field differs.
    EXPECT_STREQ(f.pszName, r.pszName) << nId;
    EXPECT_EQ(f.nType, r.nType) << nId << " " << r.pszName;
    EXPECT_EQ(f.bMayBeEmpty, r.bMayBeEmpty) << nId << " " << r.pszName;
    EXPECT_EQ(f.nCtrlId, r.nCtrlId) << nId << " " << r.pszName;
    EXPECT_EQ(f.nRefTableId, r.nRefTableId) << nId << " " << r.pszName;
    EXPECT_EQ(f.bDisplay, r.bDisplay) << nId << " " << r.pszName;
}

// Compares the stored part of the registry with kStored position by position, so a new stored
// table needs a row at the same place in that array and a new total.
TEST_F(RegistryTest, StoredTablesAsTranscribed)
{
    // 82 is the sum of the 64 stored tables and 18 variants counted per kind.
    ASSERT_EQ(std::size(kStored), 82u);
    // Stored descriptors follow the 67 memory records in this order.
    for (size_t i = 0; i < std::size(kStored); ++i) {
        const StoredCase& c = kStored[i];
        // Row i of kStored belongs to registry position 67 + i, so the first row is compared with
        // position 67. Another number of memory records shifts all rows.
        const CDBTableDesc& d = CTableRegistry::GetTables()[67 + i];
        // Ends the test at the first wrong id, since after a shift every further row would be
        // compared with the wrong table.
        ASSERT_EQ(d.nId, c.nId) << i;
        EXPECT_STREQ(d.pszName, c.pszName);
        EXPECT_EQ(d.nKind, DBKIND_TABLE);
        EXPECT_EQ(d.nFields, c.nFields) << c.nId;
        EXPECT_EQ(d.bAutoNumber, c.bAutoNumber) << c.nId;
        EXPECT_EQ(d.bVariant, c.bVariant) << c.nId;
        EXPECT_EQ(d.nChildren, c.nChildren) << c.nId;
        // Integer division picks the middle: 299 fields give index 149, 4 fields give index 2.
        ExpectRow(d.pFields[d.nFields / 2], c.middle, c.nId);
        ExpectRow(d.pFields[d.nFields - 1], c.last, c.nId);
        // The key is the first field and is never empty in a created table.
        if (CTableRegistry::IsCreatedTable(d) && d.nId != 161) {
            // Id 161, "BankKonto", is exempt from this rule, so its first field is not checked
            // here.
            EXPECT_EQ(d.pFields[0].bMayBeEmpty, 0) << c.nId;
        }
    }
}

// Checks where the stored tables end and samples the descriptors behind them, whose pszName may be
// a table, a view-like name or a complete SQL statement.
TEST_F(RegistryTest, QueryDescriptorsAfterTheStoredTables)
{
    // Positions 0 to 148 hold the memory records and stored tables, so 67 + 82 = 149 is the first
    // dynaset and 150 the second and last one.
    const CDBTableDesc& first = CTableRegistry::GetTables()[67 + 82];
    EXPECT_EQ(first.nId, 65300);
    EXPECT_EQ(first.nKind, DBKIND_DYNASET);
    EXPECT_STREQ(CTableRegistry::GetTables()[67 + 83].pszName, "VFallweiseEinAustrittStamm");
    // 395 is the last position of the 396 descriptors.
    const CDBTableDesc& last = CTableRegistry::GetTables()[395];
    EXPECT_EQ(last.nId, 65228);
    EXPECT_STREQ(last.pszName, "VZahlscheinDNBetriebSEPA");

    const CDBTableDesc* p = CTableRegistry::Find(65348);
    EXPECT_STREQ(p->pszName, "SELECT LohnartNr FROM Lohnart WHERE Nr = Param0 AND Schreibschutz = TRUE");
    p = CTableRegistry::Find(65429);
    EXPECT_STREQ(p->pszName, "Firma");
    EXPECT_EQ(p->nKind, DBKIND_QUERY);
    // This query reads "Firma" under its own id, and its field count must follow that of the
    // stored table 192. A column added to one has to be added to the other.
    EXPECT_EQ(p->nFields, CTableRegistry::Find(192)->nFields);
    p = CTableRegistry::Find(65448);
    EXPECT_STREQ(p->pszName, "VLohnartStamm");
    EXPECT_TRUE(p->bAutoNumber);
    p = CTableRegistry::Find(65453);
    // 65453 and 65291 are the two query variants found by the count per kind.
    EXPECT_TRUE(p->bVariant);
    EXPECT_EQ(p->nFields, 9);
    EXPECT_STREQ(p->pFields[8].pszName, "AnteilSatz");
    p = CTableRegistry::Find(65291);
    EXPECT_TRUE(p->bVariant);
    EXPECT_EQ(p->nFields, 8);
    EXPECT_EQ(p->pFields[7].bMayBeEmpty, 1);
}

}  // namespace
