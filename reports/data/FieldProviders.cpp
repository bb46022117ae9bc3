// The dispatch tables of the report fields, in the order of their source.
// A null member: the family's provider is not part of the program yet.
#include "reports/data/FieldProviders.h"

#include <algorithm>

namespace {

using V = CMainView;
constexpr WORD kNone = 0;

}  // namespace

// clang-format off
const std::vector<CPassProviderRow> g_PassProviders = {
    {{65172, 65173, 65213, 65214, 65217, 65218, 65414},        &V::GetSVMeldungFieldValue,                   nullptr,                            "GetSVMeldungFieldValue"},
    {{65228, 65281, 65282, 65331, 65461, 65464, 65520},        &V::GetDNUeberweisungFieldValue,              nullptr,                            "GetDNUeberweisungFieldValue"},
    {{65230},                                                  &V::GetGewerkschaftFieldValue,                nullptr,                            "GetGewerkschaftFieldValue"},
    {{65239, 65314, 65512},                                    &V::GetBetriebsratFieldValue,                 nullptr,                            "GetBetriebsratFieldValue"},
    {{65271, 65272, 65273, 65374},                             &V::GetPfaendungUeberweisungFieldValue,       nullptr,                            "GetPfaendungUeberweisungFieldValue"},
    {{65275, 65427},                                           &V::GetUBahnStFieldValue,                     nullptr,                            "GetUBahnStFieldValue"},
    {{65278, 65438, 65500},                                    &V::GetFinanzamtFieldValue,                   nullptr,                            "GetFinanzamtFieldValue"},
    {{65280, 65342, 65440, 65499},                             &V::GetGemeindeFieldValue,                    nullptr,                            "GetGemeindeFieldValue"},
    {{65226, 65408, 65409, 65490, 65491, 65509, 65510},        nullptr,                                      &V::GetBuchungsbelegFieldValue,     "GetBuchungsbelegFieldValue"},
    {{65369, 65492},                                           nullptr,                                      &V::GetKommStErklaerungFieldValue,  "GetKommStErklaerungFieldValue"},
    {{65443},                                                  nullptr,                                      &V::GetAbfertigungsrueckstellungFieldValue, "GetAbfertigungsrueckstellungFieldValue"},
    {{65519},                                                  nullptr,                                      &V::GetLohnzettelSVFieldValue,      "GetLohnzettelSVFieldValue"},
};

const std::vector<CFieldProviderRow> g_FieldProviders = {
    {{65160, 65228, 65281, 65282, 65331, 65461, 65464, 65520}, nullptr,                                  &V::GetDNUeberweisungFieldValue,             "GetDNUeberweisungFieldValue",              kNone},
    {{65166},                                                  &V::GetLohnkontoAnhangFieldValue,         nullptr,                                     "GetLohnkontoAnhangFieldValue",             kNone},
    {{65171, 65308, 65419},                                    &V::GetLohnzettelBGNFieldValue,           nullptr,                                     "GetLohnzettelBGNFieldValue",               kNone},
    {{65172, 65173},                                           &V::GetFallweiseMeldungFieldValue,        nullptr,                                     "GetFallweiseMeldungFieldValue",            kNone},
    {{65174},                                                  &V::GetVSNrAnforderungFieldValue,         nullptr,                                     "GetVSNrAnforderungFieldValue",             kNone},
    {{65183, 65184, 65185, 65186, 65187, 65188, 65189, 65190}, &V::GetMeldungExportFieldValue,           nullptr,                                     "GetMeldungExportFieldValue",               kNone},
    {{65192},                                                  &V::GetAdresseVersicherterFieldValue,     nullptr,                                     "GetAdresseVersicherterFieldValue",         kNone},
    {{65197},                                                  &V::GetMBGMUmstellungFieldValue,          nullptr,                                     "GetMBGMUmstellungFieldValue",              kNone},
    {{65200, 65202},                                           &V::GetMBGMFieldValue,                    nullptr,                                     "GetMBGMFieldValue",                        kNone},
    {{65213, 65214, 65217, 65218, 65287, 65288, 65302, 65365, 65366, 65381, 65413, 65414, 65439, 65468, 65469, 65501, 65522, 65523, 65524, 65525, 65529},
                                                               nullptr,                                  &V::GetSVMeldungFieldValue,                  "GetSVMeldungFieldValue",                   kNone},
    {{65226, 65408, 65409, 65490, 65491, 65509, 65510},        &V::GetBuchungsbelegFieldValue,           nullptr,                                     "GetBuchungsbelegFieldValue",               kNone},
    {{65230},                                                  nullptr,                                  &V::GetGewerkschaftFieldValue,               "GetGewerkschaftFieldValue",                kNone},
    {{65239, 65314, 65512},                                    nullptr,                                  &V::GetBetriebsratFieldValue,                "GetBetriebsratFieldValue",                 kNone},
    {{65240, 65241, 65395, 65396},                             &V::GetArbeitsEntgeltbestaetigungFieldValue, nullptr,                                  "GetArbeitsEntgeltbestaetigungFieldValue",  kNone},
    {{65249, 65424},                                           &V::GetBVMeldungFieldValue,               nullptr,                                     "GetBVMeldungFieldValue",                   kNone},
    {{65254},                                                  &V::GetSEPAExportFieldValue,              nullptr,                                     "GetSEPAExportFieldValue",                  kNone},
    {{65271, 65272, 65273, 65374},                             nullptr,                                  &V::GetPfaendungUeberweisungFieldValue,      "GetPfaendungUeberweisungFieldValue",       kNone},
    {{65275, 65427, 65458, 65466},                             nullptr,                                  &V::GetUBahnStFieldValue,                    "GetUBahnStFieldValue",                     kNone},
    {{65278, 65438, 65500},                                    nullptr,                                  &V::GetFinanzamtFieldValue,                  "GetFinanzamtFieldValue",                   kNone},
    {{65280, 65342, 65440, 65499},                             nullptr,                                  &V::GetGemeindeFieldValue,                   "GetGemeindeFieldValue",                    kNone},
    {{65283},                                                  &V::GetSEPAUmstellungFieldValue,          nullptr,                                     "GetSEPAUmstellungFieldValue",              kNone},
    {{65309, 65417, 65421, 65493},                             &V::GetLohnzettelFieldValue,              nullptr,                                     "GetLohnzettelFieldValue",                  kNone},
    {{65324},                                                  &V::GetLohnkontoBetriebFieldValue,        nullptr,                                     "GetLohnkontoBetriebFieldValue",            kNone},
    {{65327, 65328},                                           &V::GetAVKuerzungFieldValue,              nullptr,                                     "GetAVKuerzungFieldValue",                  kNone},
    {{65329, 65330, 65410},                                    &V::GetWerkvertragsmeldungFieldValue,     nullptr,                                     "GetWerkvertragsmeldungFieldValue",         kNone},
    {{65333, 65334},                                           &V::GetSchwerarbeitsmeldungFieldValue,    nullptr,                                     "GetSchwerarbeitsmeldungFieldValue",        kNone},
    {{65344, 65478},                                           &V::GetLohnkontoFieldValue,               nullptr,                                     "GetLohnkontoFieldValue",                   kNone},
    {{65346, 65347},                                           &V::GetAdresseArbeitsstaetteFieldValue,   nullptr,                                     "GetAdresseArbeitsstaetteFieldValue",       kNone},
    {{65350},                                                  &V::GetPfaendungAbrechnungFieldValue,     nullptr,                                     "GetPfaendungAbrechnungFieldValue",         kNone},
    {{65354},                                                  &V::GetUrlaubsrueckstellungFieldValue,    nullptr,                                     "GetUrlaubsrueckstellungFieldValue",        kNone},
    {{65369, 65492},                                           &V::GetKommStErklaerungFieldValue,        nullptr,                                     "GetKommStErklaerungFieldValue",            kNone},
    {{65373},                                                  &V::GetPfaendungListeFieldValue,          nullptr,                                     "GetPfaendungListeFieldValue",              kNone},
    {{65379, 65412, 65485, 65486, 65487},                      nullptr,                                  &V::GetServiceEntgeltFieldValue,             "GetServiceEntgeltFieldValue",              65487},
    {{65389},                                                  &V::GetDGUeberweisungslisteFieldValue,    nullptr,                                     "GetDGUeberweisungslisteFieldValue",        kNone},
    {{65418, 65519},                                           &V::GetLohnzettelSVFieldValue,            nullptr,                                     "GetLohnzettelSVFieldValue",                kNone},
    {{65443},                                                  &V::GetAbfertigungsrueckstellungFieldValue, nullptr,                                   "GetAbfertigungsrueckstellungFieldValue",   kNone},
};
// clang-format on

namespace {

template <class Row>
const Row* FindRow(const std::vector<Row>& table, WORD nDataId)
{
    for (const Row& row : table)
        if (std::find(row.ids.begin(), row.ids.end(), nDataId) != row.ids.end())
            return &row;
    return nullptr;
}

}  // namespace

const CPassProviderRow* FindPassProvider(WORD nDataId)
{
    return FindRow(g_PassProviders, nDataId);
}

const CFieldProviderRow* FindFieldProvider(WORD nDataId)
{
    return FindRow(g_FieldProviders, nDataId);
}
