/*
 * Finds the carried program among the launcher's linked resources, turns it back into plain bytes
 * and keeps them only if their SHA-256 equals the digest carried beside them. LoadFromResource
 * locates both resources and hands them to LoadFromBytes, which inflates a container or copies raw
 * bytes. A container is walked twice, first through its headers to size the buffer, then again to
 * inflate into it. PackCompexe writes the same layout in the other direction.
 */
#include "launcher/EmbeddedProgram.h"

#include "platform/os/Sha256.h"
#include "platform/res/Resource.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Builds the value byte by byte, so p needs no alignment and the machine's byte order does not
// matter: 32 AB 65 12 gives 0x1265AB32. The caller must have checked that four bytes are there.
std::uint32_t ReadU32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void WriteU32(std::string& out, std::uint32_t value)
{
    // Lowest byte first, the order in which ReadU32 takes them back.
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct BlockHeader {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint32_t packedSize;
    std::uint32_t unpackedSize;
};

// The header of the block at pos, when the header lies within the
// container.
bool ReadHeader(const unsigned char* data, std::size_t size, std::size_t pos, BlockHeader& header)
{
    // Testing pos > size first keeps size - pos from wrapping around. With size 20 and pos 8 only
    // 12 bytes remain, too few for a header of 16.
    if (pos > size || size - pos < COMPEXE_HEADER_SIZE)
        return false;
    const unsigned char* p = data + pos;
    header = {ReadU32(p), ReadU32(p + 4), ReadU32(p + 8), ReadU32(p + 12)};
    return true;
}

// The same, when the block's data lie within the container too.
bool ReadBlock(const unsigned char* data, std::size_t size, std::size_t pos, BlockHeader& header)
{
    // ReadHeader has already proved that 16 bytes remain, so this subtraction cannot wrap.
    return ReadHeader(data, size, pos, header) && size - pos - COMPEXE_HEADER_SIZE >= header.packedSize;
}

}  // namespace

BOOL IsCompexe(const unsigned char* data, std::size_t size)
{
    BlockHeader first{};
    return data && ReadHeader(data, size, 0, first) && first.magic == COMPEXE_MAGIC &&
           first.version == COMPEXE_VERSION && first.unpackedSize != 0;
}

BOOL GetCompexeUnpackedSize(const unsigned char* data, std::size_t size, std::uint64_t* unpackedSize)
{
    if (!unpackedSize || !IsCompexe(data, size))
        return FALSE;
    std::uint64_t total = 0;
    // Each round advances by at least the header size, so the loop ends. A tail of 1 to 15 bytes
    // after the last block fails in ReadBlock and rejects the whole container.
    for (std::size_t pos = 0; pos < size;) {
        BlockHeader block{};
        if (!ReadBlock(data, size, pos, block))
            return FALSE;
        total += block.unpackedSize;
        pos += COMPEXE_HEADER_SIZE + block.packedSize;
    }
    *unpackedSize = total;
    return TRUE;
}

BOOL UnpackCompexe(std::uint64_t outSize, unsigned char* out, const unsigned char* data, std::size_t size)
{
    if (!out || outSize == 0 || !IsCompexe(data, size))
        return FALSE;
    std::uint64_t written = 0;
    for (std::size_t pos = 0;;) {
        BlockHeader block{};
        // Compares with the room left instead of adding to written: written never exceeds outSize,
        // so nothing can overflow.
        if (!ReadBlock(data, size, pos, block) || block.unpackedSize > outSize - written)
            return FALSE;
        // uncompress takes the room in length and returns the bytes produced there, so a stream
        // that yields less than its header states is refused as well.
        uLongf length = block.unpackedSize;
        if (::uncompress(out + written, &length, data + pos + COMPEXE_HEADER_SIZE, block.packedSize) != Z_OK ||
            length != block.unpackedSize)
            return FALSE;
        pos += COMPEXE_HEADER_SIZE + block.packedSize;
        written += block.unpackedSize;
        // The end of the container finishes the loop, not a full buffer. LoadFromBytes passes the
        // exact sum of the block sizes, so there both coincide.
        if (pos == size)
            return TRUE;
    }
}

std::string PackCompexe(const std::string& program, std::size_t blockSize)
{
    std::string out;
    // With the default size, 2,500,000 bytes become blocks of 1,048,576, 1,048,576 and 402,848. An
    // empty program gives an empty string. blockSize must not be 0, or pos would never advance.
    for (std::size_t pos = 0; pos < program.size(); pos += blockSize) {
        const std::size_t length = std::min(blockSize, program.size() - pos);
        // Room for the worst case; packedLength then shrinks to the real length, and only that
        // many bytes are appended.
        std::string packed(::compressBound(length), '\0');
        uLongf packedLength = packed.size();
        ::compress2(reinterpret_cast<Bytef*>(packed.data()), &packedLength,
                    reinterpret_cast<const Bytef*>(program.data() + pos), length, Z_DEFAULT_COMPRESSION);
        WriteU32(out, COMPEXE_MAGIC);
        WriteU32(out, COMPEXE_VERSION);
        WriteU32(out, static_cast<std::uint32_t>(packedLength));
        WriteU32(out, static_cast<std::uint32_t>(length));
        out.append(packed, 0, packedLength);
    }
    return out;
}

BOOL CEmbeddedProgram::IsCarried()
{
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    return FindLinkedResource(COMPEXE_TYPE, COMPEXE_ID, data, size) && size > 0;
}

BOOL CEmbeddedProgram::LoadFromResource()
{
    const unsigned char* data = nullptr;
    const unsigned char* digest = nullptr;
    std::size_t size = 0;
    std::size_t digestSize = 0;
    if (!FindLinkedResource(COMPEXE_TYPE, COMPEXE_ID, data, size) ||
        !FindLinkedResource(COMPEXE_DIGEST_TYPE, COMPEXE_ID, digest, digestSize))
        return FALSE;
    return LoadFromBytes(data, size, std::string(reinterpret_cast<const char*>(digest), digestSize));
}

BOOL CEmbeddedProgram::LoadFromBytes(const unsigned char* data, std::size_t size, const std::string& digest)
{
    // Emptying the buffer first means that a failed load never leaves an earlier program behind.
    Release();
    std::uint64_t total = 0;
    try {
        if (IsCompexe(data, size)) {
            if (!GetCompexeUnpackedSize(data, size, &total))
                return FALSE;
            m_buffer.resize(total);
            // A failure in a later block leaves the earlier ones inflated in the buffer, so it is
            // emptied again.
            if (!UnpackCompexe(total, m_buffer.data(), data, size)) {
                Release();
                return FALSE;
            }
        } else if (data) {
            m_buffer.assign(data, data + size);
        }
    } catch (const std::exception&) {  // no room for the stated size
        Release();
        return FALSE;
    }
    // Only the program the launcher was built with is taken.
    if (m_buffer.empty() || CSha256::HexDigest(m_buffer.data(), m_buffer.size()) != digest) {
        // Null data ends here too, because neither branch above filled the buffer. The digests are
        // compared as text, so the given one must be spelled just as HexDigest writes it.
        Release();
        return FALSE;
    }
    return TRUE;
}
