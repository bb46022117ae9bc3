/*
 * Checks the SHA-1 functions against known digests and checks that feeding a message in pieces
 * does not change its digest. The streaming calls go in a fixed order: Sha1Init, then Sha1Update
 * as often as needed, then Sha1Final, which fills 20 bytes for Sha1ToHex. The piece sizes lie
 * around the 64-byte block, where buffering has its edge cases.
 */
#include "util/Sha1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The last piece may be shorter: a million bytes in pieces of 65 end with one of 40. An empty
// message skips the loop, so Final directly follows Init. The piece size must be above zero, or
// the loop would not advance.
std::string DigestInPieces(const std::string& message, std::size_t piece)
{
    Sha1Context context;
    Sha1Init(&context);
    for (std::size_t pos = 0; pos < message.size(); pos += piece)
        Sha1Update(message.data() + pos, std::min(piece, message.size() - pos), &context);
    BYTE digest[20];
    Sha1Final(digest, &context);
    return Sha1ToHex(digest);
}

TEST(Sha1Test, PublishedVectors)
{
    struct Case {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "a49b2446a02c645bf419f995b67091253a04a259"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
    };
    for (const Case& c : cases) {
        BYTE digest[20];
        Sha1Digest(digest, c.message.data(), c.message.size());
        EXPECT_EQ(c.digest, Sha1ToHex(digest)) << c.message;
        for (std::size_t piece : {1, 63, 64, 65})
            EXPECT_EQ(c.digest, DigestInPieces(c.message, piece)) << c.message << " in pieces of " << piece;
    }
}

TEST(Sha1Test, OneMillionAFedInPieces)
{
    const std::string million(1000000, 'a');
    const char* expected = "34aa973cd4c4daa4f61eeb2bdbad27316534016f";
    for (std::size_t piece : {1, 63, 64, 65, 1000, 1000000})
        EXPECT_EQ(expected, DigestInPieces(million, piece)) << "pieces of " << piece;
}

// Padding needs at least 9 bytes, one marker and an 8-byte length: 55 + 9 fills a block of 64
// exactly, while 56 spills into a second one. 119 and 120 repeat this at 128.
TEST(Sha1Test, PaddingAroundTheBlockEnd)
{
    // Lengths where the length field just fits or needs a further block.
    for (std::size_t length : {55, 56, 57, 63, 64, 119, 120})
        EXPECT_EQ(DigestInPieces(std::string(length, 'x'), 1), DigestInPieces(std::string(length, 'x'), length))
            << length;
    BYTE digest[20];
    // The loop above only shows that two ways of feeding agree; this fixed digest also ties the
    // 56-byte case to a known result.
    std::string fiftySix(56, 'a');
    Sha1Digest(digest, fiftySix.data(), fiftySix.size());
    EXPECT_EQ("c2db330f6083854c99d4b5bfb6e8f29f201be699", Sha1ToHex(digest));
}

}  // namespace
