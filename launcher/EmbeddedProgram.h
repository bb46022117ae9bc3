// The remote-support program that the launcher carries, and the block
// container in which it is carried (resource "COMPEXE" 129). A container is
// a sequence of blocks that fills the resource exactly; each block is a
// 16-byte header of unsigned 32-bit little-endian fields followed by one
// zlib stream:
//
//   offset  size  field
//   0       4     magic 0x1265AB32
//   4       4     version 1
//   8       4     compressed size n (bytes of zlib data after the header)
//   12      4     unpacked size (bytes this block yields)
//   16      n     the zlib stream
//
// Only the first block's magic and version mark a container; later headers
// are read for their two sizes. Every header and every block must lie
// within the container, and the sizes are added in 64 bits: a container
// whose sizes do not fit is not read. A resource that is not a container is
// the program as it stands.
//
// Beside it the launcher carries the SHA-256 of the program (resource
// "SHA256" 129, 64 hexadecimal digits), made when the launcher was built;
// a program whose bytes differ is not taken.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::uint32_t COMPEXE_MAGIC = 0x1265AB32;
inline constexpr std::uint32_t COMPEXE_VERSION = 1;
inline constexpr std::size_t COMPEXE_HEADER_SIZE = 16;
inline constexpr std::size_t COMPEXE_BLOCK_SIZE = 1048576;
inline constexpr const char* COMPEXE_TYPE = "COMPEXE";
inline constexpr const char* COMPEXE_DIGEST_TYPE = "SHA256";
inline constexpr unsigned COMPEXE_ID = 129;

// TRUE when the first block marks the bytes as a container: its magic, its
// version and an unpacked size other than 0.
BOOL IsCompexe(const unsigned char* data, std::size_t size);
// TRUE with the sum of all blocks' unpacked sizes when the bytes are a
// container whose blocks all lie within it.
BOOL GetCompexeUnpackedSize(const unsigned char* data, std::size_t size, std::uint64_t* unpackedSize);
// TRUE when every block was inflated into the buffer, each to exactly its
// stated size.
BOOL UnpackCompexe(std::uint64_t outSize, unsigned char* out, const unsigned char* data, std::size_t size);

// Cuts a program into blocks of blockSize bytes (the last one shorter) and
// compresses each as its own zlib stream: the container of the program.
std::string PackCompexe(const std::string& program, std::size_t blockSize = COMPEXE_BLOCK_SIZE);

class CEmbeddedProgram {
public:
    // TRUE when the launcher carries a program at all.
    static BOOL IsCarried();
    // Fills the buffer from the launcher's resource; TRUE when it holds at
    // least one byte and matches the carried digest. A container that does
    // not unpack fills nothing.
    BOOL LoadFromResource();
    // The same from given bytes and digest (hexadecimal).
    BOOL LoadFromBytes(const unsigned char* data, std::size_t size, const std::string& digest);

    const std::vector<unsigned char>& GetBuffer() const { return m_buffer; }
    std::size_t GetSize() const { return m_buffer.size(); }
    void Release() { std::vector<unsigned char>().swap(m_buffer); }

private:
    std::vector<unsigned char> m_buffer;
};
