#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rue {

// The English names of the powers of a thousand: entry k names 10^(3k).
// Entry 0 is empty, 1 is "thousand", 2 to 10 are "million" to "nonillion",
// and every later entry is built from Latin prefixes by one rule (see
// Units.cpp), up to "novenonagintanongentillion" for 10^3000 at entry 1000.
class Units {
public:
    static constexpr std::size_t Count = 1001;

    // The table, built once on first use and never changed.
    static const std::array<std::string, Count>& Names() {
        static const std::array<std::string, Count> names = BuildNames();
        return names;
    }

    // A new string holding `Names()[k]`; `k` must be below `Count`. Every
    // amount shown with a unit copies its name once a frame, so the copy is
    // made from a zero-padded block with a fixed-size move (which the
    // compiler writes inline) rather than a copy whose length decides its
    // path: a name that fits the small-string buffer allocates nothing, a
    // longer one makes one allocation, of a block's size.
    static std::string Copy(std::size_t k) {
        const Blocks& blocks = NameBlocks();
        const std::size_t size = blocks.sizes[k];
        if (size <= SmallSize) {
            return FromBlock<SmallSize>(blocks.chars[k].data(), size);
        }
        return FromBlock<BlockSize>(blocks.chars[k].data(), size);
    }

    // The name of 10^(3k) built by the rule; `k` must be below `Count`.
    // `Names()` holds exactly these.
    static std::string BuildName(std::size_t k);

private:
    // Room for the longest name (37 bytes), and the most a std::string holds
    // without allocating in libstdc++ (elsewhere a short name may allocate,
    // with the same result).
    static constexpr std::size_t BlockSize = 40;
    static constexpr std::size_t SmallSize = 15;

    // `Names()` again, each name at the start of a zeroed block.
    struct Blocks {
        std::array<std::array<char, BlockSize>, Count> chars{};
        std::array<std::uint8_t, Count> sizes{};
    };

    static const Blocks& NameBlocks() {
        static const Blocks blocks = BuildBlocks();
        return blocks;
    }

    // The first `size` bytes of a block of `Width`, copied as the whole block.
    template <std::size_t Width>
    static std::string FromBlock(const char* block, std::size_t size) {
        std::string name(block, Width);
        name.erase(size);
        return name;
    }

    static std::array<std::string, Count> BuildNames();
    static Blocks BuildBlocks();
};

}  // namespace rue
