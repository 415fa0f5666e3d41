// Cost of the number type's operations, on a ring of varied operands so that
// neither the compiler nor the branch predictor sees one fixed case.
// bench/peers/run measures the same operations, on the same operands, in
// break_infinity.js and prints both side by side; bench/peers/peer.js says
// how its harness matches this one.
#include <benchmark/benchmark.h>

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

template <typename Op>
void RunPairs(benchmark::State& state, const std::vector<Pair>& pairs, Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& pair = pairs[i++ % RingSize];
        benchmark::DoNotOptimize(op(pair.a, pair.b));
    }
}

// What the harness itself costs: one operand read and kept.
void Harness_ReadOperand(benchmark::State& state) {
    static const auto pairs = MakePairs(-3, 3);
    RunPairs(state, pairs, [](BigFloat a, BigFloat) { return a; });
}
BENCHMARK(Harness_ReadOperand);

void BigFloat_AddClose(benchmark::State& state) {
    static const auto pairs = MakePairs(-3, 3);
    RunPairs(state, pairs, [](BigFloat a, BigFloat b) { return a + b; });
}
BENCHMARK(BigFloat_AddClose);

void BigFloat_AddFar(benchmark::State& state) {
    static const auto pairs = MakePairs(11, 40);
    RunPairs(state, pairs, [](BigFloat a, BigFloat b) { return a + b; });
}
BENCHMARK(BigFloat_AddFar);

void BigFloat_Multiply(benchmark::State& state) {
    static const auto pairs = MakePairs(-100, 100);
    RunPairs(state, pairs, [](BigFloat a, BigFloat b) { return a * b; });
}
BENCHMARK(BigFloat_Multiply);

void BigFloat_Divide(benchmark::State& state) {
    static const auto pairs = MakePairs(-100, 100);
    RunPairs(state, pairs, [](BigFloat a, BigFloat b) { return a / b; });
}
BENCHMARK(BigFloat_Divide);

void BigFloat_CompareTo(benchmark::State& state) {
    static const auto pairs = MakePairs(-2, 2);
    RunPairs(state, pairs, [](BigFloat a, BigFloat b) { return a.CompareTo(b); });
}
BENCHMARK(BigFloat_CompareTo);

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

template <typename Op>
void RunShops(benchmark::State& state, Op op) {
    static const auto shops = MakeShops();
    std::size_t i = 0;
    for (auto _ : state) {
        const Shop& shop = shops[i++ % RingSize];
        benchmark::DoNotOptimize(op(shop));
    }
}

void BigFloat_Pow(benchmark::State& state) {
    RunShops(state, [](const Shop& shop) { return shop.rate.Pow(static_cast<float>(shop.owned)); });
}
BENCHMARK(BigFloat_Pow);

void Incremental_CostNext(benchmark::State& state) {
    RunShops(state, [](const Shop& shop) {
        return Incremental::CostNext(shop.costBase, shop.rate, shop.owned);
    });
}
BENCHMARK(Incremental_CostNext);

void Incremental_Cost100(benchmark::State& state) {
    RunShops(state, [](const Shop& shop) {
        return Incremental::Cost(100, shop.costBase, shop.rate, shop.owned);
    });
}
BENCHMARK(Incremental_Cost100);

void Incremental_MaxToBuy(benchmark::State& state) {
    RunShops(state, [](const Shop& shop) {
        return Incremental::MaxToBuy(shop.costBase, shop.rate, shop.owned, shop.money);
    });
}
BENCHMARK(Incremental_MaxToBuy);

// The pair made anew, as most callers take it. Most unit names on the ring
// (11,509 of the 16,384, "quattuordecillion" for one) are longer than a string
// holds without allocating, so for them this includes one allocation and
// its release.
void BigFloat_GetStrings(benchmark::State& state) {
    static const auto pairs = MakePairs(-3, 3);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& pair = pairs[i++ % RingSize];
        auto strings = pair.a.GetStrings(false);
        benchmark::DoNotOptimize(strings.real.data());
        benchmark::DoNotOptimize(strings.unit.data());
    }
}
BENCHMARK(BigFloat_GetStrings);

// The form a display that redraws every frame uses: one pair refilled, whose
// strings keep their capacity, so nothing is allocated.
void BigFloat_GetStringsRefill(benchmark::State& state) {
    static const auto pairs = MakePairs(-3, 3);
    std::size_t i = 0;
    BigFloatStrings strings;
    for (auto _ : state) {
        const Pair& pair = pairs[i++ % RingSize];
        pair.a.GetStrings(false, strings);
        benchmark::DoNotOptimize(strings.real.data());
        benchmark::DoNotOptimize(strings.unit.data());
    }
}
BENCHMARK(BigFloat_GetStringsRefill);

}  // namespace
}  // namespace rue
