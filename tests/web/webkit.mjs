// WebKitGTK, the engine of Safari, through Debian's webkit2gtk-driver: its
// WebKitWebDriver starts the MiniBrowser under the tests' X server, and a
// plain W3C WebDriver client over fetch drives it.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { createServer } from "node:net";

const miniBrowser = () =>
  process.env.MINIBROWSER ??
  ["x86_64-linux-gnu", "aarch64-linux-gnu", "arm-linux-gnueabihf", "i386-linux-gnu"]
    .map((triplet) => `/usr/lib/${triplet}/webkit2gtk-4.1/MiniBrowser`)
    .find(existsSync);

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
// WebDriver's code points for the keys that are not characters.
const SPECIAL_KEYS = { Backspace: "\uE003", Enter: "\uE007", Shift: "\uE008", Control: "\uE009", Escape: "\uE00C",
  Delete: "\uE017" };

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// One MiniBrowser window under WebKitWebDriver. Its methods are the few
// commands the tests need; a failing command throws with the driver's words.
export async function launchWebKit() {
  const port = await freePort();
  const driver = spawn(process.env.WEBKIT_WEBDRIVER ?? "/usr/bin/WebKitWebDriver", [`--port=${port}`], {
    stdio: ["ignore", "ignore", "inherit"],
  });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
    return value;
  };
  for (let tries = 0; ; tries++) {
    try {
      await call("GET", "/status");
      break;
    } catch (error) {
      if (tries > 100 || driver.exitCode !== null) throw new Error(`WebKitWebDriver did not start: ${error}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  const { sessionId } = await call("POST", "/session", {
    capabilities: {
      alwaysMatch: { "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] } },
    },
  });
  const session = (path) => `/session/${sessionId}${path}`;
  const element = async (css) => (await call("POST", session("/element"), { using: "css selector", value: css }))[ELEMENT];
  return {
    goto: (url) => call("POST", session("/url"), { url }),
    // Runs a function's body in the page, with its arguments as `arguments`.
    evaluate: (fn, ...args) => call("POST", session("/execute/sync"), { script: `return (${fn})(...arguments);`, args }),
    // A real click in the middle of the first element the selector finds.
    click: async (css) => call("POST", session(`/element/${await element(css)}/click`), {}),
    resize: (width, height) => call("POST", session("/window/rect"), { width, height }),
    // A real click at a point of the viewport; button 2 is the right one.
    clickAt: (x, y, button = 0) =>
      call("POST", session("/actions"), {
        actions: [
          {
            type: "pointer",
            id: "mouse",
            parameters: { pointerType: "mouse" },
            actions: [
              { type: "pointerMove", x: Math.round(x), y: Math.round(y) },
              { type: "pointerDown", button },
              { type: "pointerUp", button },
            ],
          },
        ],
      }),
    // Real key presses, named as the page's KeyboardEvent.key names them;
    // modifiers held for all of them.
    type: (names, modifiers = []) => {
      const [keys, held] = [names, modifiers].map((list) => list.map((name) => SPECIAL_KEYS[name] ?? name));
      return call("POST", session("/actions"), {
        actions: [
          {
            type: "key",
            id: "keyboard",
            actions: [
              ...held.map((value) => ({ type: "keyDown", value })),
              ...keys.flatMap((value) => [
                { type: "keyDown", value },
                { type: "keyUp", value },
              ]),
              ...held.map((value) => ({ type: "keyUp", value })),
            ],
          },
        ],
      });
    },
    async close() {
      await call("DELETE", session("")).catch(() => {});
      driver.kill();
    },
  };
}
