// LZARI: LZSS over a 4096-byte ring buffer with adaptive arithmetic coding
// of the literals and match lengths and a fixed model for match positions,
// in the published form of 1989 and with its constants, so that archives
// written elsewhere read here and the other way round.
//
// The coder is driven one step at a time so that a caller can stop at a
// symbol boundary (a full volume) and go on later with the same state. It
// pulls and pushes bytes through CByteStream: on encoding ReadByte delivers
// the original and WriteByte takes the compressed stream; on decoding the
// other way round. ReadByte returns -1 at the end; when decoding, a read past
// the end counts as the byte 0xFF, as in the published decoder.
#pragma once

#include "platform/base/WinTypes.h"

#include <array>
#include <cstdint>

class CLzariCoder {
public:
    class CByteStream {
    public:
        virtual int ReadByte() = 0;
        virtual void WriteByte(BYTE b) = 0;

    protected:
        ~CByteStream() = default;
    };

    static constexpr int N = 4096;                      // ring buffer
    static constexpr int F = 60;                        // look-ahead
    static constexpr int THRESHOLD = 2;                 // longer matches are coded as matches
    static constexpr int N_CHAR = 256 - THRESHOLD + F;  // 314 character codes
    static constexpr DWORD Q1 = 0x8000;
    static constexpr DWORD Q2 = 0x10000;
    static constexpr DWORD Q3 = 0x18000;
    static constexpr DWORD Q4 = 0x20000;
    static constexpr DWORD MAX_CUM = Q1 - 1;

    explicit CLzariCoder(CByteStream& stream);

    // Encoder. StartEncode reads the first look-ahead and returns FALSE for an
    // empty input, which is coded as nothing at all (no end bits either).
    // EncodeStep codes one literal or match and returns FALSE once all input
    // has been coded; EncodeEnd writes the end-of-stream bits.
    BOOL StartEncode();
    BOOL EncodeStep();
    void EncodeEnd();

    // Decoder. StartDecode reads the first 17 bits. DecodeStep decodes one
    // literal or match and returns the number of bytes it produced, or -1 when
    // the match would run past `remaining` bytes (the stream is damaged).
    void StartDecode();
    int DecodeStep(DWORD remaining);

private:
    void StartModel();
    void UpdateModel(int sym);
    void InitTree();
    void InsertNode(int r);
    void DeleteNode(int p);

    void PutBits(DWORD bits, int count);
    void Output(int bit);
    DWORD GetBits(int count);
    void Narrow(DWORD cumHigh, DWORD cumLow, DWORD total);
    void EncodeChar(int ch);
    void EncodePosition(int position);
    int SettledBits() const;
    void ShiftSettled(int count);
    void Renormalize();
    int DecodeIndex(const DWORD* cum, int last) const;
    void DecodeNarrow(DWORD cumHigh, DWORD cumLow, DWORD total);
    int DecodeChar();
    int DecodePosition();
    void DecodeRenormalize();

    static constexpr int NIL = N;

    CByteStream& m_stream;

    std::array<BYTE, N + F - 1> m_text;
    std::array<int, N + 1> m_lson;
    std::array<int, N + 257> m_rson;
    std::array<int, N + 1> m_dad;
    int m_matchPosition = 0;
    int m_matchLength = 0;

    std::array<int, N_CHAR> m_charToSym;
    std::array<int, N_CHAR + 1> m_symToChar;
    std::array<DWORD, N_CHAR + 1> m_symFreq;
    std::array<DWORD, N_CHAR + 1> m_symCum;
    std::array<DWORD, N + 1> m_positionCum;

    // The interval [m_low, m_high) of the arithmetic coder, the same on both
    // sides; the decoder keeps its code value as the offset from m_low.
    DWORD m_low = 0;
    DWORD m_high = Q4;
    DWORD m_offset = 0;
    int m_shifts = 0;

    // Bits not yet written as a whole byte, or read but not yet taken: the
    // lowest m_bitCount bits of m_bits, the oldest in the highest place.
    std::uint64_t m_bits = 0;
    int m_bitCount = 0;

    // LZSS positions and the bytes still in the look-ahead.
    int m_r = N - F;
    int m_s = 0;
    int m_len = 0;
};
