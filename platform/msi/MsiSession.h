// The installer session of the set-up actions, in place of a Windows
// Installer session: the properties the actions set for the installation
// and the installation's log, into which an action writes formatted
// records. A record has numbered fields; field 0 is its template, in which
// "[n]" stands for field n. The session a driver makes writes each
// information line to its log stream and keeps the properties for the
// driver to report.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

enum INSTALLMESSAGE : unsigned {
    INSTALLMESSAGE_ERROR = 0x01000000,
    INSTALLMESSAGE_WARNING = 0x02000000,
    INSTALLMESSAGE_INFO = 0x04000000,
};

class CMsiRecord {
public:
    explicit CMsiRecord(unsigned fieldCount) : m_fields(fieldCount + 1) {}

    // FALSE for a field beyond the record's count.
    BOOL SetString(unsigned field, const std::string& text);
    std::string GetString(unsigned field) const;
    // The template of field 0 with "[n]" replaced by field n (an unknown
    // field gives the empty text).
    std::string FormatText() const;

private:
    std::vector<std::string> m_fields;
};

// What an action sees of the installation that runs it.
class IMsiSession {
public:
    virtual ~IMsiSession() = default;
    // Writes the record as a message of that kind; the installer's answer
    // (1 when it was taken).
    virtual int ProcessMessage(INSTALLMESSAGE kind, const CMsiRecord& record) = 0;
    virtual BOOL SetProperty(const std::string& name, const std::string& value) = 0;
    virtual std::string GetProperty(const std::string& name) const = 0;
};

// The session handle an action is given; null for none.
using MSIHANDLE = IMsiSession*;

// The session of the set-up driver: information, warning and error lines
// go to the log stream, one a line.
class CMsiSession : public IMsiSession {
public:
    explicit CMsiSession(std::FILE* log) : m_log(log) {}

    int ProcessMessage(INSTALLMESSAGE kind, const CMsiRecord& record) override;
    BOOL SetProperty(const std::string& name, const std::string& value) override;
    std::string GetProperty(const std::string& name) const override;
    const std::map<std::string, std::string>& GetProperties() const { return m_properties; }

private:
    std::FILE* m_log;
    std::map<std::string, std::string> m_properties;
};
