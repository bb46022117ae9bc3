/*
 * Finds the band of a pay amount by arithmetic and its value in the built-in table, where
 * GetCov19Band checks the range first so that a band without an entry, which throws, is told apart
 * from an amount outside the table, which gives 0.
 */
#include "calc/Cov19Baender.h"

bool GetCov19Band(std::int64_t amount, TCov19Band& band)
{
    const std::int64_t last = COV19_BAND_ERSTE_BIS + (COV19_BAND_ANZAHL - 1) * COV19_BAND_BREITE;
    if (amount < COV19_BAND_ERSTE_VON || amount > last)
        return false;
    // Rounds up to whole bands: 46501 gives (1 + 499) / 500 = 1, hence the band 46501 to 47000.
    const std::int64_t k = amount <= COV19_BAND_ERSTE_BIS
                               ? 0
                               : (amount - COV19_BAND_ERSTE_BIS + COV19_BAND_BREITE - 1) / COV19_BAND_BREITE;
    band.Bis = COV19_BAND_ERSTE_BIS + k * COV19_BAND_BREITE;
    band.Von = k == 0 ? COV19_BAND_ERSTE_VON : band.Bis - COV19_BAND_BREITE + 1;
    band.Prozent = band.Bis <= 170000 ? 90 : band.Bis <= 268500 ? 85 : 80;
    band.Betrag = 0;
    return true;
}

std::int64_t LookupCov19BandValue(std::int64_t amount, BOOL apprentice)
{
    if (apprentice)
        return amount;
    TCov19Band band;
    if (!GetCov19Band(amount, band))
        return 0;
    for (std::size_t i = 0; i < g_Cov19BaenderCount; ++i)
        if (g_Cov19Baender[i].Von <= amount && amount <= g_Cov19Baender[i].Bis)
            return g_Cov19Baender[i].Betrag;
    throw CCalcError("Der Betrag der COVID-19-Kurzarbeitstabelle ist für dieses Entgelt nicht hinterlegt!");
}
