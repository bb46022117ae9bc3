// The two one-off retro-calculation runs of the relief package of 2022.
//
// Each run selects the employments that qualify in the current payroll
// month, creates their retro-calculation records for the months of 2022
// already calculated, recalculates them and carries the differences into the
// record of the current month, which then carries the run's mark in
// AbrMarkiert (15: bonus run, 14: family-bonus run) so that a later call of
// the same run leaves it out:
//   CreateTEPAufrollungen      the cost-of-living bonus and the correction of
//                              the compulsory retro-calculation (§ 77/4a),
//                              only in December 2022;
//   CreateTEPAufrollungenFaBo  the raised family bonus (FaBo+), January to
//                              September 2022 (to December while Shift is
//                              held).
// Each run explains itself, asks for confirmation and ends with one summary.
// Every employee is worked in transactions of its own: a failure rolls that
// employee back, lists it in the summary, and the run goes on.
//
// They work on the live record objects of the open document (first
// Abrechnung, Dienstnehmer and EinAustritt objects, as the calculation
// needs them). User-interface thread only.
#pragma once

void CreateTEPAufrollungen();
void CreateTEPAufrollungenFaBo();
