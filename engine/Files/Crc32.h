#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace rue::engine {

// The CRC-32 of zip, PNG and Ethernet (reflected polynomial 0xEDB88320,
// initial and final value 0xFFFFFFFF): "123456789" gives 0xCBF43926. It
// catches every burst of damage up to 32 bits and all but one in four
// billion of any other damage.
std::uint32_t Crc32(std::span<const std::byte> bytes);

}  // namespace rue::engine
