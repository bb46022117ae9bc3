// The fields of a record shown in the controls of a dialog of this layer
// (login and information box): every field whose control id names a control
// of the dialog is exchanged with it through the field's own control
// exchange (a key chooses a row of a combo box by item data, a text fills an
// edit or a static text). The data dialogs of the form framework bind their
// records with far more; these two small dialogs need only this.
#pragma once

#include "platform/ui/DataExchange.h"

class CDBData;

// Shows the fields (save FALSE) or reads them back (TRUE). A control whose
// text does not parse shows the field's message, takes the focus and fails
// the exchange.
void ExchangeRecordControls(CDataExchange* pDX, CDBData& record);
