// The operations of bench/BigFloatBench.cpp, on the same operands, measured
// in break_infinity.js. Prints one JSON object: operation name -> the
// nanoseconds per operation of every round ({"rounds": [...]}), so a reader
// can take the fastest and the median as for the C++ side.
//   node peer.js [--rounds N] [--seconds S] [--only NAME] [--harness shared]
//
// The harness is built to be as kind to the JIT as the C++ one is to the
// compiler, so that the comparison is of the two libraries and not of the
// two harnesses:
// - every operation runs in a loop of its own, compiled from its own source
//   text, with the operation written in the loop body: the JIT inlines it
//   there as the C++ compiler inlines the benchmark's lambda (one shared
//   measuring function calling a closure per operation stops inlining once
//   it has seen a few closures, and costs about 12 ns a call);
// - the operands are a ring of 16,384 pairs drawn at random, as in the C++
//   benchmarks: a ring of a few hundred is learned by the branch predictor,
//   and both sides then take every branch right;
// - each result is read whole (both fields of a number, every character of
//   a text made flat), so no part of an operation is dead code, and texts
//   are contiguous bytes as a C++ string is.
//
// `--harness shared` measures instead as the earlier comparison did, to set
// its figures beside these in one run: every operation a closure called
// through one shared function, on the first 256 operands, results summed
// without reading a text's characters. The C++ side's Shared/ benchmarks
// take the same 256 operands.
'use strict';

const path = require('path');
const loaded = require(path.join(__dirname, 'node_modules', 'break_infinity.js'));
const Decimal = loaded.default || loaded;

const RingSize = 16384;  // a power of two: the index wraps with a mask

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

// a in 10^[0, 300], b within `gapLo`..`gapHi` orders of magnitude of a.
function makePairs(gapLo, gapHi) {
  const o = makeOperands();
  const a = [];
  const b = [];
  for (let i = 0; i < RingSize; i++) {
    const ma = o.mantissa();
    const ea = o.exponent(0, 300);
    const mb = o.mantissa();
    const eb = ea + o.exponent(gapLo, gapHi);
    a.push(Decimal.fromMantissaExponent(ma, ea));
    b.push(Decimal.fromMantissaExponent(mb, eb));
  }
  return { a, b };
}

// A shop's price base, rate, units owned and the money at hand.
function makeShops() {
  const o = makeOperands();
  const shops = { costBase: [], rate: [], owned: [], money: [] };
  for (let i = 0; i < RingSize; i++) {
    const cost = o.mantissa();
    const costExponent = o.exponent(0, 12);
    const rate = Math.fround(1.05 + Math.fround(0.1 * (o.next() % 10) / 10));
    const owned = o.exponent(1, 500);
    const money = o.mantissa();
    const moneyExponent = o.exponent(5, 60);
    shops.costBase.push(Decimal.fromMantissaExponent(cost, costExponent));
    shops.rate.push(new Decimal(rate));
    shops.owned.push(owned);
    shops.money.push(Decimal.fromMantissaExponent(money, moneyExponent));
  }
  return shops;
}

// How a result is read so that all of it must be computed.
const Read = {
  number: 'r',
  decimal: 'r.mantissa + r.exponent',
  // Reading a character of a text made by joining flattens it in V8, and
  // reading the last one after that is a plain load.
  text: 'r.charCodeAt(0) + r.charCodeAt(r.length - 1)',
};

// A function that runs `expression` (over the operands `o` at index `i`)
// `count` times and returns what it read. Made from source text, so each
// operation has its own loop, its own type feedback and its own inlining.
function makeLoop(expression, read) {
  // eslint-disable-next-line no-new-func
  return new Function('o', 'Decimal', 'count', `
    'use strict';
    let sink = 0;
    for (let n = 0; n < count; n++) {
      const i = n & ${RingSize - 1};
      const r = ${expression};
      sink += ${read};
    }
    return sink;`);
}

const close = makePairs(-3, 3);
const far = makePairs(11, 40);
const wide = makePairs(-100, 100);
const near = makePairs(-2, 2);
const shops = makeShops();

// name -> [operands, expression, how the result is read]
const operations = {
  Harness_ReadOperand: [close, 'o.a[i]', Read.decimal],
  BigFloat_AddClose: [close, 'o.a[i].add(o.b[i])', Read.decimal],
  BigFloat_AddFar: [far, 'o.a[i].add(o.b[i])', Read.decimal],
  BigFloat_Multiply: [wide, 'o.a[i].mul(o.b[i])', Read.decimal],
  BigFloat_Divide: [wide, 'o.a[i].div(o.b[i])', Read.decimal],
  BigFloat_CompareTo: [near, 'o.a[i].cmp(o.b[i])', Read.number],
  BigFloat_Pow: [shops, 'o.rate[i].pow(o.owned[i])', Read.decimal],
  Incremental_CostNext: [shops, 'o.costBase[i].mul(o.rate[i].pow(o.owned[i]))', Read.decimal],
  Incremental_Cost100: [shops,
    'Decimal.sumGeometricSeries(100, o.costBase[i], o.rate[i], o.owned[i])', Read.decimal],
  Incremental_MaxToBuy: [shops,
    'Decimal.affordGeometricSeries(o.money[i], o.costBase[i], o.rate[i], o.owned[i])',
    Read.number],
  BigFloat_GetStrings: [close, 'o.a[i].toString()', Read.text],
};

// The earlier harness: one measuring function for every operation, `op(i)`
// over the first `SharedRingSize` operands, in batches of 2^14 calls.
const SharedRingSize = 256;
const shared = {
  BigFloat_AddClose: (i) => close.a[i].add(close.b[i]),
  BigFloat_AddFar: (i) => far.a[i].add(far.b[i]),
  BigFloat_Multiply: (i) => wide.a[i].mul(wide.b[i]),
  BigFloat_Divide: (i) => wide.a[i].div(wide.b[i]),
  BigFloat_CompareTo: (i) => near.a[i].cmp(near.b[i]),
  BigFloat_Pow: (i) => shops.rate[i].pow(shops.owned[i]),
  Incremental_CostNext: (i) => shops.costBase[i].mul(shops.rate[i].pow(shops.owned[i])),
  Incremental_Cost100: (i) =>
    Decimal.sumGeometricSeries(100, shops.costBase[i], shops.rate[i], shops.owned[i]),
  Incremental_MaxToBuy: (i) =>
    Decimal.affordGeometricSeries(shops.money[i], shops.costBase[i], shops.rate[i], shops.owned[i]),
  BigFloat_GetStrings: (i) => close.a[i].toString(),
};

function consume(result) {
  if (typeof result === 'number') sink += result;
  else if (typeof result === 'string') sink += result.length;
  else sink += result.exponent;
}

function measureShared(op, rounds, roundSeconds) {
  const batch = 1 << 14;
  for (let i = 0; i < 16 * batch; i++) consume(op(i & (SharedRingSize - 1)));
  const limit = BigInt(Math.round(roundSeconds * 1e9));
  const times = [];
  for (let round = 0; round < rounds; round++) {
    let calls = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0n;
    while (elapsed < limit) {
      for (let i = 0; i < batch; i++) consume(op(i & (SharedRingSize - 1)));
      calls += batch;
      elapsed = process.hrtime.bigint() - start;
    }
    times.push(Number(elapsed) / calls);
  }
  return times;
}

function parseArguments(argv) {
  const options = { rounds: 7, seconds: 0.1, only: null, harness: 'inlined' };
  for (let k = 0; k < argv.length; k += 2) {
    const [flag, value] = [argv[k], argv[k + 1]];
    if (flag === '--rounds') options.rounds = Number(value);
    else if (flag === '--seconds') options.seconds = Number(value);
    else if (flag === '--only') options.only = value;
    else if (flag === '--harness' && ['inlined', 'shared'].includes(value)) options.harness = value;
    else throw new Error(`unknown argument ${flag}`);
  }
  return options;
}

let sink = 0;
function seconds(loop, operands, count) {
  const start = process.hrtime.bigint();
  sink += loop(operands, Decimal, count);
  return Number(process.hrtime.bigint() - start) / 1e9;
}

// Warms the loop up until the JIT has settled and returns the count of
// operations that takes about `roundSeconds`.
function warmUp(loop, operands, roundSeconds) {
  let count = RingSize;
  while (seconds(loop, operands, count) < roundSeconds / 4) count *= 2;
  for (let warm = 0; warm < 4; warm++) seconds(loop, operands, count);
  return Math.max(RingSize, Math.round(count * roundSeconds / seconds(loop, operands, count)));
}

// Every operation in the earlier harness, one after another, in its order
// (the order decides when the shared function stops inlining).
function runShared() {
  const results = {};
  for (const [name, op] of Object.entries(shared)) {
    if (options.only && name !== options.only) continue;
    results[name] = { rounds: measureShared(op, options.rounds, options.seconds) };
  }
  return results;
}

// Every operation warmed up first, then the rounds taken in turn, one of
// each operation per turn, as Google Benchmark interleaves its repetitions:
// a disturbance of the machine then spreads over all operations instead of
// spoiling every round of one.
function runInlined() {
  const measured = [];
  for (const [name, [operands, expression, read]] of Object.entries(operations)) {
    if (options.only && name !== options.only) continue;
    const loop = makeLoop(expression, read);
    measured.push({ name, loop, operands, count: warmUp(loop, operands, options.seconds) });
  }
  const results = Object.fromEntries(measured.map(({ name }) => [name, { rounds: [] }]));
  for (let round = 0; round < options.rounds; round++) {
    for (const { name, loop, operands, count } of measured) {
      results[name].rounds.push(1e9 * seconds(loop, operands, count) / count);
    }
  }
  return results;
}

const options = parseArguments(process.argv.slice(2));
const results = options.harness === 'shared' ? runShared() : runInlined();
if (sink === 42.4242) console.error('');  // keeps the results alive
process.stdout.write(JSON.stringify(results) + '\n');
