// The columns an edit sets, one bit per column position: a recordset marks
// them while a record saves its fields, and the cursor picks its prepared
// insert or update by them. A wide row's mask is a few words, so finding the
// statement of a mask hashes and compares words, not single bits.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class CDaoColumnMask {
public:
    CDaoColumnMask() = default;
    // n columns, none set.
    explicit CDaoColumnMask(size_t n) { Reset(n); }

    // n columns, none set.
    void Reset(size_t n)
    {
        m_size = n;
        m_words.assign((n + kBits - 1) / kBits, 0);
    }
    size_t size() const { return m_size; }

    bool operator[](size_t i) const { return (m_words[i / kBits] >> (i % kBits)) & 1; }
    void Set(size_t i, bool on)
    {
        const std::uint64_t bit = std::uint64_t(1) << (i % kBits);
        std::uint64_t& word = m_words[i / kBits];
        word = on ? word | bit : word & ~bit;
    }

    // How many columns are set.
    size_t Count() const
    {
        size_t n = 0;
        for (std::uint64_t w : m_words)
            n += static_cast<size_t>(std::popcount(w));
        return n;
    }

    // Whether every column set in other is set here too (masks of one size).
    bool Covers(const CDaoColumnMask& other) const
    {
        for (size_t k = 0; k < m_words.size(); ++k) {
            if (other.m_words[k] & ~m_words[k])
                return false;
        }
        return true;
    }

    // Calls f(position) for each column set, in column order.
    template <class F>
    void ForEach(F&& f) const
    {
        for (size_t k = 0; k < m_words.size(); ++k) {
            for (std::uint64_t w = m_words[k]; w != 0; w &= w - 1) {
                f(k * kBits + static_cast<size_t>(std::countr_zero(w)));
            }
        }
    }

    // The same for each column not set.
    template <class F>
    void ForEachClear(F&& f) const
    {
        for (size_t k = 0; k < m_words.size(); ++k) {
            std::uint64_t w = ~m_words[k];
            if (k + 1 == m_words.size() && m_size % kBits != 0)
                w &= (std::uint64_t(1) << (m_size % kBits)) - 1;
            for (; w != 0; w &= w - 1)
                f(k * kBits + static_cast<size_t>(std::countr_zero(w)));
        }
    }

    bool operator==(const CDaoColumnMask& other) const = default;

    struct Hash {
        size_t operator()(const CDaoColumnMask& mask) const
        {
            std::uint64_t h = mask.m_size;
            for (std::uint64_t w : mask.m_words)
                h = (h ^ w) * 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };

private:
    static constexpr size_t kBits = 64;
    size_t m_size = 0;
    std::vector<std::uint64_t> m_words;
};
