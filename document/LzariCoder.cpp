#include "document/LzariCoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The number of equal bytes at the start of two look-ahead strings whose
// first bytes are equal (1 to F), compared eight bytes at a time.
int MatchLength(const BYTE* a, const BYTE* b)
{
    int i = 1;
    for (; i + 8 <= CLzariCoder::F; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return i + std::countr_zero(x ^ y) / 8;
            else
                return i + std::countl_zero(x ^ y) / 8;
        }
    }
    while (i < CLzariCoder::F && a[i] == b[i])
        ++i;
    return i;
}

}  // namespace

CLzariCoder::CLzariCoder(CByteStream& stream) : m_stream(stream)
{
    m_text.fill(0);
    InitTree();
    StartModel();
}

// --- character and position models -----------------------------------------

void CLzariCoder::StartModel()
{
    m_symCum[N_CHAR] = 0;
    for (int sym = N_CHAR; sym >= 1; --sym) {
        int ch = sym - 1;
        m_charToSym[ch] = sym;
        m_symToChar[sym] = ch;
        m_symFreq[sym] = 1;
        m_symCum[sym - 1] = m_symCum[sym] + m_symFreq[sym];
    }
    m_symFreq[0] = 0;  // stops the walk in UpdateModel
    m_symToChar[0] = 0;
    m_positionCum[N] = 0;
    for (int i = N; i >= 1; --i)
        m_positionCum[i - 1] = m_positionCum[i] + 10000 / (i + 200);
}

void CLzariCoder::UpdateModel(int sym)
{
    if (m_symCum[0] >= MAX_CUM) {
        DWORD c = 0;
        for (int i = N_CHAR; i > 0; --i) {
            m_symCum[i] = c;
            m_symFreq[i] = (m_symFreq[i] + 1) >> 1;
            c += m_symFreq[i];
        }
        m_symCum[0] = c;
    }
    int i = sym;
    while (m_symFreq[i] == m_symFreq[i - 1])
        --i;
    if (i < sym) {
        int chI = m_symToChar[i];
        int chSym = m_symToChar[sym];
        m_symToChar[i] = chSym;
        m_symToChar[sym] = chI;
        m_charToSym[chI] = sym;
        m_charToSym[chSym] = i;
    }
    ++m_symFreq[i];
    // Every cumulative frequency above the symbol grows by one, four at a time.
    int j = 0;
    for (; j + 4 <= i; j += 4) {
        ++m_symCum[j];
        ++m_symCum[j + 1];
        ++m_symCum[j + 2];
        ++m_symCum[j + 3];
    }
    for (; j < i; ++j)
        ++m_symCum[j];
}

// --- binary search trees over the ring buffer -------------------------------

void CLzariCoder::InitTree()
{
    // Every node starts outside the trees and every root (N + 1 + first
    // byte, in the right-child array) starts empty.
    m_lson.fill(NIL);
    m_rson.fill(NIL);
    m_dad.fill(NIL);
}

void CLzariCoder::InsertNode(int r)
{
    int cmp = 1;
    const BYTE* key = &m_text[r];
    int p = N + 1 + key[0];
    m_rson[r] = m_lson[r] = NIL;
    m_matchLength = 0;
    for (;;) {
        if (cmp >= 0) {
            if (m_rson[p] != NIL) {
                p = m_rson[p];
            } else {
                m_rson[p] = r;
                m_dad[r] = p;
                return;
            }
        } else {
            if (m_lson[p] != NIL) {
                p = m_lson[p];
            } else {
                m_lson[p] = r;
                m_dad[r] = p;
                return;
            }
        }
        int i = MatchLength(key, &m_text[p]);
        cmp = i < F ? key[i] - m_text[p + i] : 0;
        if (i > THRESHOLD) {
            if (i > m_matchLength) {
                m_matchPosition = (r - p) & (N - 1);
                if ((m_matchLength = i) >= F)
                    break;
            } else if (i == m_matchLength) {
                int distance = (r - p) & (N - 1);
                if (distance < m_matchPosition)
                    m_matchPosition = distance;
            }
        }
    }
    // A full-length match: the new node takes the old one's place.
    m_dad[r] = m_dad[p];
    m_lson[r] = m_lson[p];
    m_rson[r] = m_rson[p];
    m_dad[m_lson[p]] = r;
    m_dad[m_rson[p]] = r;
    if (m_rson[m_dad[p]] == p)
        m_rson[m_dad[p]] = r;
    else
        m_lson[m_dad[p]] = r;
    m_dad[p] = NIL;
}

void CLzariCoder::DeleteNode(int p)
{
    if (m_dad[p] == NIL)
        return;
    int q;
    if (m_rson[p] == NIL) {
        q = m_lson[p];
    } else if (m_lson[p] == NIL) {
        q = m_rson[p];
    } else {
        q = m_lson[p];
        if (m_rson[q] != NIL) {
            do {
                q = m_rson[q];
            } while (m_rson[q] != NIL);
            m_rson[m_dad[q]] = m_lson[q];
            m_dad[m_lson[q]] = m_dad[q];
            m_lson[q] = m_lson[p];
            m_dad[m_lson[p]] = q;
        }
        m_rson[q] = m_rson[p];
        m_dad[m_rson[p]] = q;
    }
    m_dad[q] = m_dad[p];
    if (m_rson[m_dad[p]] == p)
        m_rson[m_dad[p]] = q;
    else
        m_lson[m_dad[p]] = q;
    m_dad[p] = NIL;
}

// --- bits --------------------------------------------------------------------

// Appends the lowest `count` bits (at most 32), the highest first, and writes
// every byte as soon as it is complete.
void CLzariCoder::PutBits(DWORD bits, int count)
{
    m_bits = (m_bits << count) | (bits & (0xFFFFFFFFull >> (32 - count)));
    for (m_bitCount += count; m_bitCount >= 8;) {
        m_bitCount -= 8;
        m_stream.WriteByte(static_cast<BYTE>(m_bits >> m_bitCount));
    }
}

// One settled bit, then the opposite bit for every pending middle-half step.
void CLzariCoder::Output(int bit)
{
    PutBits(static_cast<DWORD>(bit), 1);
    for (; m_shifts > 0; m_shifts -= std::min(m_shifts, 32))
        PutBits(bit ? 0u : 0xFFFFFFFFu, std::min(m_shifts, 32));
}

// The next `count` bits (at most 24), the first in the highest place. Bytes
// are read only when their first bit is needed, so the stream is never read
// further than the published decoder reads it.
DWORD CLzariCoder::GetBits(int count)
{
    for (; m_bitCount < count; m_bitCount += 8) {
        int c = m_stream.ReadByte();
        m_bits = (m_bits << 8) | (c < 0 ? 0xFFu : static_cast<unsigned>(c));
    }
    m_bitCount -= count;
    return static_cast<DWORD>(m_bits >> m_bitCount) & ((1u << count) - 1);
}

// --- arithmetic coder ---------------------------------------------------------

void CLzariCoder::Narrow(DWORD cumHigh, DWORD cumLow, DWORD total)
{
    DWORD range = m_high - m_low;
    m_high = m_low + range * cumHigh / total;
    m_low += range * cumLow / total;
}

// The leading bits that m_low and m_high - 1 share: the interval lies in one
// half for each of them, and they are the same in every value it holds.
int CLzariCoder::SettledBits() const
{
    // Both are below Q4 (17 bits); equal ends share all 17.
    return std::countl_zero(static_cast<std::uint32_t>(m_low ^ (m_high - 1))) - 15;
}

// Doubles the interval `count` times, dropping the settled leading bits.
void CLzariCoder::ShiftSettled(int count)
{
    m_low = (m_low << count) & (Q4 - 1);
    m_high = (((m_high - 1) << count) & (Q4 - 1)) + (1u << count);
}

// Bit for bit the published loop: a lower-half step writes 0, an upper-half
// step 1, each followed by the opposite bits of the middle-half steps pending
// before it; settled bits always come before middle-half steps, since after
// them the interval straddles the middle and still does after each of those.
void CLzariCoder::Renormalize()
{
    if (int settled = SettledBits(); settled > 0) {
        const DWORD bits = m_low >> (17 - settled);
        Output(static_cast<int>(bits >> (settled - 1)));
        if (settled > 1)
            PutBits(bits, settled - 1);
        ShiftSettled(settled);
    }
    while (m_low >= Q1 && m_high <= Q3) {
        ++m_shifts;
        m_low = 2 * (m_low - Q1);
        m_high = 2 * (m_high - Q1);
    }
}

void CLzariCoder::EncodeChar(int ch)
{
    int sym = m_charToSym[ch];
    Narrow(m_symCum[sym - 1], m_symCum[sym], m_symCum[0]);
    Renormalize();
    UpdateModel(sym);
}

void CLzariCoder::EncodePosition(int position)
{
    Narrow(m_positionCum[position], m_positionCum[position + 1], m_positionCum[0]);
    Renormalize();
}

// The decoder follows the encoder's interval step for step and keeps the code
// value as its offset from m_low, which doubles with the interval and takes
// one new bit per doubling. The published decoder moves its interval by other
// halves but doubles it as often, so both see the same offsets, decode the
// same symbols and read the same bytes, from a sound stream or a damaged one.
void CLzariCoder::DecodeNarrow(DWORD cumHigh, DWORD cumLow, DWORD total)
{
    const DWORD low = m_low;
    Narrow(cumHigh, cumLow, total);
    m_offset -= m_low - low;
}

void CLzariCoder::DecodeRenormalize()
{
    if (int settled = SettledBits(); settled > 0) {
        ShiftSettled(settled);
        m_offset = (m_offset << settled) | GetBits(settled);
    }
    while (m_low >= Q1 && m_high <= Q3) {
        m_low = 2 * (m_low - Q1);
        m_high = 2 * (m_high - Q1);
        m_offset = 2 * m_offset + GetBits(1);
    }
}

// The index i from 1 to `last` with cum[i] <= x < cum[i - 1] for the current
// value: the symbol, or the position plus one. The first i with cum[i] <= x,
// found without branches (cum falls strictly and cum[last] is 0).
int CLzariCoder::DecodeIndex(const DWORD* cum, int last) const
{
    DWORD range = m_high - m_low;
    DWORD x = ((m_offset + 1) * cum[0] - 1) / range;
    const DWORD* base = cum + 1;
    for (int length = last; length > 1;) {
        const int half = length / 2;
        base = base[half - 1] > x ? base + half : base;
        length -= half;
    }
    return static_cast<int>(base - cum) + (*base > x ? 1 : 0);
}

int CLzariCoder::DecodeChar()
{
    int sym = DecodeIndex(m_symCum.data(), N_CHAR);
    DecodeNarrow(m_symCum[sym - 1], m_symCum[sym], m_symCum[0]);
    DecodeRenormalize();
    int ch = m_symToChar[sym];
    UpdateModel(sym);
    return ch;
}

int CLzariCoder::DecodePosition()
{
    int position = DecodeIndex(m_positionCum.data(), N) - 1;
    DecodeNarrow(m_positionCum[position], m_positionCum[position + 1], m_positionCum[0]);
    DecodeRenormalize();
    return position;
}

// --- LZSS ---------------------------------------------------------------------

BOOL CLzariCoder::StartEncode()
{
    m_s = 0;
    m_r = N - F;
    for (int i = m_s; i < m_r; ++i)
        m_text[i] = ' ';
    int c;
    for (m_len = 0; m_len < F && (c = m_stream.ReadByte()) >= 0; ++m_len)
        m_text[m_r + m_len] = static_cast<BYTE>(c);
    if (m_len == 0)
        return FALSE;
    for (int i = 1; i <= F; ++i)
        InsertNode(m_r - i);
    InsertNode(m_r);
    return TRUE;
}

BOOL CLzariCoder::EncodeStep()
{
    if (m_len <= 0)
        return FALSE;
    if (m_matchLength > m_len)
        m_matchLength = m_len;
    if (m_matchLength <= THRESHOLD) {
        m_matchLength = 1;
        EncodeChar(m_text[m_r]);
    } else {
        EncodeChar(255 - THRESHOLD + m_matchLength);
        EncodePosition(m_matchPosition - 1);
    }
    int lastMatchLength = m_matchLength;
    int i = 0;
    int c;
    for (; i < lastMatchLength && (c = m_stream.ReadByte()) >= 0; ++i) {
        DeleteNode(m_s);
        m_text[m_s] = static_cast<BYTE>(c);
        if (m_s < F - 1)
            m_text[m_s + N] = static_cast<BYTE>(c);
        m_s = (m_s + 1) & (N - 1);
        m_r = (m_r + 1) & (N - 1);
        InsertNode(m_r);
    }
    while (i++ < lastMatchLength) {
        DeleteNode(m_s);
        m_s = (m_s + 1) & (N - 1);
        m_r = (m_r + 1) & (N - 1);
        if (--m_len)
            InsertNode(m_r);
    }
    return m_len > 0;
}

void CLzariCoder::EncodeEnd()
{
    ++m_shifts;
    Output(m_low < Q1 ? 0 : 1);
    PutBits(0, 7);  // completes the last byte; a byte of padding alone is not written
}

void CLzariCoder::StartDecode()
{
    for (int i = 0; i < N - F; ++i)
        m_text[i] = ' ';
    m_r = N - F;
    m_offset = GetBits(17);
}

int CLzariCoder::DecodeStep(DWORD remaining)
{
    int c = DecodeChar();
    if (c < 256) {
        m_stream.WriteByte(static_cast<BYTE>(c));
        m_text[m_r++] = static_cast<BYTE>(c);
        m_r &= N - 1;
        return 1;
    }
    int i = (m_r - DecodePosition() - 1) & (N - 1);
    int length = c - 255 + THRESHOLD;
    if (static_cast<DWORD>(length) > remaining)
        return -1;
    for (int k = 0; k < length; ++k) {
        BYTE b = m_text[(i + k) & (N - 1)];
        m_stream.WriteByte(b);
        m_text[m_r++] = b;
        m_r &= N - 1;
    }
    return length;
}
