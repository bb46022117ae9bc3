// CExportWriter: writes the data file of an export run after its export
// layout (reports/ExportLayout.h). It walks the
// run's rows in passes, one per section of the layout's record list, groups
// them by key or writes every row on its own, writes each record kind at its
// point (kind 2 once per pass and never when appending, kind 3 per row group,
// kind 4 per row, the package records 5 to 7 of the contribution-basis
// layouts) and asks the run's hooks where the view may take part. Appending
// to a file that holds nothing yet writes the kind-2 records as a new file
// would, so that a file built over several runs has its heading even when
// the first runs had no rows.
//
// Texts: the program's UTF-8 texts are converted into the layout's code
// page before they are cut to their widths, so widths count the bytes of
// the file: Windows-1252 where the layout keeps ANSI texts (format flag
// 0x04) and for the types that never go to the OEM page, page 850 for the
// text types 1, 2, 3, 17, 18 and 19 of the other layouts. XML texts (type
// 26) are ASCII after their escaping.
//
// Counters: the record counter ("&N", the code-page marker included) and
// the row counter ("&R") are 32-bit, so a file of more than 65,535 records
// keeps counting.
//
// The file is written by the program's one atomic writer
// (platform/os/AtomicWriter.h): the records go to a temporary file beside
// the target (where a link to the target points), readable by its owner
// only, which is synced and takes the target's name in one rename when
// CloseFile completes it. An append writes a copy of the previous file with
// the new records. So the previous file of that name stays as it was until
// the new one is complete, whatever happens before: a failed or stopped run,
// a kill, a full disk. Leftovers of killed writers in the folder go with the
// next file written there. A device or a pipe takes the records directly.
//
// Failures: a file that cannot be opened, written or closed is reported
// with the target's name ("Fehler beim Erstellen der Datei '%s'!", "... beim
// Schreiben ...", "... beim Schließen ..."); a hook that stops or a failed
// move ends the writing silently. A file not completed by CloseFile (the
// writing ended early) is discarded by the destructor and the previous file
// of that name stays. User-interface thread only.
#pragma once

#include "platform/locale/CodePage.h"
#include "platform/os/AtomicWriter.h"
#include "reports/ExportFormat.h"
#include "reports/ExportLayout.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class CExportRun;
class CType;

// Format flags of a layout.
inline constexpr WORD EXPORT_FLAG_CR_ONLY = 0x01;
inline constexpr WORD EXPORT_FLAG_NO_LINE_END = 0x02;
inline constexpr WORD EXPORT_FLAG_ANSI = 0x04;
inline constexpr WORD EXPORT_FLAG_NO_PADDING = 0x08;
inline constexpr WORD EXPORT_FLAG_CODE_PAGE_MARKER = 0x10;

// The record kinds.
enum : DWORD {
    EXPORT_KIND_GROUPED_PASS = 0,
    EXPORT_KIND_ROW_PASS = 1,
    EXPORT_KIND_ONCE = 2,
    EXPORT_KIND_GROUP = 3,
    EXPORT_KIND_DATA = 4,
    EXPORT_KIND_PACKAGE = 5,
    EXPORT_KIND_PACKAGE_SUB = 6,
    EXPORT_KIND_PACKAGE_TRAILER = 7,
};

class CExportWriter {
public:
    // Writes to the file of the path.
    CExportWriter(CExportRun& run, const EXPORTLAYOUT& layout, const std::string& targetPath);
    ~CExportWriter();
    CExportWriter(const CExportWriter&) = delete;
    CExportWriter& operator=(const CExportWriter&) = delete;

    // The option "ELDAHeader": layouts with format flag 0x10 then begin with
    // the 54-character code-page marker.
    void SetCodePageMarker(BOOL bMarker) { m_bCodePageMarker = bMarker; }

    // Writes the whole file and closes it; TRUE on success. FALSE also when
    // the user declined to overwrite an existing file (no message then).
    BOOL WriteFile(BOOL bAppend, BOOL bConfirmOverwrite);

    BOOL CreateFile(BOOL bAppend, BOOL bConfirmOverwrite);
    BOOL WriteBytes(const char* pBytes, size_t nCount);
    BOOL WriteRecord(const EXPORTFIELD* pFields, DWORD nCount);
    // Completes the file: it takes the target's name. A failure is reported
    // and leaves the previous file of that name.
    BOOL CloseFile();

    const std::string& GetTargetPath() const { return m_strTarget; }
    DWORD GetRecordCounter() const { return m_nRecordCounter; }
    // The layout as the writer uses it (the view may have changed its copy).
    EXPORTLAYOUT& GetLayout() { return m_layout; }

private:
    struct Pass {
        DWORD nBegin = 0;
        DWORD nEnd = 0;
        BOOL bGrouped = TRUE;
        const EXPORTRECORD* pSeparator = nullptr;  // a separator with fields
        // The pass's last record that reads the row (kinds 2 to 5).
        DWORD nLastReading = 0;
        // The pass writes records of kind 2 only.
        BOOL bOnceOnly = TRUE;
    };
    // The value that tells row groups apart.
    struct Key {
        LONGLONG nValue = 0;
        std::string strText;
        bool operator==(const Key&) const = default;
    };

    Pass FindPass(DWORD nPass) const;
    BOOL WritePass(const Pass& pass);
    BOOL WriteDataRows(const EXPORTRECORD& record, const Pass& pass, const Key& groupKey, BOOL bLeaveOut, BOOL& bPast);
    BOOL WritePackage();
    BOOL WriteRecordOfRow(const EXPORTRECORD& record);
    static Key KeyOf(const CType* pValue);

    // One field's bytes into m_field; nWidth becomes the measured width of a
    // variable field.
    void FormatField(const EXPORTFIELD& field, unsigned& nWidth);
    unsigned MeasureField(const EXPORTFIELD& field);
    void FormatNumber(const EXPORTFIELD& field, unsigned nWidth);
    char* PutNumber(const EXPORTFIELD& field, const EXPORTNUMBERTYPE& type, unsigned nWidth, ECodePage page);
    void ReadNumber(const EXPORTFIELD& field, LONGLONG& nValue, BYTE& nDecimals);
    const EXPORTNUMBERTYPE& NumberTypeOf(DWORD nType);
    CCodePageConverter& PageOf(DWORD nType);
    // The value's text in the field's code page; valid until the next value
    // is asked for.
    std::string_view DisplayText(const EXPORTFIELD& field, CCodePageConverter& converter);
    // Room for that many bytes more in the buffer: the place to write them;
    // Buffered takes them up to the end of what was written.
    char* BufferRoom(size_t nCount)
    {
        if (m_buffer.size() - m_nBuffered < nCount)
            GrowBuffer(nCount);
        return m_buffer.data() + m_nBuffered;
    }
    void Buffered(const char* pEnd) { m_nBuffered = static_cast<size_t>(pEnd - m_buffer.data()); }
    void GrowBuffer(size_t nCount);
    BOOL WriteFailed();
    BOOL OpenTemporary();
    BOOL CopyPreviousFile();
    BOOL FlushBuffer();
    BOOL CompleteTemporary();
    void DiscardTemporary();

    CExportRun& m_run;
    EXPORTLAYOUT m_layout;
    std::string m_strTarget;
    COsAtomicWriter m_file;
    // The bytes not yet in the temporary file: the first m_nBuffered of
    // the buffer.
    std::string m_buffer;
    size_t m_nBuffered = 0;
    BOOL m_bOpen = FALSE;
    BOOL m_bAppend = FALSE;
    BOOL m_bCodePageMarker = FALSE;
    unsigned m_nRecordLength = 0;
    unsigned m_nLongestRecord = 0;
    DWORD m_nRecordCounter = 0;
    DWORD m_nRowCounter = 0;
    CCodePageConverter m_ansi{ECodePage::Windows1252};
    CCodePageConverter m_oem{ECodePage::Oem850};
    // What each field of a field list written asks for, found out once: its
    // kind, code page and number type, a constant's bytes.
    enum EFieldKind : BYTE {
        FIELD_OTHER,     // a variable width, or a type of a few fields a file
        FIELD_LEFT_OUT,  // type 27
        FIELD_PAD,       // type 28
        FIELD_CONSTANT,
        FIELD_TEXT,
        FIELD_NUMBER,
        FIELD_COUNTER,
        FIELD_DATE,  // types 13 to 15
    };
    enum ECounter : BYTE { COUNTER_NONE, COUNTER_RECORDS, COUNTER_RESTART, COUNTER_ROWS };
    struct FieldPlan {
        // The field as planned.
        const char* pszText = nullptr;
        DWORD nType = 0;
        WORD nWidth = 0;
        EFieldKind eKind = FIELD_OTHER;
        ECounter nCounter = COUNTER_NONE;
        ECodePage page = ECodePage::Windows1252;
        CCodePageConverter* pConverter = nullptr;
        const EXPORTNUMBERTYPE* pNumberType = nullptr;
        EXPORTNUMBERTYPE counterType{};
        std::string bytes;  // a constant's
    };
    struct RecordPlans {
        const EXPORTFIELD* pFields;
        std::vector<FieldPlan> fields;
    };
    std::vector<FieldPlan>& PlansOf(const EXPORTFIELD* pFields, DWORD nCount);
    void Plan(FieldPlan& plan, const EXPORTFIELD& field);
    std::vector<RecordPlans> m_plans;
    RecordPlans* m_pLastPlans = nullptr;
    WORD m_nPlannedFlags = 0;
    // The number types of the type codes met so far.
    const EXPORTNUMBERTYPE* m_numberTypes[32] = {};
    // Buffers reused from field to field.
    std::string m_text;
    std::string m_field;
    std::string m_display;
};
