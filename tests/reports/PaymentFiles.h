// Readers of the payment files the bank menu writes, as a bank reads them:
// pain.001 by its elements and against the public schema of its version
// (xmllint), PAYMUL with a tokenizer written from the EDIFACT syntax
// (service characters of the UNA defaults, release character, segment
// counts in UNT and UNZ).
#pragma once

#include "tests/reports/ReportText.h"

#include <string>
#include <vector>

// "1234.56" of an amount in cents.
std::string Decimal(long long cents);
// The cents of an amount "1234.56" of a payment file.
long long DecimalCents(const std::string& amount);

// The contents of every element of that name, in the order of the file.
std::vector<std::string> Elements(const std::string& xml, const std::string& name);

// xmllint's verdict on the file against the schema of the version ("03", "09").
bool ValidAgainst(const std::string& file, const char* version);

// One transfer of a pain.001 file as the bank reads it.
struct Transfer {
    std::string endToEnd, amount, bic, name, iban, remittance;
};
std::vector<Transfer> Transfers(const std::string& xml);

// A segment: its data elements, each a list of components.
using Segment = std::vector<std::vector<std::string>>;

// Splits the interchange with the default service characters: ":"
// components, "+" elements, "'" segments, "?" releases the next character.
std::vector<Segment> Tokenize(const std::string& text);

// One PAYMUL interchange: its ordering account, the amount and count of its
// group, and its transfers (amount, beneficiary account (abroad the IBAN),
// bank code (abroad the BIC), name, text, customer data and the order's
// reference of the transfer).
struct PaymulTransfer {
    std::string amount, account, bankCode, name, text, customerData, reference;
};
struct Interchange {
    std::string reference, account, bankCode, sum, count;
    std::vector<PaymulTransfer> transfers;
};

// Reads the interchanges and checks their envelopes: UNT counts the
// segments from UNH to UNT and names the UNH reference, UNZ closes one
// message under the UNB reference; the order (BGM) and its transfers (RFF CR)
// carry the UNB reference followed by their sequence number of ten digits,
// the order 1 and the transfers 2, 3 and so on.
std::vector<Interchange> ReadPaymul(const std::string& text);
