// The record dialog of the cancellation of a minimum-data registration
// (table StornoAvisoAnAbmeldung, template 322): the days of a casual
// worker on which the registered work did not take place.
//
// Its save check keeps the cancelled days in one month and apart from other
// cancellations. When they lie in one casual employment period of the
// employee it offers to correct that period (delete it, move its entry,
// shorten it or split it in two); the corrections are written before the
// cancellation is, inside the opener's transaction.
#pragma once

#include "forms/DBDlg.h"
#include "values/DateTime.h"

class CStornoAvisoAnAbmeldungDlg : public CDBDlg {
public:
    // The stored dates are those the cancellation had when the dialog
    // opened (empty for a new one).
    CStornoAvisoAnAbmeldungDlg(CDBData* pRecord, CWnd* pParent, const CDateTime& birthDate, const CDateTime& storedVon,
                               const CDateTime& storedBis);

    BOOL CanClose() override;

private:
    BOOL CorrectPeriod(LONG nPeriod);

    CDateTime m_birthDate;
    CDateTime m_storedVon;
    CDateTime m_storedBis;
};
