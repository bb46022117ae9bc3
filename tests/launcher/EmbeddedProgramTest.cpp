// The launcher's block container: what counts as one, how it unpacks, and
// the containers it must refuse (sizes beyond its end, blocks that inflate
// to another size, a program that is not the one it was built with).
#include "launcher/EmbeddedProgram.h"
#include "platform/os/Sha256.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <string>

namespace {

const unsigned char* Bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::string U32(std::uint32_t v)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// One block written by hand: any magic, any stated sizes, the zlib stream
// of the given bytes.
std::string Block(const std::string& bytes, std::uint32_t magic = COMPEXE_MAGIC, std::int64_t statedUnpacked = -1)
{
    std::string packed(::compressBound(bytes.size()), '\0');
    uLongf length = packed.size();
    ::compress2(reinterpret_cast<Bytef*>(packed.data()), &length, Bytes(bytes), bytes.size(), Z_DEFAULT_COMPRESSION);
    packed.resize(length);
    return U32(magic) + U32(COMPEXE_VERSION) + U32(static_cast<std::uint32_t>(packed.size())) +
           U32(statedUnpacked < 0 ? static_cast<std::uint32_t>(bytes.size())
                                  : static_cast<std::uint32_t>(statedUnpacked)) +
           packed;
}

std::string Digest(const std::string& program)
{
    return CSha256::HexDigest(program.data(), program.size());
}

// A program of several blocks whose bytes differ from block to block.
std::string SampleProgram(std::size_t size)
{
    std::string program;
    for (std::size_t i = 0; program.size() < size; ++i)
        program += "#!/bin/sh\necho " + std::to_string(i * 7919) + "\n";
    program.resize(size);
    return program;
}

TEST(EmbeddedProgramTest, APackedProgramUnpacksToItselfBlockByBlock)
{
    const std::string program = SampleProgram(2 * COMPEXE_BLOCK_SIZE + 12345);
    const std::string container = PackCompexe(program);
    ASSERT_TRUE(IsCompexe(Bytes(container), container.size()));
    EXPECT_EQ(container.substr(0, 4), std::string("\x32\xAB\x65\x12", 4));
    EXPECT_EQ(container.substr(16, 2), std::string("\x78\x9C", 2));  // zlib at its default level
    std::uint64_t total = 0;
    ASSERT_TRUE(GetCompexeUnpackedSize(Bytes(container), container.size(), &total));
    EXPECT_EQ(total, program.size());

    CEmbeddedProgram loaded;
    ASSERT_TRUE(loaded.LoadFromBytes(Bytes(container), container.size(), Digest(program)));
    EXPECT_EQ(std::string(loaded.GetBuffer().begin(), loaded.GetBuffer().end()), program);
    // Only the program the launcher was built with is taken.
    EXPECT_FALSE(loaded.LoadFromBytes(Bytes(container), container.size(), Digest(program + " ")));
    EXPECT_EQ(loaded.GetSize(), 0u);
}

// What is not a container is the program as it stands; what is one but
// does not unpack exactly fills nothing.
TEST(EmbeddedProgramTest, ResourcesThatAreNotContainersOrDoNotUnpackExactly)
{
    const std::string two = Block("erster Block ") + Block("zweiter Block");
    const std::string truncatedData = two.substr(0, two.size() - 1);
    const std::string secondHeaderCut = Block("erster Block ") + Block("zweiter Block").substr(0, 10);
    struct Case {
        const char* name;
        std::string resource;
        bool container;
        std::string program;  // what a load yields; empty: it fails
    };
    const Case cases[] = {
        {"shorter than a header", std::string("\x32\xAB\x65\x12\x01", 5), false,
         std::string("\x32\xAB\x65\x12\x01", 5)},
        {"another magic", Block("abc", 0x1265AB33), false, Block("abc", 0x1265AB33)},
        {"first block of size 0", Block("", COMPEXE_MAGIC, 0), false, Block("", COMPEXE_MAGIC, 0)},
        {"second block with another magic", Block("erster Block ") + Block("zweiter Block", 0xDEADBEEF), true,
         "erster Block zweiter Block"},
        {"a block one byte short of its size", Block("abc") + Block("defg", COMPEXE_MAGIC, 5), true, ""},
        {"a block one byte over its size", Block("abc") + Block("defg", COMPEXE_MAGIC, 3), true, ""},
        {"damaged zlib data", Block("abc") + Block("defg").replace(20, 2, "\xFF\xFF"), true, ""},
        {"data beyond the end", truncatedData, true, ""},
        {"second header cut off", secondHeaderCut, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsCompexe(Bytes(c.resource), c.resource.size()), c.container);
        CEmbeddedProgram loaded;
        const std::string digest = Digest(c.program.empty() ? c.resource : c.program);
        EXPECT_EQ(loaded.LoadFromBytes(Bytes(c.resource), c.resource.size(), digest), !c.program.empty());
        EXPECT_EQ(std::string(loaded.GetBuffer().begin(), loaded.GetBuffer().end()), c.program);
    }
}

// Headers are read only within the container; the stated sizes add up in
// 64 bits, and a block never writes beyond the buffer sized from them.
TEST(EmbeddedProgramTest, SizesAreCheckedAgainstTheContainerAndTheBuffer)
{
    const std::string huge = Block("a", COMPEXE_MAGIC, 0xFFFFFFFF) + Block("b", COMPEXE_MAGIC, 0xFFFFFFFF);
    std::uint64_t total = 0;
    ASSERT_TRUE(GetCompexeUnpackedSize(Bytes(huge), huge.size(), &total));
    EXPECT_EQ(total, 2 * std::uint64_t{0xFFFFFFFF});

    std::string bigPacked = Block("zwei Blöcke, ") + Block("ein Puffer");
    unsigned char out[16] = {};
    EXPECT_FALSE(UnpackCompexe(sizeof out, out, Bytes(bigPacked), bigPacked.size()));
    EXPECT_FALSE(UnpackCompexe(0, out, Bytes(bigPacked), bigPacked.size()));
    EXPECT_FALSE(GetCompexeUnpackedSize(Bytes(bigPacked), bigPacked.size(), nullptr));
    // A stated compressed size that points past the end, also one that
    // would wrap the position around.
    for (std::uint32_t packedSize : {0x7FFFFFFFu, 0xFFFFFFF0u}) {
        std::string wild = Block("abc");
        wild.replace(8, 4, U32(packedSize));
        EXPECT_FALSE(GetCompexeUnpackedSize(Bytes(wild), wild.size(), &total)) << packedSize;
        EXPECT_FALSE(UnpackCompexe(sizeof out, out, Bytes(wild), wild.size())) << packedSize;
    }
}

}  // namespace
