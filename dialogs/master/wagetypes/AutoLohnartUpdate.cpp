/*
 * Recalculates the automatic lines of one wage type after its default value has changed.
 * UpdateAutoLohnarten first reads all the lines with their employees' figures into memory, then
 * has BerechneAutoLohnart work out each one and writes the result back. The calculation keeps
 * numerator and denominator apart in 128-bit integers and rounds only at the end, so no floating
 * point is involved. A line whose employee lacks a needed figure is passed over.
 */
#include "dialogs/master/wagetypes/AutoLohnartUpdate.h"

#include "db/DBDatabase.h"
#include "platform/dao/DaoRecordset.h"
#include "util/MessageBox.h"
#include "values/MulDiv.h"
#include "values/TypeLimits.h"
#include "values/Type.h"

#include <vector>

namespace {

using Wide = __int128;

// p / q rounded to the nearest integer, halves away from zero (q > 0).
Wide RoundHalfAway(Wide p, Wide q)
{
    // Adding q to twice the amount and dividing by 2q rounds halves up: 5/2 gives (10 + 5 − 3) /
    // 4, that is 12/4 = 3. The sign is put back afterwards, so −5/2 gives −3.
    const Wide twice = 2 * (p < 0 ? -p : p) + q;
    const Wide magnitude = twice / (2 * q);
    return p < 0 ? -magnitude : magnitude;
}

LONGLONG InRange(Wide value, LONG nTypeId)
{
    const MoneyTypeLimits& limits = GetMoneyTypeLimits(nTypeId);
    // Tested while the value is still 128 bits wide; after the cast an overflow could no longer be
    // seen.
    if (value < limits.nMin || value > limits.nMax)
        throw CCalcError(g_szOverflow);
    return static_cast<LONGLONG>(value);
}

// One automatic line and what its employee brings.
struct TZeile {
    LONG nAutoLohnartNr = 0;
    std::optional<LONG> menge;
    TAutoLohnartBasis basis;
};

std::optional<LONGLONG> Optional64(const CDaoValue& value)
{
    return value.IsNull() ? std::nullopt : std::optional<LONGLONG>(value.AsInt64());
}

std::optional<LONG> Optional32(const CDaoValue& value)
{
    return value.IsNull() ? std::nullopt : std::optional<LONG>(static_cast<LONG>(value.AsInt64()));
}

BOOL LeseZeilen(CDBDatabase* pDatabase, LONG nLohnartNr, const TAutoLohnartFormel& formel,
                std::optional<LONGLONG> standardFix, std::vector<TZeile>& zeilen)
{
    // The fixed value is the wage type's own: it is no column of the employee.
    auto spalte = [](const char* pszName) { return pszName ? "Dienstnehmer." + std::string(pszName) : "NULL"; };
    // A column that the formula does not use is selected as NULL, so the field positions 0 to 3
    // stay the same for every formula. The names come from the formula table; the wage type's
    // number is passed as a parameter.
    const std::string statement = "SELECT AutoLohnart.AutoLohnartNr, AutoLohnart.Menge, " + spalte(formel.pszBasis) +
                                  " AS Basis, " + spalte(formel.pszTeiler) +
                                  " AS Teiler FROM AutoLohnart INNER JOIN Dienstnehmer ON AutoLohnart.DienstnehmerNr "
                                  "= Dienstnehmer.DienstnehmerNr WHERE AutoLohnart.LohnartNr = Param0 ORDER BY "
                                  "AutoLohnart.AutoLohnartNr";
    try {
        CDaoRecordset rs(pDatabase);
        rs.SetParamValue(0, CDaoValue(nLohnartNr));
        rs.Open(dbOpenSnapshot, statement);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            TZeile zeile;
            zeile.nAutoLohnartNr = static_cast<LONG>(rs.GetFieldValue(0).AsInt64());
            zeile.menge = Optional32(rs.GetFieldValue(1));
            // With no basis column, as in "Fixbetrag", each line gets the same fixed value from
            // the caller.
            zeile.basis.basis = formel.pszBasis ? Optional64(rs.GetFieldValue(2)) : standardFix;
            zeile.basis.teiler = Optional32(rs.GetFieldValue(3));
            zeilen.push_back(zeile);
        }
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, statement);
        return FALSE;
    }
    return TRUE;
}

CDaoValue Wert(const std::optional<LONGLONG>& value)
{
    return value ? CDaoValue(static_cast<long long>(*value)) : CDaoValue();
}

}  // namespace

std::optional<TAutoLohnartWerte> BerechneAutoLohnart(const TAutoLohnartFormel& formel, LONG nStandardSatz,
                                                     const TAutoLohnartBasis& basis, BOOL bMengeSatz,
                                                     std::optional<LONG> menge)
{
    if (!basis.basis)
        return std::nullopt;
    Wide nenner = formel.nNenner;
    if (formel.pszTeiler) {
        // A missing or zero divisor gives no result instead of a division by zero.
        if (!basis.teiler || *basis.teiler == 0)
            return std::nullopt;
        nenner *= *basis.teiler;
    }
    // Formula 2 with basis 200000, rate 10000 and divisor 16000: numerator 200000 × 10000 × 1 =
    // 2000000000, denominator 400 × 16000 = 6400000, quotient 312.5. The product is formed in 128
    // bits because it may outgrow 64.
    Wide zaehler = static_cast<Wide>(*basis.basis) * nStandardSatz * formel.nZaehler;
    // RoundHalfAway needs a positive denominator; a negative divisor therefore moves its sign to
    // the numerator.
    if (nenner < 0) {
        nenner = -nenner;
        zaehler = -zaehler;
    }
    TAutoLohnartWerte werte;
    // Without quantity and rate only the amount is set; menge and satz stay empty and are written
    // back that way.
    if (!bMengeSatz) {
        werte.betrag = InRange(RoundHalfAway(zaehler, nenner), TYPE_MONEY);
        return werte;
    }
    // A quantity of 100 stands for one unit, as the division by 100 below shows, and is the
    // default for a line without one.
    const LONG m = menge ? *menge : 100;
    werte.menge = m;
    // Rounded first and multiplied by ten afterwards, so the last digit is always 0: 312.5 becomes
    // 313 and then 3130.
    werte.satz = InRange(RoundHalfAway(zaehler, nenner) * 10, TYPE_MONEY3);
    // quantity × V / 100 + 0,0001 € (a hundredth of a cent): (m × zaehler + nenner) / (100 × nenner)
    werte.betrag = InRange(RoundHalfAway(m * zaehler + nenner, 100 * nenner), TYPE_MONEY);
    return werte;
}

BOOL UpdateAutoLohnarten(CDBDatabase* pDatabase, LONG nLohnartNr, const TAutoLohnartFormel& formel, LONG nStandardSatz,
                         std::optional<LONGLONG> standardFix, BOOL bMengeSatz)
{
    // All lines are read before the first update, so the recordset is closed by the time the table
    // is changed.
    std::vector<TZeile> zeilen;
    if (!pDatabase || !LeseZeilen(pDatabase, nLohnartNr, formel, standardFix, zeilen))
        return FALSE;
    for (const TZeile& zeile : zeilen) {
        std::optional<TAutoLohnartWerte> werte;
        try {
            werte = BerechneAutoLohnart(formel, nStandardSatz, zeile.basis, bMengeSatz, zeile.menge);
        } catch (const CCalcError& e) {
            MessageBoxF(MB_ICONERROR, "%s", e.what());
            // The first overflow or failed update ends the run. Lines handled earlier have been
            // written by then, so a caller that needs all or nothing must hold a transaction
            // around the call.
            return FALSE;
        }
        // No basis or no usable divisor: the line keeps its present values, and the run goes on.
        if (!werte)
            continue;
        const std::optional<LONGLONG> menge = werte->menge ? std::optional<LONGLONG>(*werte->menge) : std::nullopt;
        if (!pDatabase->ExecuteSQL("UPDATE AutoLohnart SET Menge = Param0, Satz = Param1, Betrag = Param2 WHERE "
                                   "AutoLohnartNr = Param3",
                                   {Wert(menge), Wert(werte->satz), CDaoValue(static_cast<long long>(werte->betrag)),
                                    CDaoValue(zeile.nAutoLohnartNr)}))
            return FALSE;
    }
    return TRUE;
}
