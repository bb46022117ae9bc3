// The LZARI coder against a stream made by the published 1989 program (its
// output without the four-byte length in front), and against the stream this
// coder wrote for a larger input, which archives already on disk depend on.
#include "document/LzariCoder.h"
#include "util/Sha1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class MemoryStream : public CLzariCoder::CByteStream {
public:
    explicit MemoryStream(std::vector<BYTE> input) : m_input(std::move(input)) {}
    int ReadByte() override { return m_pos < m_input.size() ? m_input[m_pos++] : -1; }
    void WriteByte(BYTE b) override { output.push_back(b); }
    std::vector<BYTE> output;

private:
    std::vector<BYTE> m_input;
    std::size_t m_pos = 0;
};

const std::string kText = "Lohnabrechnung Jaenner 2026; Lohnabrechnung Februar 2026; Lohnabrechnung Maerz 2026";
const std::vector<BYTE> kPublished = {
    0xc1, 0xbf, 0x24, 0x1e, 0x06, 0x4a, 0x28, 0x5c, 0x98, 0x0b, 0x8b, 0x9e, 0x01, 0x1b, 0xa6,
    0xf2, 0xc2, 0xce, 0x41, 0x7f, 0xac, 0xe4, 0xb3, 0x87, 0x44, 0x2a, 0x8c, 0xa1, 0xd6, 0xb1,
    0xa8, 0x87, 0xbf, 0xaf, 0x7f, 0x1e, 0x2c, 0x07, 0x24, 0x8e, 0x60, 0x78, 0x59, 0xce, 0x00,
};

// About 1.5 MB that takes every road of the coder: rows of text, random
// bytes, long runs of zeros, counting integers and near-copies of recent
// data, so that matches of every length and distance occur and the character
// model is rescaled many times.
std::vector<BYTE> MixedContent()
{
    std::vector<BYTE> out;
    std::uint32_t x = 2026;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    for (unsigned block = 0; out.size() < 1'500'000; ++block) {
        switch (block % 5) {
        case 0:
            for (int row = 0; row < 60; ++row) {
                const std::uint32_t n = next();
                const std::string line = "Mitarbeiter " + std::to_string(n % 850) + ";Musterstraße " +
                                         std::to_string(n % 97) + ";" + std::to_string(n % 900000) + ",00 EUR\n";
                out.insert(out.end(), line.begin(), line.end());
            }
            break;
        case 1:
            for (std::uint32_t k = next() % 4000; k > 0; --k)
                out.push_back(static_cast<BYTE>(next() >> 24));
            break;
        case 2:
            out.resize(out.size() + next() % 9000, 0);
            break;
        case 3:
            for (std::uint32_t v = next() % 100000, k = 0; k < 500; ++k, v += next() % 3)
                for (int b = 0; b < 4; ++b)
                    out.push_back(static_cast<BYTE>(v >> (8 * b)));
            break;
        default: {
            const std::size_t distance = 1 + next() % std::min<std::size_t>(4096, out.size()),
                              length = 1 + next() % 3000;
            for (std::size_t k = 0; k < length; ++k) {
                BYTE b = out[out.size() - distance];
                out.push_back(next() % 50 == 0 ? static_cast<BYTE>(b + 1) : b);
            }
        }
        }
    }
    return out;
}

TEST(LzariCoder, EncodesAsThePublishedProgram)
{
    MemoryStream stream(std::vector<BYTE>(kText.begin(), kText.end()));
    CLzariCoder coder(stream);
    ASSERT_TRUE(coder.StartEncode());
    while (coder.EncodeStep()) {
    }
    coder.EncodeEnd();
    EXPECT_EQ(stream.output, kPublished);
}

TEST(LzariCoder, DecodesThePublishedStream)
{
    MemoryStream stream(kPublished);
    CLzariCoder coder(stream);
    coder.StartDecode();
    DWORD remaining = static_cast<DWORD>(kText.size());
    while (remaining > 0) {
        int produced = coder.DecodeStep(remaining);
        ASSERT_GT(produced, 0);
        remaining -= static_cast<DWORD>(produced);
    }
    EXPECT_EQ(std::string(stream.output.begin(), stream.output.end()), kText);
}

TEST(LzariCoder, EmptyInputCodesNothing)
{
    MemoryStream stream({});
    CLzariCoder coder(stream);
    EXPECT_FALSE(coder.StartEncode());
    EXPECT_TRUE(stream.output.empty());
}

// Archives written before stay readable, and new ones equal them byte for
// byte, only while the coder's output never changes.
TEST(LzariCoder, MixedContentGivesTheRecordedStream)
{
    const std::vector<BYTE> input = MixedContent();
    MemoryStream encoded(input);
    CLzariCoder encoder(encoded);
    ASSERT_TRUE(encoder.StartEncode());
    while (encoder.EncodeStep()) {
    }
    encoder.EncodeEnd();
    BYTE digest[20];
    Sha1Digest(digest, encoded.output.data(), encoded.output.size());
    EXPECT_EQ(input.size(), 1504211u);
    EXPECT_EQ(encoded.output.size(), 471653u);
    EXPECT_EQ(Sha1ToHex(digest), "8ac36b2eba06d8490d365e50241e24e7f54b18ad");

    MemoryStream decoded(encoded.output);
    CLzariCoder decoder(decoded);
    decoder.StartDecode();
    DWORD remaining = static_cast<DWORD>(input.size());
    while (remaining > 0) {
        const int produced = decoder.DecodeStep(remaining);
        ASSERT_GT(produced, 0);
        remaining -= static_cast<DWORD>(produced);
    }
    EXPECT_EQ(decoded.output, input);
}

}  // namespace
