// The operations of bench/BigFloatBench.cpp, on the same operands, measured
// in break_infinity.js. Prints one JSON object: operation name -> the
// nanoseconds per operation of every round ({"rounds": [...]}), so a reader
// can take the fastest and the median as for the C++ side.
//   node peer.js [--rounds N] [--seconds S] [--only NAME]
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

function parseArguments(argv) {
  const options = { rounds: 7, seconds: 0.1, only: null };
  for (let k = 0; k < argv.length; k += 2) {
    const [flag, value] = [argv[k], argv[k + 1]];
    if (flag === '--rounds') options.rounds = Number(value);
    else if (flag === '--seconds') options.seconds = Number(value);
    else if (flag === '--only') options.only = value;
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

// Every operation warmed up first, then the rounds taken in turn, one of
// each operation per turn, as Google Benchmark interleaves its repetitions:
// a disturbance of the machine then spreads over all operations instead of
// spoiling every round of one.
const options = parseArguments(process.argv.slice(2));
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
if (sink === 42.4242) console.error('');  // keeps the results alive
process.stdout.write(JSON.stringify(results) + '\n');
