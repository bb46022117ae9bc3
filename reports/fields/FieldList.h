// The label and value columns of a printed form's block of labelled values.
// A list holds pairs of a label and a value code: "" for 0,00, "GT0:" and a
// field for "J" when its value is above 0 (else "N", also when empty), "K:"
// or "L:" and a field for its text, "C:" and a constant, or a field for its
// text. Both columns are one text each with the same line structure: a line
// a pair, an empty line after every third pair, and one more line break in
// the value column where the label holds one, so that the columns line up.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CDBData;

using FieldListEntry = std::pair<const char*, const char*>;

// Appends the value column of the list, read from the row of pData.
void FormatFieldListText(CDBData* pData, const std::vector<FieldListEntry>& list, std::string& out);
// Appends the label column of the list.
void FormatFieldListLabels(const std::vector<FieldListEntry>& list, std::string& out);
