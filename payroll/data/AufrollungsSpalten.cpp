// The result columns whose retro-calculation sums live in "Aufr" + name.
#include "payroll/StoreCalcResults.h"

const char* const g_AufrollungsSpalten[ANZAHL_AUFROLLUNGSSPALTEN] = {
    "KSG",        "KSGBar",     "ECardGebuehr", "GWB",       "BRU",       "AKU",        "WFF",
    "BMGLSVLfd",  "SVLfd",      "BMGLSVSZ",     "SVSZ",      "FreiSV",    "BMGLLStLfd", "LStLfd",
    "BMGLLStSZ",  "LStSZ",      "BMGLLStFest",  "LStFest",   "FreiLSt",   "DGASV",      "BMGLDB",
    "BMGLDZ",     "BMGLKommSt", "BMGLMVLfd",    "BMGLMVSZ",  "MV",
};
