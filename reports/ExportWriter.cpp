#include "reports/ExportWriter.h"

#include "platform/locale/CodePage.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/WinUser.h"
#include "reports/ExportFileSummary.h"
#include "reports/ExportFormat.h"
#include "reports/ExportLayouts.h"
#include "reports/ExportRun.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "values/TypeDate.h"
#include "values/TypeFamily.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <typeinfo>

namespace {

// The display text of a field's value: a provider's text answer read in
// place (most answers are texts, and the exact type is told apart far more
// cheaply than by a cast), any other value's display text made in the
// buffer. An empty value of any family displays as nothing, never as its
// empty marker, so a fixed-width field gets its blanks or its zero fill.
std::string_view DisplayOf(const CType* pValue, std::string& buffer)
{
    if (typeid(*pValue) == typeid(CText))
        return static_cast<const CText*>(pValue)->GetValue();
    buffer = pValue->GetDisplayText();
    return buffer;
}

// The code-page marker: two blanks, "01", "windows-1252" and 38 blanks.
constexpr char kCodePageMarker[] = "  01windows-1252                                      ";
static_assert(sizeof(kCodePageMarker) - 1 == 54);

// Bytes gathered before they go to the file.
constexpr size_t kBufferSize = 1 << 16;

bool IsSeparator(DWORD nKind)
{
    return nKind == EXPORT_KIND_GROUPED_PASS || nKind == EXPORT_KIND_ROW_PASS;
}

bool IsNumberType(DWORD nType)
{
    return (nType >= 4 && nType <= 12) || (nType >= 20 && nType <= 23);
}

bool IsDateType(DWORD nType)
{
    return (nType >= 13 && nType <= 16) || nType == 24 || nType == 25;
}

}  // namespace

CExportWriter::CExportWriter(CExportRun& run, const EXPORTLAYOUT& layout, const std::string& targetPath)
    : m_run(run), m_layout(layout), m_strTarget(targetPath)
{
}

CExportWriter::~CExportWriter()
{
    if (m_bOpen)
        DiscardTemporary();
}

// ---- the file -----------------------------------------------------------------------

BOOL CExportWriter::CreateFile(BOOL bAppend, BOOL bConfirmOverwrite)
{
    m_bAppend = bAppend;
    if (bConfirmOverwrite && !ConfirmOverwrite(m_strTarget, DescribeExportFile(m_strTarget)))
        return FALSE;
    if (!OpenTemporary() || (m_bAppend && !CopyPreviousFile())) {
        DiscardTemporary();
        MessageBoxF(MB_ICONERROR, "Fehler beim Erstellen der Datei '%s'!", m_strTarget.c_str());
        return FALSE;
    }
    m_bOpen = TRUE;
    return TRUE;
}

BOOL CExportWriter::OpenTemporary()
{
    // A folder of the target's name is refused before any record is made.
    OsFileStatus status;
    if (OsPathStatus(m_strTarget, status) && status.bDirectory)
        return FALSE;
    if (!m_file.Create(m_strTarget, "export"))
        return FALSE;
    // A device or a pipe keeps no previous file to append to.
    if (m_file.GetTemporaryPath().empty())
        m_bAppend = FALSE;
    return TRUE;
}

// The previous file's bytes go first; without a previous file, or with an
// empty one, the append writes a new file.
BOOL CExportWriter::CopyPreviousFile()
{
    const int previous = OsOpen(m_file.GetTargetPath(), OS_OPEN_READ);
    if (previous < 0) {
        m_bAppend = FALSE;
        return errno == ENOENT;
    }
    std::int64_t nTotal = 0;
    std::int64_t nRead = 0;
    char* const pBlock = BufferRoom(kBufferSize);
    while ((nRead = OsRead(previous, pBlock, kBufferSize)) > 0) {
        m_nBuffered = static_cast<size_t>(nRead);
        if (!FlushBuffer())
            break;
        nTotal += nRead;
    }
    m_nBuffered = 0;
    OsClose(previous);
    m_bAppend = nTotal > 0;
    return nRead == 0;
}

BOOL CExportWriter::FlushBuffer()
{
    if (!m_file.Write(m_buffer.data(), m_nBuffered))
        return FALSE;
    m_nBuffered = 0;
    return TRUE;
}

// A record may pass the block that goes to the file at once: room for the
// block and more from the start, twice what is needed when a record wants
// more.
void CExportWriter::GrowBuffer(size_t nCount)
{
    m_buffer.resize(std::max(2 * kBufferSize, 2 * (m_nBuffered + nCount)));
}

BOOL CExportWriter::WriteBytes(const char* pBytes, size_t nCount)
{
    if (nCount == 0)
        return TRUE;
    if (m_file.GetDescriptor() < 0)
        return FALSE;
    Buffered(std::copy_n(pBytes, nCount, BufferRoom(nCount)));
    return m_nBuffered < kBufferSize || FlushBuffer();
}

BOOL CExportWriter::WriteFailed()
{
    MessageBoxF(MB_ICONERROR, "Fehler beim Schreiben der Datei '%s'!", m_strTarget.c_str());
    return FALSE;
}

// On the medium first, then under the target's name.
BOOL CExportWriter::CompleteTemporary()
{
    return FlushBuffer() && m_file.Commit();
}

void CExportWriter::DiscardTemporary()
{
    m_bOpen = FALSE;
    m_nBuffered = 0;
    m_file.Discard();
}

BOOL CExportWriter::CloseFile()
{
    if (!m_bOpen)
        return TRUE;
    m_bOpen = FALSE;
    if (!CompleteTemporary()) {
        DiscardTemporary();
        MessageBoxF(MB_ICONERROR, "Fehler beim Schließen der Datei '%s'!", m_strTarget.c_str());
        return FALSE;
    }
    return TRUE;
}

// ---- the passes -------------------------------------------------------------------------

BOOL CExportWriter::WriteFile(BOOL bAppend, BOOL bConfirmOverwrite)
{
    if (!CreateFile(bAppend, bConfirmOverwrite))
        return FALSE;
    m_nRecordCounter = 0;
    if ((m_layout.nFormatFlags & EXPORT_FLAG_CODE_PAGE_MARKER) && m_bCodePageMarker) {
        if (!WriteBytes(kCodePageMarker, sizeof(kCodePageMarker) - 1))
            return WriteFailed();
        ++m_nRecordCounter;
    }
    DWORD nPasses = 1;
    for (DWORD i = 1; i < m_layout.nRecordCount; ++i)
        if (IsSeparator(m_layout.pRecords[i].nKind))
            ++nPasses;
    m_nLongestRecord = GetLongestExportRecord(m_layout);
    for (DWORD nPass = 1; nPass <= nPasses; ++nPass)
        if (!WritePass(FindPass(nPass)))
            return FALSE;
    if (!CloseFile())
        return FALSE;
    m_run.OnFileClosed();
    return TRUE;
}

// A section starts at the first record and at every separator; the pass's
// records run from its start (after its separator) to the next separator.
// The separator's kind tells whether its rows are grouped by key; the run
// tells it for a first section without one.
CExportWriter::Pass CExportWriter::FindPass(DWORD nPass) const
{
    Pass pass;
    pass.bGrouped = m_run.GroupsRowsByKey();
    DWORD nSection = 0;
    for (DWORD i = 0; i < m_layout.nRecordCount; ++i) {
        const EXPORTRECORD& record = m_layout.pRecords[i];
        if (i != 0 && !IsSeparator(record.nKind))
            continue;
        if (++nSection != nPass)
            continue;
        pass.nBegin = i;
        if (IsSeparator(record.nKind)) {
            pass.nBegin = i + 1;
            pass.bGrouped = record.nKind == EXPORT_KIND_GROUPED_PASS;
            if (record.nFieldCount > 0)
                pass.pSeparator = &record;
        }
        break;
    }
    pass.nEnd = pass.nBegin;
    while (pass.nEnd < m_layout.nRecordCount && !IsSeparator(m_layout.pRecords[pass.nEnd].nKind)) {
        const DWORD nKind = m_layout.pRecords[pass.nEnd].nKind;
        if (nKind >= EXPORT_KIND_ONCE && nKind <= EXPORT_KIND_PACKAGE)
            pass.nLastReading = pass.nEnd;
        if (nKind >= EXPORT_KIND_GROUP && nKind <= EXPORT_KIND_PACKAGE)
            pass.bOnceOnly = FALSE;
        ++pass.nEnd;
    }
    return pass;
}

BOOL CExportWriter::WritePass(const Pass& pass)
{
    m_nRecordLength = GetExportRecordLength(m_layout.pMainFields, m_layout.nMainFieldCount);
    if (pass.pSeparator)
        m_nRecordLength = GetExportRecordLength(pass.pSeparator->pFields, pass.pSeparator->nFieldCount);
    if (!m_run.MoveFirst())
        return FALSE;
    BOOL bFirstGroup = TRUE;
    while (!m_run.IsEOF()) {
        if (!m_run.ComputeFieldValue(bFirstGroup))
            return FALSE;
        const Key groupKey = KeyOf(m_run.GetKeyField());
        const BOOL bOverride = pass.pSeparator ? m_run.GetFieldOverride(pass.pSeparator) : FALSE;
        BOOL bSkip = FALSE;
        BOOL bPast = FALSE;
        for (DWORD i = pass.nBegin; i < pass.nEnd; ++i) {
            const EXPORTRECORD& record = m_layout.pRecords[i];
            m_nRowCounter = 1;
            switch (record.nKind) {
            case EXPORT_KIND_ONCE:
            case EXPORT_KIND_GROUP:
                if (bOverride)
                    break;
                if (record.nKind == EXPORT_KIND_GROUP || (bFirstGroup && !m_bAppend))
                    if (!WriteRecord(record.pFields, record.nFieldCount))
                        return FALSE;
                bSkip = m_run.SkipItem();
                break;
            case EXPORT_KIND_DATA:
                if (!WriteDataRows(record, pass, groupKey, bOverride || bSkip, bPast))
                    return FALSE;
                break;
            case EXPORT_KIND_PACKAGE:
                if (!WritePackage())
                    return FALSE;
                break;
            default:
                // Package sub-records and trailers belong to a package record.
                break;
            }
        }
        // A pass whose records are written once has written them at its
        // first row group; its other groups matter only to a view that
        // takes part in every one.
        if (pass.bOnceOnly && !m_run.TakesPartInEveryRowGroup())
            return TRUE;
        if (!bPast && !m_run.MoveNext())
            return FALSE;
        while (pass.bGrouped && !m_run.IsEOF() && KeyOf(m_run.GetKeyField()) == groupKey)
            if (!m_run.MoveNext())
                return FALSE;
        bFirstGroup = FALSE;
    }
    return TRUE;
}

// The data record for every row of the group (the current row alone when
// rows are not grouped). Afterwards the cursor stands on the group's last
// row again when a record after it in the pass reads that row; else it is
// left on the row after the group, where the pass goes on (bPast), so that
// no row is loaded twice more to come back to it.
BOOL CExportWriter::WriteDataRows(const EXPORTRECORD& record, const Pass& pass, const Key& groupKey, BOOL bLeaveOut,
                                  BOOL& bPast)
{
    for (;;) {
        if (!bLeaveOut && !WriteRecordOfRow(record))
            return FALSE;
        if (!m_run.MoveNext())
            return FALSE;
        ++m_nRowCounter;
        if (m_run.IsEOF() || !pass.bGrouped || !(KeyOf(m_run.GetKeyField()) == groupKey))
            break;
    }
    if (&record == &m_layout.pRecords[pass.nLastReading]) {
        bPast = TRUE;
        return TRUE;
    }
    return m_run.IsEOF() ? m_run.MoveLast() : m_run.MovePrev();
}

BOOL CExportWriter::WriteRecordOfRow(const EXPORTRECORD& record)
{
    if (!m_run.OnRecordStart())
        return FALSE;
    if (!WriteRecord(record.pFields, record.nFieldCount))
        return FALSE;
    return m_run.OnRecordEnd();
}

// The rows of the contribution-basis files: every row is written with the
// sub-record whose selector names its "Satzart"; a change of
// "Paketreferenzwert" from one row to the next writes the package trailers.
BOOL CExportWriter::WritePackage()
{
    std::string package = m_run.GetFieldValue("Paketreferenzwert")->FormatDisplay();
    while (!m_run.IsEOF()) {
        const Key detail = KeyOf(m_run.GetFieldValue("mBGMDetailNr"));
        for (DWORD i = 0; i < m_layout.nRecordCount && !m_run.IsEOF(); ++i) {
            const EXPORTRECORD& record = m_layout.pRecords[i];
            if ((record.nKind != EXPORT_KIND_PACKAGE && record.nKind != EXPORT_KIND_PACKAGE_SUB) ||
                record.nFieldCount == 0 || record.pFields[0].nType != 27)
                continue;
            if (m_run.GetFieldValue("Satzart")->FormatDisplay() != record.pFields[0].pszText)
                continue;
            if (!WriteRecordOfRow(record) || !m_run.MoveNext())
                return FALSE;
        }
        if (!m_run.IsEOF() && KeyOf(m_run.GetFieldValue("mBGMDetailNr")) == detail && !m_run.MoveNext())
            return FALSE;
        if (m_run.IsEOF())
            break;
        const std::string next = m_run.GetFieldValue("Paketreferenzwert")->FormatDisplay();
        if (next == package)
            continue;
        // Written on the new package's first row: their "V_" fields read the
        // old package's last row.
        for (DWORD i = 0; i < m_layout.nRecordCount; ++i) {
            const EXPORTRECORD& record = m_layout.pRecords[i];
            if (record.nKind == EXPORT_KIND_PACKAGE_TRAILER && !WriteRecord(record.pFields, record.nFieldCount))
                return FALSE;
        }
        package = next;
    }
    return m_run.MoveLast();
}

CExportWriter::Key CExportWriter::KeyOf(const CType* pValue)
{
    Key key;
    if (const auto* pNum = TypeFamily<CBaseNum>(pValue))
        key.nValue = pNum->GetValue();
    else if (const auto* pMoney = TypeFamily<CBaseMoney>(pValue))
        key.nValue = pMoney->GetValue();
    else if (pValue)
        key.strText = pValue->FormatDisplay();
    return key;
}

// ---- one record ------------------------------------------------------------------------------

// The record's bytes go into the buffer as they are formatted; the buffer
// goes to the file once it holds a block.
BOOL CExportWriter::WriteRecord(const EXPORTFIELD* pFields, DWORD nCount)
{
    ++m_nRecordCounter;
    if (m_file.GetDescriptor() < 0)
        return WriteFailed();
    std::vector<FieldPlan>& plans = PlansOf(pFields, nCount);
    unsigned nSum = 0;
    for (DWORD i = 0; i < nCount; ++i) {
        const EXPORTFIELD& field = pFields[i];
        FieldPlan& plan = plans[i];
        if (plan.pszText != field.pszText || plan.nType != field.nType || plan.nWidth != field.nWidth || !field.pszText)
            Plan(plan, field);
        const unsigned nWidth = field.nWidth;
        char* p = nullptr;
        switch (plan.eKind) {
        case FIELD_LEFT_OUT:
            continue;
        case FIELD_PAD:
            if (nSum < m_nLongestRecord)
                Buffered(std::fill_n(BufferRoom(m_nLongestRecord - nSum), m_nLongestRecord - nSum, ' '));
            continue;
        case FIELD_CONSTANT: {
            // A constant, the most of an XML record and the separators of a
            // text file: its bytes in the file's code page (cut or padded to
            // its width), made once.
            const size_t nBytes = plan.bytes.size();
            p = BufferRoom(nBytes);
            if (nBytes == 1)
                *p++ = plan.bytes[0];
            else
                p = std::copy_n(plan.bytes.data(), nBytes, p);
            Buffered(p);
            nSum += nWidth == EXPORT_WIDTH_VARIABLE ? static_cast<unsigned>(nBytes) : nWidth;
            continue;
        }
        case FIELD_TEXT: {
            const std::string_view text = DisplayText(field, *plan.pConverter);
            p = PutTextField(field.nType, text, nWidth, plan.page, BufferRoom(nWidth));
            break;
        }
        case FIELD_NUMBER:
            p = PutNumber(field, *plan.pNumberType, nWidth, plan.page);
            break;
        case FIELD_COUNTER: {
            // A counter is its digits, unscaled and without a sign.
            if (plan.nCounter == COUNTER_RESTART)
                m_nRecordCounter = 1;
            char digits[16];
            const DWORD nCounter = plan.nCounter == COUNTER_ROWS ? m_nRowCounter : m_nRecordCounter;
            const char* pEnd = std::to_chars(digits, digits + sizeof digits, nCounter).ptr;
            p = PutNumberText(plan.counterType, std::string_view(digits, static_cast<size_t>(pEnd - digits)), nWidth,
                              plan.page, BufferRoom(nWidth));
            break;
        }
        case FIELD_DATE: {
            const CDateTime value = m_run.GetDateTimeField(field.pszText);
            p = PutDateField(field.nType, value, nWidth, plan.page, BufferRoom(nWidth));
            break;
        }
        default: {
            // A variable width, or a type of a few fields a file.
            unsigned nMeasured = nWidth;
            FormatField(field, nMeasured);
            Buffered(std::copy_n(m_field.data(), m_field.size(), BufferRoom(m_field.size())));
            nSum += nMeasured;
            continue;
        }
        }
        Buffered(p);
        nSum += nWidth;
    }
    if (nSum < m_nRecordLength && !(m_layout.nFormatFlags & EXPORT_FLAG_NO_PADDING))
        Buffered(std::fill_n(BufferRoom(m_nRecordLength - nSum), m_nRecordLength - nSum, ' '));
    if (!(m_layout.nFormatFlags & EXPORT_FLAG_NO_LINE_END)) {
        char* p = BufferRoom(2);
        *p++ = '\r';
        if (!(m_layout.nFormatFlags & EXPORT_FLAG_CR_ONLY))
            *p++ = '\n';
        Buffered(p);
    }
    return m_nBuffered < kBufferSize || FlushBuffer() ? TRUE : WriteFailed();
}

// The plans are kept by the field list they belong to, for the layout's
// format flags they were made under (the code pages).
std::vector<CExportWriter::FieldPlan>& CExportWriter::PlansOf(const EXPORTFIELD* pFields, DWORD nCount)
{
    if (m_nPlannedFlags != m_layout.nFormatFlags) {
        m_plans.clear();
        m_pLastPlans = nullptr;
        m_nPlannedFlags = m_layout.nFormatFlags;
    }
    if (m_pLastPlans && m_pLastPlans->pFields == pFields && m_pLastPlans->fields.size() >= nCount)
        return m_pLastPlans->fields;
    auto it = std::find_if(m_plans.begin(), m_plans.end(),
                           [pFields](const RecordPlans& record) { return record.pFields == pFields; });
    if (it == m_plans.end()) {
        m_plans.push_back({pFields, {}});
        it = std::prev(m_plans.end());
    }
    if (it->fields.size() < nCount)
        it->fields.resize(nCount);
    m_pLastPlans = &*it;
    return it->fields;
}

// What the field asks for, found out once for the field as it is now: a
// field the view has since changed is planned again, and so is a field
// without a text (a constant of none is converted each time).
void CExportWriter::Plan(FieldPlan& plan, const EXPORTFIELD& field)
{
    const DWORD nType = field.nType;
    plan.pszText = field.pszText;
    plan.nType = nType;
    plan.nWidth = field.nWidth;
    plan.pConverter = &PageOf(nType);
    plan.page = plan.pConverter->GetPage();
    plan.pNumberType = nullptr;
    plan.nCounter = COUNTER_NONE;
    plan.bytes.clear();
    const bool bVariable = field.nWidth == EXPORT_WIDTH_VARIABLE;
    if (nType == 27) {
        plan.eKind = FIELD_LEFT_OUT;
    } else if (nType == 28) {
        plan.eKind = FIELD_PAD;
    } else if (nType == 0) {
        plan.eKind = FIELD_CONSTANT;
        m_ansi.Convert(field.pszText ? field.pszText : "", m_text);
        if (bVariable)
            plan.bytes = m_text;
        else
            CopyConst(m_text, field.nWidth, plan.bytes);
    } else if (bVariable) {
        plan.eKind = FIELD_OTHER;
    } else if (nType == 1 || nType == 2 || nType == 3 || (nType >= 17 && nType <= 19)) {
        plan.eKind = FIELD_TEXT;
    } else if (IsNumberType(nType) && field.pszText) {
        plan.pNumberType = &NumberTypeOf(nType);
        if (std::strcmp(field.pszText, "&N") == 0)
            plan.nCounter = COUNTER_RECORDS;
        else if (std::strcmp(field.pszText, "&NN") == 0)
            plan.nCounter = COUNTER_RESTART;
        else if (std::strcmp(field.pszText, "&R") == 0)
            plan.nCounter = COUNTER_ROWS;
        if (plan.nCounter != COUNTER_NONE) {
            plan.eKind = FIELD_COUNTER;
            plan.counterType = *plan.pNumberType;
            plan.counterType.bText = TRUE;
            plan.counterType.bDigitsOnly = FALSE;
        } else {
            plan.eKind = FIELD_NUMBER;
        }
    } else if (nType >= 13 && nType <= 15) {
        plan.eKind = FIELD_DATE;
    } else {
        plan.eKind = FIELD_OTHER;
    }
}

CCodePageConverter& CExportWriter::PageOf(DWORD nType)
{
    return (m_layout.nFormatFlags & EXPORT_FLAG_ANSI) || !IsOemExportType(nType) ? m_ansi : m_oem;
}

// The value's display text in the field's code page: an ASCII text as it is
// (every page keeps ASCII), any other converted into m_text.
std::string_view CExportWriter::DisplayText(const EXPORTFIELD& field, CCodePageConverter& converter)
{
    const std::string_view utf8 = DisplayOf(m_run.GetFieldValue(field.pszText), m_display);
    if (IsAscii(utf8))
        return utf8;
    converter.Convert(utf8, m_text);
    return m_text;
}

unsigned CExportWriter::MeasureField(const EXPORTFIELD& field)
{
    if (field.nType == 0) {
        m_ansi.Convert(field.pszText, m_text);
        return static_cast<unsigned>(m_text.size());
    }
    if (field.nType == 26)
        return static_cast<unsigned>(DisplayOf(m_run.GetFieldValue(field.pszText), m_display).size());
    return static_cast<unsigned>(DisplayText(field, PageOf(field.nType)).size());
}

void CExportWriter::FormatField(const EXPORTFIELD& field, unsigned& nWidth)
{
    if (nWidth == EXPORT_WIDTH_VARIABLE)
        nWidth = MeasureField(field);
    const DWORD nType = field.nType;
    const ECodePage page = PageOf(nType).GetPage();
    if (nType == 0) {
        m_ansi.Convert(field.pszText, m_text);
        CopyConst(m_text, nWidth, m_field);
    } else if (nType == 1 || nType == 2 || nType == 3 || (nType >= 17 && nType <= 19)) {
        FormatTextField(nType, DisplayText(field, PageOf(nType)), nWidth, page, m_field);
    } else if (IsNumberType(nType)) {
        FormatNumber(field, nWidth);
    } else if (IsDateType(nType)) {
        const CDateTime value = m_run.GetDateTimeField(field.pszText);
        if (nType == 16)
            FormatTimeField(value, nWidth, m_field);
        else if (nType == 24)
            FormatIsoDateTimeField(value, nWidth, m_field);
        else if (nType == 25)
            FormatIsoDateField(value, nWidth, m_field);
        else
            FormatDateField(nType, value, nWidth, page, m_field);
    } else if (nType == 26) {
        FormatXmlField(DisplayOf(m_run.GetFieldValue(field.pszText), m_display), nWidth, m_field);
    } else {
        m_field.assign(nWidth, ' ');
    }
}

const EXPORTNUMBERTYPE& CExportWriter::NumberTypeOf(DWORD nType)
{
    // A file of many rows asks for the same few types in every record.
    if (nType < std::size(m_numberTypes) && m_numberTypes[nType])
        return *m_numberTypes[nType];
    const EXPORTNUMBERTYPE* pType = FindExportNumberType(nType);
    if (nType < std::size(m_numberTypes))
        m_numberTypes[nType] = pType;
    return *pType;
}

void CExportWriter::FormatNumber(const EXPORTFIELD& field, unsigned nWidth)
{
    EXPORTNUMBERTYPE type = NumberTypeOf(field.nType);
    CExportNumber number;
    const char* pszName = field.pszText;
    if (std::strcmp(pszName, "&NN") == 0)
        m_nRecordCounter = 1;
    const bool bCounter = std::strcmp(pszName, "&N") == 0 || std::strcmp(pszName, "&NN") == 0;
    if (bCounter || std::strcmp(pszName, "&R") == 0) {
        // A counter is its digits, unscaled and without a sign.
        type.bText = TRUE;
        type.bDigitsOnly = FALSE;
        number.strText = std::to_string(bCounter ? m_nRecordCounter : m_nRowCounter);
    } else if (type.bText) {
        number.strText = DisplayText(field, PageOf(field.nType));
    } else {
        ReadNumber(field, number.nValue, number.nDecimals);
    }
    FormatNumberField(type, number, nWidth, PageOf(field.nType).GetPage(), m_field);
}

// A number field's value (not a counter) into the buffer: its text in text
// mode, else the raw value with its decimals.
char* CExportWriter::PutNumber(const EXPORTFIELD& field, const EXPORTNUMBERTYPE& type, unsigned nWidth, ECodePage page)
{
    if (type.bText) {
        const std::string_view text = DisplayText(field, PageOf(field.nType));
        return PutNumberText(type, text, nWidth, page, BufferRoom(nWidth));
    }
    LONGLONG nValue = 0;
    BYTE nDecimals = 0;
    ReadNumber(field, nValue, nDecimals);
    return PutNumberValue(type, nValue, nDecimals, nWidth, page, BufferRoom(nWidth));
}

// The raw value of a number field with its decimals; 0 for an empty value.
void CExportWriter::ReadNumber(const EXPORTFIELD& field, LONGLONG& nValue, BYTE& nDecimals)
{
    const CType* pValue = m_run.GetFieldValue(field.pszText);
    nValue = 0;
    nDecimals = 0;
    if (typeid(*pValue) == typeid(CMoney)) {
        // The most of a file's numbers are amounts: told apart by their type.
        const auto* pMoney = static_cast<const CMoney*>(pValue);
        if (pMoney->GetValue() != EMPTY_MONEY) {
            nValue = pMoney->GetValue();
            nDecimals = pMoney->GetTypeLimits().nDecimals;
        }
    } else if (pValue->IsEmpty()) {
        nValue = 0;
    } else if (const auto* pMoney = TypeFamily<CBaseMoney>(pValue)) {
        nValue = pMoney->GetValue();
        nDecimals = pMoney->GetTypeLimits().nDecimals;
    } else if (const auto* pNum = TypeFamily<CBaseNum>(pValue)) {
        nValue = pNum->GetValue();
        nDecimals = pNum->GetTypeLimits().nDecimals;
    } else {
        // A text that a provider answered for a number: its whole number.
        nValue = std::strtoll(pValue->FormatDisplay().c_str(), nullptr, 10);
    }
}
