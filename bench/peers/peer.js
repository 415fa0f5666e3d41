// The operations of bench/BigFloatBench.cpp, on the same operands, measured
// in break_infinity.js. Prints one JSON object: operation name -> ns per op.
'use strict';

const path = require('path');
const loaded = require(path.join(__dirname, 'node_modules', 'break_infinity.js'));
const Decimal = loaded.default || loaded;

const RingSize = 256;

// xorshift32 from the same seed as the C++ benchmark.
function makeOperands() {
  let state = 2463534242;
  const next = () => {
    state ^= state << 13; state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5; state >>>= 0;
    return state;
  };
  return {
    next,
    mantissa: () => Math.fround(1 + Math.fround(9 * Math.fround((next() >>> 8) / 16777216))),
    exponent: (lo, hi) => lo + (next() % (hi - lo + 1)),
  };
}

function makePairs(gapLo, gapHi) {
  const o = makeOperands();
  const pairs = [];
  for (let i = 0; i < RingSize; i++) {
    const ma = o.mantissa();
    const ea = o.exponent(0, 300);
    const mb = o.mantissa();
    const eb = ea + o.exponent(gapLo, gapHi);
    pairs.push([Decimal.fromMantissaExponent(ma, ea), Decimal.fromMantissaExponent(mb, eb)]);
  }
  return pairs;
}

function makeShops() {
  const o = makeOperands();
  const shops = [];
  for (let i = 0; i < RingSize; i++) {
    const cost = o.mantissa();
    const costExponent = o.exponent(0, 12);
    const rate = Math.fround(1.05 + Math.fround(0.1 * (o.next() % 10) / 10));
    const owned = o.exponent(1, 500);
    const money = o.mantissa();
    const moneyExponent = o.exponent(5, 60);
    shops.push({
      costBase: Decimal.fromMantissaExponent(cost, costExponent),
      rate: new Decimal(rate),
      owned,
      money: Decimal.fromMantissaExponent(money, moneyExponent),
    });
  }
  return shops;
}

let sink = 0;
function consume(result) {
  if (typeof result === 'number') sink += result;
  else if (typeof result === 'string') sink += result.length;
  else sink += result.exponent;
}

// Runs `op(i)` in rounds of about `seconds`, after a warm-up that lets the
// JIT settle, and returns the nanoseconds per call of the fastest round: the
// machine may be shared, and the least disturbed round is the fairest.
function measure(op, rounds = 7, seconds = 0.1) {
  const batch = 1 << 14;
  for (let i = 0; i < 16 * batch; i++) consume(op(i & (RingSize - 1)));
  const limit = BigInt(Math.round(seconds * 1e9));
  let best = Infinity;
  for (let round = 0; round < rounds; round++) {
    let calls = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0n;
    while (elapsed < limit) {
      for (let i = 0; i < batch; i++) consume(op(i & (RingSize - 1)));
      calls += batch;
      elapsed = process.hrtime.bigint() - start;
    }
    best = Math.min(best, Number(elapsed) / calls);
  }
  return best;
}

const close = makePairs(-3, 3);
const far = makePairs(11, 40);
const wide = makePairs(-100, 100);
const near = makePairs(-2, 2);
const shops = makeShops();

const results = {
  BigFloat_AddClose: measure((i) => close[i][0].add(close[i][1])),
  BigFloat_AddFar: measure((i) => far[i][0].add(far[i][1])),
  BigFloat_Multiply: measure((i) => wide[i][0].mul(wide[i][1])),
  BigFloat_Divide: measure((i) => wide[i][0].div(wide[i][1])),
  BigFloat_CompareTo: measure((i) => near[i][0].cmp(near[i][1])),
  BigFloat_Pow: measure((i) => shops[i].rate.pow(shops[i].owned)),
  Incremental_CostNext: measure((i) => shops[i].costBase.mul(shops[i].rate.pow(shops[i].owned))),
  Incremental_Cost100: measure((i) =>
    Decimal.sumGeometricSeries(100, shops[i].costBase, shops[i].rate, shops[i].owned)),
  Incremental_MaxToBuy: measure((i) =>
    Decimal.affordGeometricSeries(shops[i].money, shops[i].costBase, shops[i].rate, shops[i].owned)),
  BigFloat_GetStrings: measure((i) => close[i][0].toString()),
  BigFloat_GetStringsRefill: measure((i) => close[i][0].toString()),
};
if (sink === 42.4242) console.error('');  // keeps the results alive
process.stdout.write(JSON.stringify(results) + '\n');
