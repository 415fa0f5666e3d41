// Cost of the fixed-decimal texts of amounts, on a ring of varied values:
// the number before a unit name (three decimals, 1 to 1000) through
// WriteFixed, which takes the exact fixed-point shortcut, and through the
// general path alone, which tells what the shortcut gains; and an amount
// below a thousand (two decimals).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/Operands.h"
#include "engine/Text/Format.h"

namespace rue {
namespace {

using bench::Operands;
using bench::RingSize;
namespace Format = engine::Format;

// Mantissas times 10^lo to 10^hi, as GetStrings hands them to the formatter.
std::vector<float> MakeValues(std::int32_t lo, std::int32_t hi) {
    Operands operands;
    std::vector<float> values(RingSize);
    const float powers[] = {0.01f, 0.1f, 1.0f, 10.0f, 100.0f};
    for (float& value : values) {
        const float mantissa = operands.Mantissa();
        value = mantissa * powers[operands.Exponent(lo, hi) + 2];
    }
    return values;
}

template <typename Write>
void RunValues(benchmark::State& state, const std::vector<float>& values, Write write) {
    std::size_t i = 0;
    for (auto _ : state) {
        const Format::FixedText text = write(values[i++ % RingSize]);
        benchmark::DoNotOptimize(text.chars.data());
        benchmark::DoNotOptimize(text.size);
    }
}

void Format_WriteFixedThreeDecimals(benchmark::State& state) {
    static const auto values = MakeValues(0, 2);
    RunValues(state, values,
              [](float x) { return Format::WriteFixed(x, Format::ThreeDecimals, "."); });
}
BENCHMARK(Format_WriteFixedThreeDecimals);

void Format_WriteFixedGeneralThreeDecimals(benchmark::State& state) {
    static const auto values = MakeValues(0, 2);
    RunValues(state, values, [](float x) {
        Format::FixedText text;
        Format::detail::WriteFixedGeneral(text, x, Format::ThreeDecimals, ".");
        return text;
    });
}
BENCHMARK(Format_WriteFixedGeneralThreeDecimals);

void Format_WriteFixedTwoDecimals(benchmark::State& state) {
    static const auto values = MakeValues(-2, 2);
    RunValues(state, values,
              [](float x) { return Format::WriteFixed(x, Format::TwoDecimals, "."); });
}
BENCHMARK(Format_WriteFixedTwoDecimals);

}  // namespace
}  // namespace rue
