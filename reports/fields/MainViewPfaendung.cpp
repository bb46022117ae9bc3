// CMainView: the payee fields of the garnishment transfers (the transfer
// lists 65374 and 65271, the payment forms 65272 and 65273). A transfer goes to the representative when the
// garnishment says so, else to the creditor; the payment forms and files
// record every transfer they carry for the marking as paid.
#include "reports/MainView.h"

#include "db/DBData.h"
#include "reports/ExportFormat.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"

#include <algorithm>
#include <string>

namespace {

constexpr WORD kUeberweisungsliste = 65374;
constexpr WORD kUeberweisungslisteSEPA = 65271;
constexpr WORD kMainViewPfaendungZahlschein = 65272;
constexpr WORD kMainViewPfaendungZahlscheinSEPA = 65273;

// The SEPA file's unstructured remittance of a transfer: "Text1", ", ",
// "Text2", ", ", "Text3", ", ", "Text4", "DelimiterText4SEPA", "Text5",
// each part at most 50 characters as the file writes it, the whole at most
// the 140 the schema allows. The first three parts always fit; the last
// ones (the customer data) take the room that is left.
struct CRemittanceTail {
    std::string text4, delimiter, text5;
};

constexpr unsigned kRemittanceWidth = 140;
constexpr unsigned kRemittancePartWidth = 50;

unsigned XmlLength(const std::string& text, unsigned nWidth)
{
    std::string xml;
    FormatXmlField(text, nWidth, xml);
    return static_cast<unsigned>(xml.size());
}

CRemittanceTail FitRemittance(const std::string& text1, const std::string& text2, const std::string& text3,
                              CRemittanceTail tail)
{
    const unsigned head = XmlLength(text1, kRemittancePartWidth) + XmlLength(text2, kRemittancePartWidth) +
                          XmlLength(text3, kRemittancePartWidth) + 3 * 2;
    unsigned room = kRemittanceWidth - std::min(head, kRemittanceWidth);
    tail.text4 = XmlTextPrefix(tail.text4, std::min(room, kRemittancePartWidth));
    room -= XmlLength(tail.text4, kRemittancePartWidth);
    // The delimiter goes whole, or with the text behind it.
    if (XmlLength(tail.delimiter, 2) > room) {
        tail.delimiter.clear();
        tail.text5.clear();
    }
    room -= XmlLength(tail.delimiter, 2);
    tail.text5 = XmlTextPrefix(tail.text5, std::min(room, kRemittancePartWidth));
    return tail;
}

std::string MonthWithYear(CDBData* pData, const char* pszName)
{
    return ReadDate(pData, pszName).FormatMonthName(TRUE);
}

// The payment date of a transfer: the last day of the payroll month for an
// employee paid on the last day, else the employee's pay day of that month
// (at most its last day); empty without pay day or payroll month.
std::string PaymentDate(CDBData* pData)
{
    CDateTime month = ReadDate(pData, "MonatAbrechnung");
    if (month.IsEmpty())
        return "";
    const int days = month.GetDaysInMonth();
    if (ReadFlag(pData, "MonatsLetzter")) {
        month.m_nDay = static_cast<decltype(month.m_nDay)>(days);
        return month.FormatDate();
    }
    if (IsColumnEmpty(pData, "Auszahlungstag"))
        return "";
    month.m_nDay = static_cast<decltype(month.m_nDay)>(std::min<LONG>(ReadLong(pData, "Auszahlungstag"), days));
    return month.FormatDate();
}

}  // namespace

BOOL CMainView::GetPfaendungUeberweisungFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bGroupStart)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    if (bGroupStart) {
        // A run of the lists, forms or files starts with no transfer listed.
        if (pRequest->bPass)
            m_transferKeys.clear();
        return GetSEPAHeaderFieldValue(pRequest, TRUE, 0, nullptr, "Betrag", nullptr, nullptr);
    }
    if (GetSEPAMsgIdFieldValue(pRequest))
        return TRUE;
    const WORD nDataId = pData->GetTableId();
    const bool sepa = nDataId == kUeberweisungslisteSEPA || nDataId == kMainViewPfaendungZahlscheinSEPA;
    const bool domestic = nDataId == kUeberweisungsliste || nDataId == kMainViewPfaendungZahlschein;
    // The payee: the representative or the creditor.
    const bool vertreter = ReadFlag(pData, "VertreterUeberweisung");
    const auto Payee = [pData, vertreter](const char* pszColumn) {
        return ReadText(pData, (std::string(vertreter ? "Vertreter" : "Glaeubiger") + pszColumn).c_str());
    };
    const auto Reference = [pData, vertreter]() {
        return ReadText(pData, vertreter ? "VertreterInterneAZ" : "InterneAZ");
    };
    const bool laufend = ReadFlag(pData, "Laufend");
    const std::string kundendaten = ReadText(pData, "Kundendaten");
    const bool both = laufend && !kundendaten.empty();
    const auto Text1 = [&] { return "Kennzahl: " + Reference(); };
    const auto Text2 = [&] { return "Pfändung vom " + ReadText(pData, "PfaendungDatum"); };
    const auto Text3 = [&] { return "Gesamtbetrag: " + ReadText(pData, "PfaendungBetrag"); };
    const auto Tail = [&] {
        CRemittanceTail tail{laufend ? "Lfd." : kundendaten, both ? ", " : "", both ? kundendaten : ""};
        if (nDataId == kMainViewPfaendungZahlscheinSEPA && GetCurrentExport())
            tail = FitRemittance(Text1(), Text2(), Text3(), tail);
        return tail;
    };

    if (Is(pRequest, "KontaktInterneAZ"))
        return AnswerText(pRequest, Reference());
    if (Is(pRequest, "KontaktName") || Is(pRequest, "Beguenstigter"))
        return AnswerText(pRequest, Payee("Name"));
    if (Is(pRequest, "KontaktBank"))
        return AnswerText(pRequest, Payee("Bank"));
    // Printed, the accounts stand as they were entered; in the file the
    // IBANs without blanks and the BICs as agent elements.
    if (sepa && Is(pRequest, "KontaktSEPABIC"))
        return AnswerText(pRequest, FormatCdtrAgt(Payee("SEPABIC")));
    if (sepa && Is(pRequest, "KontaktSEPAIBAN"))
        return AnswerText(pRequest, RemoveBlanksIfExport(FieldContext(), Payee("SEPAIBAN")));
    if (sepa && Is(pRequest, "SEPABIC"))
        return AnswerText(pRequest, FormatDbtrAgt(ReadText(pData, "AuftraggeberSEPABIC")));
    if (sepa && Is(pRequest, "SEPAIBAN"))
        return AnswerText(pRequest, RemoveBlanksIfExport(FieldContext(), ReadText(pData, "AuftraggeberSEPAIBAN")));
    if (domestic && Is(pRequest, "KontaktBLZ"))
        return AnswerText(pRequest, Payee("BLZ"));
    if (domestic && Is(pRequest, "KontaktKontoNr"))
        return AnswerText(pRequest, Payee("KontoNr"));
    if (domestic && Is(pRequest, "BLZ"))
        return AnswerText(pRequest, ReadText(pData, "AuftraggeberBLZ"));
    if (domestic && Is(pRequest, "KontoNr"))
        return AnswerText(pRequest, ReadText(pData, "AuftraggeberKontoNr"));
    if (Is(pRequest, "MonatAbrechnung"))
        return AnswerText(pRequest, MonthWithYear(pData, "MonatAbrechnung"));
    if (Is(pRequest, "SummeBetrag"))
        return AnswerMoney(pRequest, ReadMoney(pData, "Betrag"));
    if (Is(pRequest, "KundenReferenz"))
        return AnswerText(pRequest, "PFAENDUNG");
    if (Is(pRequest, "Text1"))
        return AnswerText(pRequest, Text1());
    if (Is(pRequest, "Text1_1"))
        return AnswerText(pRequest, "Kennzahl: ");
    if (Is(pRequest, "Text1_2"))
        return AnswerText(pRequest, Reference());
    if (Is(pRequest, "DelimiterText1") || Is(pRequest, "DelimiterText2"))
        return AnswerText(pRequest, ":");
    if (Is(pRequest, "Text2"))
        return AnswerText(pRequest, Text2());
    if (Is(pRequest, "Text2_1"))
        return AnswerText(pRequest, "Pfändung v.");
    if (Is(pRequest, "Text2_2"))
        return AnswerText(pRequest, ReadText(pData, "PfaendungDatum"));
    if (Is(pRequest, "Text3"))
        return AnswerText(pRequest, Text3());
    if (Is(pRequest, "Text3_1"))
        return AnswerText(pRequest, "Gesamtbetrag:");
    if (Is(pRequest, "Text3_2"))
        return AnswerText(pRequest, ReadText(pData, "PfaendungBetrag"));
    if (Is(pRequest, "DelimiterText3"))
        return AnswerText(pRequest, laufend || !kundendaten.empty() ? ":" : "");
    if (Is(pRequest, "Text4"))
        return AnswerText(pRequest, Tail().text4);
    if (Is(pRequest, "DelimiterText4"))
        return AnswerText(pRequest, both ? ":" : "");
    if (Is(pRequest, "DelimiterText4SEPA"))
        return AnswerText(pRequest, Tail().delimiter);
    if (Is(pRequest, "Text5") || Is(pRequest, "PfaendungAbrechnungNr")) {
        // The forms and files carry the transfer: it is listed for the marking.
        RecordPfaendungTransfer(ReadKey(pData, "PfaendungAbrechnungNr"));
        return AnswerText(pRequest, Is(pRequest, "Text5") ? Tail().text5 : "");
    }
    if (Is(pRequest, "Betrag00"))
        return AnswerText(pRequest, FormatAmountLine(ReadMoney(pData, "Betrag")));
    if (Is(pRequest, "Auszahlungstag"))
        return AnswerText(pRequest, PaymentDate(pData));
    // The frame of the transfer files, each group one transfer (its counts
    // close the EDIFACT message); the payee's legacy account for the
    // EDIFACT file.
    return GetSEPAHeaderFieldValue(pRequest, FALSE, 1, vertreter ? "Vertreter" : "Glaeubiger", nullptr, nullptr,
                                   nullptr);
}
