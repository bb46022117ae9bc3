// Where the registry-backed records (Settings, PrinterSettings and the
// "HK_LM:" records) keep their values: the application's profile below its
// registry root. The application registers its profile access at start; until
// then, and in programs without one, the records read and write the hives
// directly under "Software\Brindelwerk\zirbo\<section>".
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CDBProfileStore {
public:
    virtual ~CDBProfileStore() = default;
    // The hive (HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER) of the later calls.
    virtual void SetRegistryRoot(int hive) = 0;
    // The entry's text, or the default (empty for null) when it is missing.
    virtual std::string GetProfileStringRoot(const char* section, const char* entry, const char* defaultValue) = 0;
    // A null value deletes the entry, a null entry the section.
    virtual BOOL WriteProfileStringRoot(const char* section, const char* entry, const char* value) = 0;
};

// Null until the application registers itself.
CDBProfileStore* GetDBProfileStore();
void SetDBProfileStore(CDBProfileStore* store);
