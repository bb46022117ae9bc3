// The carried differences of the employee provision fund (BV/MV basis of
// current pay and of special payments, and the contribution) recomputed for
// every payroll record from 1997 on: each ordinary record gets, in
// AufrBMGLMVLfd, AufrBMGLMVSZ and AufrMV, the sum over the retro-calculation
// records carried into it of their values less those of the records they
// roll up.
//
// Runs in a transaction of its own on the given database; the saved queries
// and the primary key of Abrechnung it needs are made for the run where the
// file lacks them and dropped again afterwards. FALSE after a failure or an
// Escape (everything rolled back).
#pragma once

#include "platform/base/WinTypes.h"

class CDBDatabase;

BOOL UpdateAufrollungBVWerte(CDBDatabase* db);
