// Cost of the number type's operations, on a ring of varied operands so that
// neither the compiler nor the branch predictor sees one fixed case.
// bench/peers/run measures the same operations, on the same operands, in
// break_infinity.js and prints both side by side; bench/peers/peer.js says
// how its harness matches this one.
//
// Every operation is measured twice: on the whole ring, and as `Shared/` on
// its first 256 operands, the ring of the earlier comparison whose branches
// the predictor learns. The second is kept only so that the earlier figures
// can be told apart from the fixed ones in one run.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "bench/Operands.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Incremental.h"

namespace rue {
namespace {

using bench::Operands;
using bench::RingSize;

struct Pair {
    BigFloat a;
    BigFloat b;
};

// a in 10^[0, 300], b within `gapLo`..`gapHi` orders of magnitude of a.
std::vector<Pair> MakePairs(std::int32_t gapLo, std::int32_t gapHi) {
    Operands operands;
    std::vector<Pair> pairs(RingSize);
    for (auto& pair : pairs) {
        const float ma = operands.Mantissa();
        const std::int32_t ea = operands.Exponent(0, 300);
        const float mb = operands.Mantissa();
        const std::int32_t eb = ea + operands.Exponent(gapLo, gapHi);
        pair = {BigFloat(ma, ea), BigFloat(mb, eb)};
    }
    return pairs;
}

// The first `Ring` operands of the pairs, in turn.
template <std::size_t Ring, typename Op>
void RunPairs(benchmark::State& state, const std::vector<Pair>& pairs, Op op) {
    static_assert(Ring <= RingSize && std::has_single_bit(Ring));
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& pair = pairs[i++ % Ring];
        benchmark::DoNotOptimize(op(pair.a, pair.b));
    }
}

// What the harness itself costs: one operand read and kept.
// Registers `name` on the whole ring under its own name, and on the first 256
// operands as Shared/name.
#define RUE_RING_BENCHMARK(name)                     \
    BENCHMARK_TEMPLATE(name, RingSize)->Name(#name); \
    BENCHMARK_TEMPLATE(name, 256)->Name("Shared/" #name)

template <std::size_t Ring>
void Harness_ReadOperand(benchmark::State& state) {
    static const auto pairs = MakePairs(-3, 3);
    RunPairs<Ring>(state, pairs, [](BigFloat a, BigFloat) { return a; });
}
RUE_RING_BENCHMARK(Harness_ReadOperand);

template <std::size_t Ring>
void BigFloat_AddClose(benchmark::State& state) {
    static const auto pairs = MakePairs(-3, 3);
    RunPairs<Ring>(state, pairs, [](BigFloat a, BigFloat b) { return a + b; });
}
RUE_RING_BENCHMARK(BigFloat_AddClose);

template <std::size_t Ring>
void BigFloat_AddFar(benchmark::State& state) {
    static const auto pairs = MakePairs(11, 40);
    RunPairs<Ring>(state, pairs, [](BigFloat a, BigFloat b) { return a + b; });
}
RUE_RING_BENCHMARK(BigFloat_AddFar);

template <std::size_t Ring>
void BigFloat_Multiply(benchmark::State& state) {
    static const auto pairs = MakePairs(-100, 100);
    RunPairs<Ring>(state, pairs, [](BigFloat a, BigFloat b) { return a * b; });
}
RUE_RING_BENCHMARK(BigFloat_Multiply);

template <std::size_t Ring>
void BigFloat_Divide(benchmark::State& state) {
    static const auto pairs = MakePairs(-100, 100);
    RunPairs<Ring>(state, pairs, [](BigFloat a, BigFloat b) { return a / b; });
}
RUE_RING_BENCHMARK(BigFloat_Divide);

template <std::size_t Ring>
void BigFloat_CompareTo(benchmark::State& state) {
    static const auto pairs = MakePairs(-2, 2);
    RunPairs<Ring>(state, pairs, [](BigFloat a, BigFloat b) { return a.CompareTo(b); });
}
RUE_RING_BENCHMARK(BigFloat_CompareTo);

// A shop's rate raised to a count of units, as prices are.
struct Shop {
    BigFloat costBase;
    BigFloat rate;
    std::int32_t owned;
    BigFloat money;
};

std::vector<Shop> MakeShops() {
    Operands operands;
    std::vector<Shop> shops(RingSize);
    for (auto& shop : shops) {
        const float cost = operands.Mantissa();
        const std::int32_t costExponent = operands.Exponent(0, 12);
        const float rate = 1.05f + 0.1f * static_cast<float>(operands.Next() % 10) / 10.0f;
        const std::int32_t owned = operands.Exponent(1, 500);
        const float money = operands.Mantissa();
        const std::int32_t moneyExponent = operands.Exponent(5, 60);
        shop = {BigFloat(cost, costExponent), BigFloat(rate), owned,
                BigFloat(money, moneyExponent)};
    }
    return shops;
}

template <std::size_t Ring, typename Op>
void RunShops(benchmark::State& state, Op op) {
    static const auto shops = MakeShops();
    std::size_t i = 0;
    for (auto _ : state) {
        const Shop& shop = shops[i++ % Ring];
        benchmark::DoNotOptimize(op(shop));
    }
}

template <std::size_t Ring>
void BigFloat_Pow(benchmark::State& state) {
    RunShops<Ring>(state,
                   [](const Shop& shop) { return shop.rate.Pow(static_cast<float>(shop.owned)); });
}
RUE_RING_BENCHMARK(BigFloat_Pow);

template <std::size_t Ring>
void Incremental_CostNext(benchmark::State& state) {
    RunShops<Ring>(state, [](const Shop& shop) {
        return Incremental::CostNext(shop.costBase, shop.rate, shop.owned);
    });
}
RUE_RING_BENCHMARK(Incremental_CostNext);

template <std::size_t Ring>
void Incremental_Cost100(benchmark::State& state) {
    RunShops<Ring>(state, [](const Shop& shop) {
        return Incremental::Cost(100, shop.costBase, shop.rate, shop.owned);
    });
}
RUE_RING_BENCHMARK(Incremental_Cost100);

template <std::size_t Ring>
void Incremental_MaxToBuy(benchmark::State& state) {
    RunShops<Ring>(state, [](const Shop& shop) {
        return Incremental::MaxToBuy(shop.costBase, shop.rate, shop.owned, shop.money);
    });
}
RUE_RING_BENCHMARK(Incremental_MaxToBuy);

// The pair made anew, as most callers take it. Most unit names on the ring
// (11,509 of the 16,384, "quattuordecillion" for one) are longer than a string
// holds without allocating, so for them this includes one allocation and
// its release.
template <std::size_t Ring>
void BigFloat_GetStrings(benchmark::State& state) {
    static const auto pairs = MakePairs(-3, 3);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& pair = pairs[i++ % Ring];
        auto strings = pair.a.GetStrings(false);
        benchmark::DoNotOptimize(strings.real.data());
        benchmark::DoNotOptimize(strings.unit.data());
    }
}
RUE_RING_BENCHMARK(BigFloat_GetStrings);

// The form a display that redraws every frame uses: one pair refilled, whose
// strings keep their capacity, so nothing is allocated.
template <std::size_t Ring>
void BigFloat_GetStringsRefill(benchmark::State& state) {
    static const auto pairs = MakePairs(-3, 3);
    std::size_t i = 0;
    BigFloatStrings strings;
    for (auto _ : state) {
        const Pair& pair = pairs[i++ % Ring];
        pair.a.GetStrings(false, strings);
        benchmark::DoNotOptimize(strings.real.data());
        benchmark::DoNotOptimize(strings.unit.data());
    }
}
RUE_RING_BENCHMARK(BigFloat_GetStringsRefill);

}  // namespace
}  // namespace rue
