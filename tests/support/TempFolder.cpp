/*
 * Creates a uniquely named folder and deletes it with its contents when the object goes.
 */
#include "tests/support/TempFolder.h"

#include <stdexcept>
#include <unistd.h>

CTempFolder::CTempFolder()
{
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (const char* tmp = std::getenv("ZIRBO_TEST_TMP"))
        base = tmp;
    std::string pattern = (base / "zirbo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("kein temporärer Ordner: " + pattern);
    m_path = pattern;
}

CTempFolder::~CTempFolder()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
