// The 32-bit multiply-divide of the platform: nNumber × nNumerator ÷
// nDenominator with a 64-bit intermediate product, rounded to the nearest
// integer with halves away from zero. Returns -1 when the denominator is 0 or
// the result does not fit in 32 bits (so -1 is also a true result at times;
// callers that care tell the two apart).
#pragma once

int MulDiv(int nNumber, int nNumerator, int nDenominator);
