// Writes the one self-contained page: the template with its faces and their
// licences, the engine's script (its WebAssembly inlined) and the page's own
// script put in place; its title from the control table, asked of the engine
// itself; and a Content-Security-Policy that lets in nothing but the page's
// own style and scripts, by their hashes, and the engine's WebAssembly.
//   node build_page.mjs TEMPLATE FONTS.css ENGINE.js PAGE.js NODE-ENGINE.js OUT.html LICENCE.TXT...
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";

const [template, fonts, engine, page, nodeEngine, out, ...licences] = process.argv.slice(2);
const read = (file) => readFileSync(file, "utf8");

const scripts = { engine: read(engine), page: read(page) };
for (const [name, script] of Object.entries(scripts)) {
  if (/<\/script/i.test(script)) throw new Error(`the ${name} script would end its <script> element early`);
}

const module = await createRequire(import.meta.url)(resolve(nodeEngine))();
const layout = JSON.parse(module.UTF8ToString(module._jisuanji_layout()));
const escaped = (text) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

// Each placeholder is replaced once, by a function: a "$&" in a script
// is no pattern to expand.
const put = (html, mark, text) => {
  if (!html.includes(mark)) throw new Error(`the template has no ${mark}`);
  return html.replace(mark, () => text);
};
let html = read(template);
html = put(html, "<!--@TITLE@-->", escaped(layout.title));
html = put(html, "/*@FONTS@*/", read(fonts));
html = put(html, "<!--@LICENCES@-->", licences.map((file) => `<pre>${escaped(read(file))}</pre>`).join("\n"));
html = put(html, "/*@ENGINE@*/", scripts.engine);
html = put(html, "/*@PAGE@*/", scripts.page);

const hashes = (element) =>
  [...html.matchAll(new RegExp(`<${element}>([^]*?)</${element}>`, "g"))].map(
    ([, body]) => `'sha256-${createHash("sha256").update(body, "utf8").digest("base64")}'`,
  );
// 'self' covers what only the site folder has: its manifest, icon and
// service worker; a page opened from a file asks for none of them.
const policy = [
  "default-src 'none'",
  `script-src ${hashes("script").join(" ")} 'wasm-unsafe-eval'`,
  `style-src ${hashes("style").join(" ")}`,
  "font-src data:",
  // The engine reads its inlined WebAssembly through fetch.
  "connect-src data:",
  "img-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
html = put(html, "<!--@POLICY@-->", `<meta http-equiv="Content-Security-Policy" content="${policy}">`);
writeFileSync(out, html);
