// node tests/web/screenshot.mjs PAGE OUT.png [KEY-NAME...]: the page in
// headless chromium after pressing keys by accessible name, cut to the
// calculator (`make web-shot`).
import { resolve } from "node:path";
import { launch, openCalculator } from "./browser.mjs";

const [page, out, ...keys] = process.argv.slice(2);
process.env.JISUANJI_PAGE = resolve(page);
const browser = await launch();
try {
  const { page: tab } = await openCalculator(browser);
  for (const name of keys) await (await tab.$(`aria/${name}[role="button"]`)).click();
  await (await tab.$("#calculator")).screenshot({ path: out });
} finally {
  await browser.close();
}
