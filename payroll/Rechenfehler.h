// The texts with which the calculation engine, the period data and the
// checked arithmetic refuse ("Überlauf bei Berechnung!", "Division durch
// 0!", the engine's reasons): a step that raises one is run through
// FangeRechenfehler, which hands the text back instead of letting it leave
// the payroll step.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/CalcError.h"

#include <string>
#include <utility>

// Refuses a payroll step with a text, as the engine refuses.
[[noreturn]] inline void Verweigere(const char* text)
{
    throw CCalcError(text);
}

// TRUE when the step ran through; FALSE with the refusal in text.
template <class F>
BOOL FangeRechenfehler(F&& step, std::string& text)
{
    try {
        std::forward<F>(step)();
        return TRUE;
    } catch (const CCalcError& refusal) {
        text = refusal.what();
        return FALSE;
    }
}
