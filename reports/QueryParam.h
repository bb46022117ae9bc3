// The filter values of a report or export run go into the unnamed fields
// (the query parameters) of its data sources by position.
#pragma once

class CDBData;
class CType;

// Copies the raw value into unnamed field nIndex of the data by the target
// field's kind: 4-byte numbers and keys, bytes, dates and money; a text
// parameter is not copied. Nothing happens when the data has no such field
// or the kinds do not match.
void SetQueryParam(CDBData* pData, const CType* pValue, int nIndex);
