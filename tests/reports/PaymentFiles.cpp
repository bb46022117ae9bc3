// Readers of the payment files, as a bank reads them.
#include "tests/reports/PaymentFiles.h"

#include "values/FormatSafe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string Decimal(long long cents)
{
    // The padding keeps two digits after the point, so 5 cents become "0.05". The amount is
    // expected to be zero or more.
    return FormatSafe("%lld.%02lld", cents / 100, cents % 100);
}

long long DecimalCents(const std::string& amount)
{
    // The digits after the point are added as whole cents, so there must be a point with exactly
    // two digits behind it, as Decimal writes them: "1234.56" gives 1234 * 100 + 56 = 123456.
    const size_t point = amount.find('.');
    return std::stoll(amount.substr(0, point)) * 100 + std::stoll(amount.substr(point + 1));
}

std::vector<std::string> Elements(const std::string& xml, const std::string& name)
{
    std::vector<std::string> values;
    // The opening tag is searched without its ">", so that elements with attributes are found too.
    const std::string open = "<" + name, close = "</" + name + ">";
    for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const size_t gt = xml.find('>', at);
        // The search also hits longer names: "<Cdtr" is found in "<CdtrAgt>" and "<CdtrAcct>", and
        // "<BIC" in "<BICFI>". Only a ">" or a space after the name makes it the element asked
        // for.
        if (xml[at + open.size()] != '>' && xml[at + open.size()] != ' ')
            continue;
        const size_t end = xml.find(close, gt);
        // The content is returned raw, with inner tags and entities as they stand, which lets
        // Transfers call Elements again on a result.
        values.push_back(xml.substr(gt + 1, end - gt - 1));
    }
    return values;
}

bool ValidAgainst(const std::string& file, const char* version)
{
    const std::string command = std::string("xmllint --noout --schema '") + ZIRBO_DATA_DIR + "/xsd/pain.001.001." +
                                version + ".xsd' '" + file + "' 2>/dev/null";
    // An xmllint that cannot be started also gives a nonzero status, so false does not prove that
    // the file breaks the schema; its messages are discarded.
    return std::system(command.c_str()) == 0;
}

std::vector<Transfer> Transfers(const std::string& xml)
{
    std::vector<Transfer> transfers;
    for (const std::string& tx : Elements(xml, "CdtTrfTxInf")) {
        Transfer t;
        // at(0) throws when an element is absent, so a transfer lacking a required one stops the
        // test instead of yielding an empty field.
        t.endToEnd = Elements(tx, "EndToEndId").at(0);
        t.amount = Elements(tx, "InstdAmt").at(0);
        const std::vector<std::string> agent = Elements(tx, "CdtrAgt");
        // The bank may be left out, and bic then stays empty. If it is given, its code must be
        // there as BIC (version 03) or BICFI (version 09).
        if (!agent.empty()) {
            std::vector<std::string> bic = Elements(agent[0], "BIC");
            if (bic.empty())
                bic = Elements(agent[0], "BICFI");
            t.bic = bic.at(0);
        }
        // The name is looked up inside Cdtr first, since other parties of the transfer can have an
        // Nm of their own.
        t.name = Elements(Elements(tx, "Cdtr").at(0), "Nm").at(0);
        t.iban = Elements(Elements(tx, "CdtrAcct").at(0), "IBAN").at(0);
        t.remittance = Elements(tx, "Ustrd").at(0);
        transfers.push_back(t);
    }
    return transfers;
}

std::vector<Segment> Tokenize(const std::string& text)
{
    std::vector<Segment> segments;
    // A segment is never empty: it starts with one element of one empty component, so
    // back().back() is valid at once. "MOA+9:12.50'" becomes {{"MOA"}, {"9", "12.50"}}.
    Segment segment(1, std::vector<std::string>(1));
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '?' && i + 1 < text.size()) {
            segment.back().back() += text[++i];
        } else if (c == ':') {
            segment.back().emplace_back();
        } else if (c == '+') {
            segment.emplace_back(1);
        } else if (c == '\'') {
            segments.push_back(segment);
            segment.assign(1, std::vector<std::string>(1));
        } else {
            segment.back().back() += c;
        }
    }
    // Anything after the last "'" fails here, even a line break, because line breaks count as
    // text.
    EXPECT_EQ(segment, Segment(1, std::vector<std::string>(1))) << "text after the last segment";
    return segments;
}

std::vector<Interchange> ReadPaymul(const std::string& text)
{
    std::vector<Interchange> interchanges;
    size_t messageStart = 0;
    std::string unh;
    const std::vector<Segment> segments = Tokenize(text);
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        const std::string& tag = s[0][0];
        if (tag == "UNB") {
            EXPECT_EQ(s[1], (std::vector<std::string>{"UNOC", "3"}));
            interchanges.emplace_back();
            interchanges.back().reference = s[5][0];
        } else if (tag == "UNH") {
            messageStart = i;
            unh = s[1][0];
            EXPECT_EQ(s[2], (std::vector<std::string>{"PAYMUL", "D", "96A", "UN"}));
        } else if (tag == "FII" && s[1][0] == "OR") {
            // Abroad the bank code is the last component after ":::".
            interchanges.back().account = s[2][0];
            // back() serves both forms: the only component at home, the last one abroad.
            interchanges.back().bankCode = s[3].back();
        } else if (tag == "MOA" && interchanges.back().transfers.empty() && interchanges.back().sum.empty()) {
            // Before the first SEQ an amount belongs to the group. This branch must stay ahead of
            // the plain MOA branch, which needs an open transfer.
            interchanges.back().sum = s[1][1];
        } else if (tag == "SEQ") {
            // Opens the transfer that the following MOA, RFF, FII and FTX segments fill through
            // back().
            interchanges.back().transfers.emplace_back();
        } else if (tag == "MOA") {
            interchanges.back().transfers.back().amount = s[1][1];
        } else if (tag == "BGM") {
            EXPECT_EQ(s[2][0], interchanges.back().reference + "0000000001");
        } else if (tag == "RFF" && s[1][0] == "CR") {
            PaymulTransfer& t = interchanges.back().transfers.back();
            t.reference = s[1][1];
            // SEQ has already added this transfer, so the first one sees a size of 1 and expects
            // number 2.
            EXPECT_EQ(t.reference,
                      interchanges.back().reference + FormatSafe("%010zu", interchanges.back().transfers.size() + 1));
        } else if (tag == "RFF" && s[1][0] == "AEF") {
            interchanges.back().transfers.back().customerData = s[1][1];
        } else if (tag == "FII" && s[1][0] == "BF") {
            PaymulTransfer& t = interchanges.back().transfers.back();
            t.account = s[2][0];
            t.name = s[2].size() > 1 ? s[2][1] : "";
            t.bankCode = s[3][0];
        } else if (tag == "FTX") {
            // Components are joined with ":" again, while a further FTX of the same transfer is
            // appended without a separator.
            for (size_t c = 0; c < s[4].size(); ++c)
                interchanges.back().transfers.back().text += (c ? ":" : "") + s[4][c];
        } else if (tag == "CNT" && s[1][0] == "39") {
            interchanges.back().count = s[1][1];
        } else if (tag == "UNT") {
            // Both ends count: with UNH at index 1 and UNT at index 20 the segment count is 20.
            EXPECT_EQ(s[1][0], std::to_string(i - messageStart + 1)) << "UNT of " << unh;
            EXPECT_EQ(s[2][0], unh);
        } else if (tag == "UNZ") {
            EXPECT_EQ(s[1][0], "1");
            EXPECT_EQ(s[2][0], interchanges.back().reference);
        }
    }
    return interchanges;
}
