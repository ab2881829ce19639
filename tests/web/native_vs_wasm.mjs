// The same key sequences through the native replay tool and through the
// WebAssembly engine under node: every display and error, and the full state
// (each variable's kind and exact value), after every key must agree. Seeded
// random sequences, rich in Sin, Cos, Tan and Log, whose last bits come from
// each build's maths.
//   node native_vs_wasm.mjs ENGINE.js NATIVE-jisuanji-keys [SEQUENCES] [SEED]
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import { existsSync } from "node:fs";
import { resolve } from "node:path";

const [enginePath, keysPath, sequenceCount = "3000", seed = "17"] = process.argv.slice(2);
if (!existsSync(keysPath)) {
  console.error(`native_vs_wasm: no native ${keysPath}; build it first (make build)`);
  process.exit(1);
}
const engine = await createRequire(import.meta.url)(resolve(enginePath))();
const layout = JSON.parse(engine.UTF8ToString(engine._jisuanji_layout()));
const keys = layout.controls.filter((c) => c.key >= 0 && c.caption !== "關機");

// mulberry32: small, seeded, the same on every machine.
let state = Number(seed) >>> 0;
function random() {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const weighted = keys.flatMap((k) => (["Sin", "Cos", "Tan", "Log"].includes(k.caption) ? [k, k, k, k] : [k]));
const pressed = [];
for (let s = 0; s < Number(sequenceCount); s++) {
  const length = 4 + Math.floor(random() * 20);
  for (let i = 0; i < length; i++) pressed.push(weighted[Math.floor(random() * weighted.length)]);
  pressed.push(keys.find((k) => k.caption === "AC"));
}

const native = spawnSync(keysPath, ["--state"], { input: pressed.map((k) => k.caption).join(" "), maxBuffer: 1 << 28 });
if (native.status !== 0) {
  console.error(`native_vs_wasm: ${keysPath} exited ${native.status}: ${native.stderr}`);
  process.exit(1);
}
const nativeLines = native.stdout.toString().split("\n").slice(0, -1);

// Floating values as their exact bits: the two builds may write the same
// value differently (1e+01 and 10).
const bits = new DataView(new ArrayBuffer(8));
const exact = (line) =>
  line?.replace(/\b(single|double):(\S+)/g, (_, kind, value) => {
    bits.setFloat64(0, Number(value));
    return `${kind}:0x${bits.getBigUint64(0).toString(16)}`;
  });

let differences = 0;
engine._jisuanji_start();
pressed.forEach((key, i) => {
  const error = engine._jisuanji_press(key.key);
  const shown = error ? `error ${error}` : engine.UTF8ToString(engine._jisuanji_display());
  const wasm = `${shown}\t${engine.UTF8ToString(engine._jisuanji_state())}`;
  const nativeLine = nativeLines[i]?.replace(/^(error \d+):[^\t]*/, "$1");
  if (exact(wasm) !== exact(nativeLine) && differences++ < 10) {
    const before = pressed.slice(Math.max(0, i - 12), i + 1).map((k) => k.caption);
    console.error(`key ${i} (... ${before.join(" ")}): native «${nativeLine}», WebAssembly «${wasm}»`);
  }
});
if (nativeLines.length !== pressed.length) {
  console.error(`native_vs_wasm: ${nativeLines.length} native lines for ${pressed.length} keys`);
  differences++;
}
console.log(`${pressed.length} keys in ${sequenceCount} sequences: ${differences} differences`);
console.log(`native_vs_wasm: ${pressed.length - differences} passed, ${differences} failed`);
process.exit(differences === 0 ? 0 : 1);
