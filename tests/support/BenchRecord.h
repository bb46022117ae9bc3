// The bare sides of the social-insurance files write their fixed-width
// records with these:
// - CBenchCp1252: UTF-8 into the files' code page (Windows-1252);
// - CBenchRecord: the field formats of the records, from their
//   description: texts left-aligned and padded, "alphanumeric" texts
//   reduced to letters and digits, numbers right-aligned with zeros, signed
//   amounts with "+", "-" or a blank for zero in front, dates as DDMMYYYY,
//   each record padded to its length and ended by CR LF.
#pragma once

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <string>

class CBenchCp1252 {
public:
    CBenchCp1252() : m_cd(iconv_open("WINDOWS-1252//TRANSLIT", "UTF-8")) {}
    ~CBenchCp1252() { iconv_close(m_cd); }
    CBenchCp1252(const CBenchCp1252&) = delete;
    CBenchCp1252& operator=(const CBenchCp1252&) = delete;
    std::string operator()(const char* text) { return (*this)(std::string(text ? text : "")); }
    std::string operator()(std::string in)
    {
        std::string out(in.size(), '\0');
        char* from = in.data();
        char* to = out.data();
        size_t left = in.size(), room = out.size();
        iconv(m_cd, &from, &left, &to, &room);
        out.resize(out.size() - room);
        return out;
    }

private:
    iconv_t m_cd;
};

struct CBenchRecord {
    std::string& out;
    void Text(const std::string& text, size_t width) const
    {
        out.append(text, 0, std::min(width, text.size()));
        out.append(width - std::min(width, text.size()), ' ');
    }
    void Alnum(const std::string& text, size_t width) const
    {
        std::string kept;
        for (char c : text)
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                kept += c;
        Text(kept, width);
    }
    void Digits(long long value, size_t width) const
    {
        char text[32];
        std::snprintf(text, sizeof text, "%0*lld", static_cast<int>(width), value);
        out += text;
    }
    void RightZeros(const std::string& text, size_t width) const
    {
        out.append(width - std::min(width, text.size()), '0');
        out.append(text, 0, std::min(width, text.size()));
    }
    void Signed(long long value, size_t width, char zero) const
    {
        out += value < 0 ? '-' : value > 0 ? '+' : zero;
        Digits(value < 0 ? -value : value, width - 1);
    }
    void Blanks(size_t count) const { out.append(count, ' '); }
    // A date of the engine's form (YYYY-MM-DD) as DDMMYYYY, zeros for none.
    void Date(const std::string& iso) const
    {
        out += iso.size() >= 10 ? iso.substr(8, 2) + iso.substr(5, 2) + iso.substr(0, 4) : "00000000";
    }
    // The record from `start` padded to `length` (none: 0) and ended.
    void End(size_t start, size_t length) const
    {
        if (out.size() - start < length)
            out.append(length - (out.size() - start), ' ');
        out += "\r\n";
    }
};
