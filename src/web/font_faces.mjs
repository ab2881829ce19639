// Writes the page's @font-face rules, each face's WOFF2 inlined as a data
// URL, so that the one file draws with its own faces on any device. A face
// is named for its file ("jisuanji-ming" for jisuanji-ming.woff2), the one
// place the name is made, and a custom property carries each name to the
// page's style sheet (--jisuanji-ming).
//   node font_faces.mjs OUT.css FILE.woff2...
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";

const [out, ...files] = process.argv.slice(2);
const families = files.map((file) => basename(file, ".woff2"));
const rules = files.map((file, i) => {
  const data = readFileSync(file).toString("base64");
  return `@font-face { font-family: "${families[i]}"; src: url(data:font/woff2;base64,${data}) format("woff2"); font-display: block; }`;
});
const names = families.map((family) => `--${family}: "${family}";`).join(" ");
writeFileSync(out, `${rules.join("\n")}\n:root { ${names} }\n`);
