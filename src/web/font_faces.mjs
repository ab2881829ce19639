// Writes the page's @font-face rules, each face's WOFF2 inlined as a data
// URL, so that the one file draws with its own faces on any device.
//   node font_faces.mjs OUT.css FAMILY=FILE.woff2...
import { readFileSync, writeFileSync } from "node:fs";

const [out, ...faces] = process.argv.slice(2);
const rules = faces.map((face) => {
  const [family, file] = face.split("=");
  const data = readFileSync(file).toString("base64");
  return `@font-face { font-family: "${family}"; src: url(data:font/woff2;base64,${data}) format("woff2"); font-display: block; }`;
});
writeFileSync(out, `${rules.join("\n")}\n`);
