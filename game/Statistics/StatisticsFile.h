#pragma once

// The statistics file, byte by byte. Little-endian like the save file; a
// BigFloat is its float32 mantissa then its int32 exponent; a float64 is
// its IEEE 754 bits; ticks are int64 local wall-clock ticks.
//
//   offset  size  content
//   0       4     the bytes "RMst"
//   4       4     int32 version (1)
//   8       24    int64 first play, last play and run start (ticks)
//   32      8     int64 resets
//   40      8     BigFloat reputation gained
//   48      P     this run's figures
//   48 + P  P     all time's figures
//   48 + 2P 8     footer: the bytes "RMck", uint32 CRC-32 of every byte before
//
// where each period's figures (P = 236 bytes) are: float64 seconds played,
// BigFloat money earned, BigFloat best income per second, int64 bubbles
// tapped, int64 videos watched, int32 S (12), then S shop records, Bakery
// first: int64 units bought, int64 cycles paid. A written file is 528 bytes.
//
// Unlike the save file it has a magic number and always a footer: it is
// ours alone, so nothing but a whole file of this version that matches its
// CRC is read. A newer version is refused rather than guessed at.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Statistics/StatisticsRecord.h"

namespace rue {

// Why the bytes are not a statistics file; the message says where.
class StatisticsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace StatisticsFile {

inline constexpr std::int32_t CurrentVersion = 1;
inline constexpr std::int64_t PeriodSize = 236;
inline constexpr std::int64_t WrittenSize = 48 + 2 * PeriodSize + 8;

// The bytes of a whole file, footer included.
std::vector<std::byte> Encode(const StatisticsRecord& record);
// The record a whole file holds; raises StatisticsFormatError for anything
// else (a short, long, foreign, newer or damaged file).
StatisticsRecord Decode(std::span<const std::byte> bytes);

}  // namespace StatisticsFile
}  // namespace rue
