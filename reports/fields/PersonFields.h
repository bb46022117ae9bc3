// The texts of a person's gender and contribution group, asked by the
// providers of the reports that print an employee. Each answers its own
// names and returns FALSE for any other.
#pragma once

#include "platform/base/WinTypes.h"

struct CFieldContext;
struct REPORTFIELDREQUEST;

// "GeschlechtText", "GeschlechtExp" and the flags of the record's
// "Geschlecht" ("Weiblich", "Maennlich", "Divers" and their "...Exp").
BOOL AnswerGeschlecht(REPORTFIELDREQUEST* pRequest);
// "SVGruppe": the text of the contribution group, from 2019 of the
// employment group.
BOOL AnswerSVGruppeText(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
