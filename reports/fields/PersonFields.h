// The texts of a person's gender, contribution group and insurance number,
// asked by the providers of the reports that print an employee. Each
// Answer… answers its own names and returns FALSE for any other.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

struct CFieldContext;
struct REPORTFIELDREQUEST;

// "GeschlechtText", "GeschlechtExp" and the flags of the record's
// "Geschlecht" ("Weiblich", "Maennlich", "Divers" and their "...Exp").
BOOL AnswerGeschlecht(REPORTFIELDREQUEST* pRequest);
// "SVGruppe": the text of the contribution group, from 2019 of the
// employment group.
BOOL AnswerSVGruppeText(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The serial part of the insurance number in the row's column: its first
// four characters, "0000" for a shorter or empty number.
std::string GetSVNrSerial(REPORTFIELDREQUEST* pRequest, const char* pszFieldName);
