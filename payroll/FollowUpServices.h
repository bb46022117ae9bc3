// What the document's checks after an open need from the layers above it:
// the recalculation of a payroll record (the housing-contribution
// correction) and the built-in tax-office table (the new tax-office
// accounts). The program registers both once at start-up, before the first
// database opens.
#pragma once

void RegisterFollowUpServices();
