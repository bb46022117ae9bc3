/*
 * Tests the kinds of a wage type against fixed patterns and uses them to filter payroll lines one
 * at a time. FilterLohnartLine first looks at the line's key, then positions the wage type record
 * and reads its kinds from there, and finally sorts a left-out current line into a group list of
 * the calculation object. The lists are only appended to, so filtering the same line twice with
 * that object lists it twice.
 */
#include "payroll/COV19Lohnarten.h"

#include "db/DBData.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/Datensatz.h"

namespace {

BOOL Ist(const CTypePtr<CByte>& kind, BYTE value)
{
    return !kind.IsEmpty() && kind.GetValue() == value;
}

BOOL LeerOderNull(const CTypePtr<CByte>& kind)
{
    return kind.IsEmpty() || kind.GetValue() == 0;
}

BOOL Ausgenommen(const CTypePtr<CBool>& keineBasis)
{
    return !keineBasis.IsEmpty() && keineBasis.GetValue();
}

}  // namespace

// The order of the parameters is SV, LSt, MV here but SV, MV, LSt in the group tests; since all
// are of one type, a swap compiles unnoticed.
BOOL IsCOV19BasisLohnart(BYTE sv, BYTE lst, BYTE mv, LONG keineBasis)
{
    return sv == 1 && lst == 1 && mv == 1 && keineBasis == 0;
}

BOOL IsCOV19Gruppe1(const CTypePtr<CByte>& sv, const CTypePtr<CByte>& mv, const CTypePtr<CByte>& lst,
                    const CTypePtr<CBool>& keineBasis)
{
    return Ausgenommen(keineBasis) && Ist(sv, 1) && Ist(mv, 1) && Ist(lst, 1);
}

BOOL IsCOV19Gruppe2(const CTypePtr<CByte>& sv, const CTypePtr<CByte>& mv, const CTypePtr<CByte>& lst,
                    const CTypePtr<CBool>& keineBasis)
{
    return Ausgenommen(keineBasis) && Ist(sv, 9) && Ist(mv, 1) && LeerOderNull(lst);
}

BOOL IsCOV19Gruppe3(const CTypePtr<CByte>& sv, const CTypePtr<CByte>& mv, const CTypePtr<CByte>& lst,
                    const CTypePtr<CBool>& keineBasis)
{
    return Ausgenommen(keineBasis) && LeerOderNull(sv) && Ist(mv, 1) && LeerOderNull(lst);
}

BOOL FilterLohnartLine(const CTypePtr<CKey>& lineKey, const CTypePtr<CBool>& lineAufrollung,
                       const CTypePtr<CKey>& lineLohnartNr, CDBData* lohnart, LONG excludedKey, BOOL shortTimeMode,
                       BOOL& takesPart, CAbrechnungCalc* calcOrNull)
{
    takesPart = lineKey.GetValue() != excludedKey;
    // Returns before the look-up, so the wage type record stays where it was and must not be read
    // for this line.
    if (!takesPart && !shortTimeMode)
        return TRUE;
    const LONG lohnartNr = lineLohnartNr.GetValue();
    if (!FindeOderMelde(lohnart, lohnartNr, "Die Lohnart (", ") einer Zeile der Abrechnung"))
        return FALSE;
    if (!shortTimeMode)
        return TRUE;
    const CTypePtr<CBool> keineBasis(lohnart, "COV19KeineBasis");
    if (!Ausgenommen(keineBasis))
        return TRUE;
    takesPart = lineAufrollung.GetValue();
    // Retro-calculation lines are never listed, and without a calculation object only takesPart is
    // wanted.
    if (!calcOrNull || lineAufrollung.GetValue())
        return TRUE;
    const CTypePtr<CByte> sv(lohnart, "SV");
    const CTypePtr<CByte> mv(lohnart, "MV");
    const CTypePtr<CByte> lst(lohnart, "LSt");
    // SV is 1, 9 or empty/0 in the three groups, so at most one matches. A line with 1/1/0 fits
    // none: it is left out of the calculation without being listed.
    if (IsCOV19Gruppe1(sv, mv, lst, keineBasis))
        calcOrNull->COV19LohnartenGruppe1.push_back(lineKey.GetValue());
    else if (IsCOV19Gruppe2(sv, mv, lst, keineBasis))
        calcOrNull->COV19LohnartenGruppe2.push_back(lineKey.GetValue());
    else if (IsCOV19Gruppe3(sv, mv, lst, keineBasis))
        calcOrNull->COV19LohnartenGruppe3.push_back(lineKey.GetValue());
    return TRUE;
}
