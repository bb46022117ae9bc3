#include "reports/ExportFileSummary.h"

#include "platform/os/FileSystem.h"
#include "values/TypeMoney.h"

#include <cstdio>
#include <ctime>
#include <fstream>

namespace {

// The text of the first element of that name after `from`; empty when there
// is none. The few entities a name may hold are written out.
std::string ElementText(const std::string& xml, const std::string& name, size_t from = 0)
{
    const std::string open = "<" + name + ">";
    const size_t start = xml.find(open, from);
    if (start == std::string::npos)
        return {};
    const size_t end = xml.find("</" + name + ">", start);
    if (end == std::string::npos)
        return {};
    std::string text = xml.substr(start + open.size(), end - start - open.size());
    const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"},
    };
    for (const auto& [entity, plain] : kEntities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    return text;
}

// A decimal amount with a point ("12345.67") as the amount's display text.
std::string AmountText(const std::string& decimal)
{
    const size_t point = decimal.find('.');
    std::string cents = decimal.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : decimal.substr(point + 1);
    fraction.resize(2, '0');
    cents += fraction;
    if (cents.empty() || cents.size() > 17 || cents.find_first_not_of("0123456789") != std::string::npos)
        return {};
    return CMoney(std::stoll(cents)).FormatDisplay();
}

// A pain.001 transfer file: its transfers, their sum and the first payee.
std::string DescribeTransfers(const std::string& xml)
{
    const std::string count = ElementText(xml, "NbOfTxs");
    const std::string sum = AmountText(ElementText(xml, "CtrlSum"));
    if (count.empty() || sum.empty())
        return {};
    const size_t firstTransfer = xml.find("<CdtTrfTxInf>");
    const size_t creditor = firstTransfer == std::string::npos ? firstTransfer : xml.find("<Cdtr>", firstTransfer);
    const std::string payee = creditor == std::string::npos ? std::string() : ElementText(xml, "Nm", creditor);
    std::string text = " und enthält " + (count == "1" ? std::string("1 Überweisung") : count + " Überweisungen") +
                       " über " + sum + " EUR";
    if (!payee.empty())
        text += (count == "1" ? ", an " : ", die erste an ") + payee;
    return text;
}

}  // namespace

std::string DescribeExportFile(const std::string& path)
{
    OsFileStatus status;
    if (!OsPathStatus(path, status))
        return {};
    std::tm local{};
    const std::time_t written = status.modified.tv_sec;
    localtime_r(&written, &local);
    char when[64];
    std::snprintf(when, sizeof when, "Sie wurde am %02d.%02d.%04d um %02d:%02d geschrieben", local.tm_mday,
                  local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min);
    std::string text = when;
    // Only a transfer file of a plausible size is read for its sums: a
    // folder or a device in its place, or a huge file, is named by its date.
    constexpr std::int64_t kLargestRead = 64 << 20;
    if (!status.bRegular || status.nSize > kLargestRead)
        return text + ".";
    std::ifstream file(path, std::ios::binary);
    std::string content(static_cast<size_t>(status.nSize), '\0');
    if (!file.read(content.data(), status.nSize))
        return text + ".";
    if (content.find("pain.001") != std::string::npos)
        text += DescribeTransfers(content);
    return text + ".";
}
