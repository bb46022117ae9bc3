// The LZARI coder against a stream made by the published 1989 program (its
// output without the four-byte length in front).
#include "document/LzariCoder.h"

#include <gtest/gtest.h>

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

} // namespace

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
