// The options of a new database: the values the options dialog resets to,
// the balance-sheet date on 31 December of the year of creation, and FALSE
// for the switches and notices it leaves alone. Columns not listed stay
// empty.
#include "document/NewDatabase.h"

#include <iterator>

const CNewRowValue g_NewOptionenRow[] = {
    {"KScheinStichtag",             "31"},
    {"StichtagMeldung",             "TRUE"},
    {"ForceWith3Dec",               "FALSE"},
    {"Bilanzstichtag",              "DATESERIAL(YEAR(DATE()), 12, 31)"},
    {"Zinssatz",                    "400"},
    {"Altersunterscheidung",        "TRUE"},
    {"Preview",                     "TRUE"},
    {"PreviewAgain",                "TRUE"},
    {"PrintATS",                    "FALSE"},
    {"PrintUrlaub",                 "TRUE"},
    {"PrintKosten",                 "FALSE"},
    {"PrintAuszahlungsnachweisTyp", "1"},
    {"PrintDatum",                  "TRUE"},
    {"PrintQuarter",                "FALSE"},
    {"PrintKSQuer",                 "FALSE"},
    {"PrintEntgelt",                "FALSE"},
    {"PrintGKK",                    "TRUE"},
    {"ExportFIBUTyp",               "1"},
    {"ExportKassaNr",               "'ED'"},
    {"ExportSVTest",                "FALSE"},
    {"ExportSVProgTyp",             "1"},
    {"ExportSVProgDir",             "'/opt/GKKDFU'"},
    {"ExportBankRulebook60",        "TRUE"},
    {"ExportBankRulebook90",        "FALSE"},
    {"ExportBankRulebookISO",       "TRUE"},
    {"ExportBankSEPATimestamp",     "FALSE"},
    {"ELDAHeader",                  "FALSE"},
    {"ExportBankSALA",              "FALSE"},
    {"UrlaubKSNichtVerw",           "FALSE"},
    {"KeineAutoLohnartenWarn",      "FALSE"},
    {"KeineIBANPruefungWarn",       "FALSE"},
    {"PfaendenEinspruchsfrist",     "FALSE"},
    {"HinweisUnterJL16",            "TRUE"},
    {"HinweisAnAb",                 "TRUE"},
    {"HinweisECard",                "TRUE"},
};

const int g_nNewOptionenRow = static_cast<int>(std::size(g_NewOptionenRow));
