// The cases captured from the official gross-to-net calculator of the
// finance ministry for 2026 (data/oracles/bmf-2026-dev.json, or the file named
// by ZIRBO_BMF_CASES): just enough JSON to read them, and the commuter-allowance
// step of a case's band. Header-only, so that the engine's tests, which link
// the engine alone, read them too.
#pragma once

#include "platform/base/WinTypes.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace BmfCases {

// Just enough JSON for the case file: objects, arrays, strings, numbers and
// booleans.
struct TJson {
    enum { NUL, NUM, STR, BOOLEAN, OBJ, ARR } Art = NUL;
    double Zahl = 0;
    std::string Text;
    std::map<std::string, TJson> Felder;
    std::vector<TJson> Liste;

    const TJson* Feld(const std::string& name) const
    {
        auto it = Felder.find(name);
        return it == Felder.end() ? nullptr : &it->second;
    }
};

class CJsonLeser {
public:
    explicit CJsonLeser(std::string text) : m_S(std::move(text)) {}

    TJson Wert()
    {
        Leer();
        TJson j;
        const char c = m_S.at(m_P);
        if (c == '{') {
            j.Art = TJson::OBJ;
            ++m_P;
            for (Leer(); m_S.at(m_P) != '}'; Leer()) {
                std::string name = Wert().Text;
                Leer();
                ++m_P;  // ':'
                j.Felder[name] = Wert();
                Leer();
                if (m_S.at(m_P) == ',')
                    ++m_P;
            }
            ++m_P;
        } else if (c == '[') {
            j.Art = TJson::ARR;
            ++m_P;
            for (Leer(); m_S.at(m_P) != ']'; Leer()) {
                j.Liste.push_back(Wert());
                Leer();
                if (m_S.at(m_P) == ',')
                    ++m_P;
            }
            ++m_P;
        } else if (c == '"') {
            j.Art = TJson::STR;
            for (++m_P; m_S.at(m_P) != '"'; ++m_P) {
                if (m_S[m_P] == '\\')
                    ++m_P;
                j.Text += m_S[m_P];
            }
            ++m_P;
        } else if (m_S.compare(m_P, 4, "true") == 0 || m_S.compare(m_P, 5, "false") == 0) {
            j.Art = TJson::BOOLEAN;
            j.Zahl = m_S[m_P] == 't';
            m_P += m_S[m_P] == 't' ? 4 : 5;
        } else {
            j.Art = TJson::NUM;
            std::size_t n = 0;
            j.Zahl = std::stod(m_S.substr(m_P, 40), &n);
            m_P += n;
        }
        return j;
    }

private:
    void Leer()
    {
        while (m_P < m_S.size() && std::isspace(static_cast<unsigned char>(m_S[m_P])))
            ++m_P;
    }
    std::string m_S;
    std::size_t m_P = 0;
};

inline std::string Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string FallDatei()
{
    if (const char* env = std::getenv("ZIRBO_BMF_CASES"); env && *env)
        return env;
    return std::string(ZIRBO_DATA_DIR) + "/oracles/bmf-2026-dev.json";
}

// Commuter-allowance step by the calculator's band.
inline LONG PendlerStufe(const std::string& band)
{
    static const std::map<std::string, LONG> stufen = {
        {"2040kmklein", 1}, {"4060kmklein", 2}, {"ab60kmklein", 3}, {"220kmgross", 4},
        {"2040kmgross", 5}, {"4060kmgross", 6}, {"ab60kmgross", 7},
    };
    auto it = stufen.find(band);
    return it == stufen.end() ? 0 : it->second;
}

}  // namespace BmfCases
