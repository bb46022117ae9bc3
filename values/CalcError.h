// The refusal of a calculation: the engine, the statutory period cursor and
// the checked arithmetic stop with it, and what() is the German message that
// the caller shows with the error icon ("Überlauf bei Berechnung!",
// "Fehlerhafte Zeitraumangabe!", ...). Like every error of the program it is
// a std::runtime_error, so one catch sees them all.
#pragma once

#include <stdexcept>

class CCalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
