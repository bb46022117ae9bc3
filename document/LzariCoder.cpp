#include "document/LzariCoder.h"

#include <bit>
#include <cstdint>
#include <cstring>

CLzariCoder::CLzariCoder(CByteStream& stream)
    : m_stream(stream)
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
    for (int j = 0; j < i; ++j)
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

// The number of equal bytes at the start of two look-ahead strings whose
// first bytes are equal (1 to F), compared eight bytes at a time.
int CLzariCoder::MatchLength(const BYTE* a, const BYTE* b)
{
    int i = 1;
    for (; i + 8 <= F; i += 8) {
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
    while (i < F && a[i] == b[i])
        ++i;
    return i;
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

void CLzariCoder::PutBit(int bit)
{
    if (bit)
        m_putBuffer |= m_putMask;
    if ((m_putMask >>= 1) == 0) {
        m_stream.WriteByte(static_cast<BYTE>(m_putBuffer));
        m_putBuffer = 0;
        m_putMask = 128;
    }
}

void CLzariCoder::Output(int bit)
{
    PutBit(bit);
    for (; m_shifts > 0; --m_shifts)
        PutBit(!bit);
}

int CLzariCoder::GetBit()
{
    if ((m_getMask >>= 1) == 0) {
        int c = m_stream.ReadByte();
        m_getBuffer = c < 0 ? 0xFFu : static_cast<unsigned>(c);
        m_getMask = 128;
    }
    return (m_getBuffer & m_getMask) != 0;
}

// --- arithmetic coder ---------------------------------------------------------

void CLzariCoder::Narrow(DWORD cumHigh, DWORD cumLow, DWORD total)
{
    DWORD range = m_high - m_low;
    m_high = m_low + range * cumHigh / total;
    m_low += range * cumLow / total;
}

void CLzariCoder::Renormalize()
{
    for (;;) {
        if (m_high <= Q2) {
            Output(0);
        } else if (m_low >= Q2) {
            Output(1);
            m_low -= Q2;
            m_high -= Q2;
        } else if (m_low >= Q1 && m_high <= Q3) {
            ++m_shifts;
            m_low -= Q1;
            m_high -= Q1;
        } else {
            break;
        }
        m_low += m_low;
        m_high += m_high;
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

void CLzariCoder::DecodeRenormalize()
{
    for (;;) {
        if (m_low >= Q2) {
            m_value -= Q2;
            m_low -= Q2;
            m_high -= Q2;
        } else if (m_low >= Q1 && m_high <= Q3) {
            m_value -= Q1;
            m_low -= Q1;
            m_high -= Q1;
        } else if (m_high > Q2) {
            break;
        }
        m_low += m_low;
        m_high += m_high;
        m_value = 2 * m_value + GetBit();
    }
}

// The index i from 1 to `last` with cum[i] <= x < cum[i - 1] for the current
// value: the symbol, or the position plus one.
int CLzariCoder::DecodeIndex(const DWORD* cum, int last) const
{
    DWORD range = m_high - m_low;
    DWORD x = ((m_value - m_low + 1) * cum[0] - 1) / range;
    int lo = 1, hi = last;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (cum[mid] > x)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int CLzariCoder::DecodeChar()
{
    int sym = DecodeIndex(m_symCum.data(), N_CHAR);
    Narrow(m_symCum[sym - 1], m_symCum[sym], m_symCum[0]);
    DecodeRenormalize();
    int ch = m_symToChar[sym];
    UpdateModel(sym);
    return ch;
}

int CLzariCoder::DecodePosition()
{
    int position = DecodeIndex(m_positionCum.data(), N) - 1;
    Narrow(m_positionCum[position], m_positionCum[position + 1], m_positionCum[0]);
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
    for (int i = 0; i < 7; ++i)
        PutBit(0);
}

void CLzariCoder::StartDecode()
{
    for (int i = 0; i < N - F; ++i)
        m_text[i] = ' ';
    m_r = N - F;
    for (int i = 0; i < 17; ++i)
        m_value = 2 * m_value + GetBit();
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
