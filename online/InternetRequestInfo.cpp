/*
 * Fills the two records from raw input: ParseUrl resets its record and takes the URL apart, and
 * the callback constructor copies what a WinHTTP notification points to.
 */
#include "online/InternetRequestInfo.h"

#include <algorithm>
#include <cstring>

void INTERNETREQUESTINFO::Clear()
{
    dwError = 0;
    strError.clear();
    strUrl.clear();
    bParsed = FALSE;
    strHostName.clear();
    nPort = 80;
    bSecure = FALSE;
    strUrlPath.clear();
    strExtraInfo.clear();
}

BOOL INTERNETREQUESTINFO::ParseUrl(const std::string& url)
{
    // Clear empties strUrl before it is set again, so url must not refer to this record's own
    // strUrl.
    Clear();
    strUrl = url;
    URL_COMPONENTS components;
    if (!CrackUrl(url, components)) {
        dwError = kUrlDecodeError;
        strError = "Fehler beim Dekodieren der URL aufgetreten!";
        return FALSE;
    }
    if (components.nScheme != INTERNET_SCHEME_HTTP && components.nScheme != INTERNET_SCHEME_HTTPS) {
        dwError = kUrlSchemeError;
        strError = "Es werden nur HTTP- oder HTTPS-URLs akzeptiert!";
        return FALSE;
    }
    strHostName = components.hostName;
    nPort = components.nPort;
    strUrlPath = components.urlPath;
    strExtraInfo = components.extraInfo;
    bSecure = components.nScheme == INTERNET_SCHEME_HTTPS;
    bParsed = TRUE;
    return TRUE;
}

INTERNETCALLBACKDATA::INTERNETCALLBACKDATA(HINTERNET handle, DWORD status, const void* information, DWORD length)
    : hHandle(handle), dwStatus(status)
{
    // Tested first because a read reports its byte count in length: a read of exactly 4 bytes must
    // give 4, not its content taken as a number.
    if (status == WINHTTP_CALLBACK_STATUS_READ_COMPLETE)
        dwValue = length;
    else if (information && length == sizeof(DWORD))
        std::memcpy(&dwValue, information, sizeof(DWORD));
    // A read of 10000 bytes keeps 4096 of them here, while dwValue still says 10000.
    if (information && length)
        data.assign(static_cast<const char*>(information), std::min(length, kMaxData));
}
