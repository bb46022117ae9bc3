// Print kinds of the payslip (option "PrintAuszahlungsnachweisTyp").
#include "forms/ComboLists.h"

#include <iterator>

extern const COMBO_ROW g_AuszahlungsnachweisTyp[] = {
    {"A5 Doppelnutzen",  0},
    {"A4",               1},
    {"A4 mit Briefkopf", 2},
};
extern const int g_nAuszahlungsnachweisTyp = static_cast<int>(std::size(g_AuszahlungsnachweisTyp));
