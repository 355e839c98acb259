// What every browser test needs: the build served on 127.0.0.1, Debian's chromium through
// playwright-core, phone-sized touch contexts, questions to the running game, fingers.
"use strict";

const { chromium } = require("playwright-core");
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const ROOT = path.resolve(__dirname, "../..");
const BUILD = process.env.RAILHEAD_WEB_BUILD || path.join(ROOT, "build/web");
const SHOTS = process.env.RAILHEAD_WEB_SHOTS || path.join(BUILD, "test-shots");

const PHONES = {
  landscape: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  portrait: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};

function fail(message) {
  throw new Error(message);
}

function expect(condition, message) {
  if (!condition) fail(message);
}

// The build on a port of its own; resolves once the server says where.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(ROOT, "scripts/serve-web"), BUILD, "--port", "0"],
      { env: { ...process.env, RAILHEAD_SERVE_QUIET: "1", RAILHEAD_SERVE_LIST: "1" }, stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    // Every path the server sent, from the page and from its service worker alike.
    const served = [];
    let partial = "";  // a line the pipe split between two chunks
    server.stdout.on("data", (chunk) => {
      const lines = (partial + chunk.toString()).split("\n");
      partial = lines.pop();
      for (const line of lines) {
        const sent = /^served (\S+) 200$/.exec(line);
        if (sent) served.push(sent[1]);
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(line);
        if (m) resolve({ url: m[0], served, stop: () => server.kill() });
      }
    });
    server.on("exit", (code) => reject(new Error("the server stopped (" + code + ")")));
  });
}

function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
}

// `options.phoneAudioRules`: sound only after a gesture, as a phone's browser rules (headless
// chromium's own default lets a page start sound at once); the other plays let the page start
// sound at once so that nothing they do waits on a touch.
async function launch(options = {}) {
  const autoplay = options.phoneAudioRules ? "document-user-activation-required" : "no-user-gesture-required";
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ["--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--autoplay-policy=" + autoplay],
  });
}

// A page of the game, its console kept in page.lines, ready once the first frame is drawn.
async function openGame(context, url) {
  const page = await context.newPage();
  page.lines = [];
  page.on("console", (m) => page.lines.push(m.text()));
  page.on("pageerror", (e) => page.lines.push("page error: " + e.message));
  page.on("crash", () => page.lines.push("the page crashed"));
  await page.goto(url);
  await waitReady(page);
  return page;
}

async function waitReady(page) {
  await page.waitForFunction(() => window.railheadReady, null, { timeout: 60000 });
}

async function probe(page, question) {
  const answer = JSON.parse(await page.evaluate(
    (q) => window.Module.ccall("railhead_probe", "string", ["string"], [q]), JSON.stringify(question)));
  if (answer.error) fail("probe " + JSON.stringify(question) + ": " + answer.error);
  return answer;
}

// Polls the game until check(state) holds.
async function waitFor(page, what, check, seconds = 40) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await probe(page, { state: true });
    if (await check(state)) return state;
    if (Date.now() > end) fail("timed out waiting for " + what + " (last state " + JSON.stringify(state) + ")");
    await page.waitForTimeout(50);
  }
}

async function waitFrames(page, n) {
  const start = (await probe(page, { state: true })).frame;
  await waitFor(page, n + " frames", (s) => s.frame >= start + n);
}

async function widgetCentre(page, widgetPath) {
  const w = await probe(page, { widget: widgetPath });
  expect(w.active, widgetPath + " is not shown");
  return { x: w.x + w.w / 2, y: w.y + w.h / 2 };
}

// A finger's tap on a widget, as a player's: touch start, a frame or two, touch end.
async function tapWidget(page, widgetPath) {
  const at = await widgetCentre(page, widgetPath);
  await touch(page, [[at]]);
  await waitFrames(page, 2);
}

// Fingers through the DevTools protocol, which carries several at once with their ids. Each
// entry of `moves` is one moment: the points of every finger then (all fingers land at the
// first moment and lift after the last).
async function touch(page, moves, frameGap = 1) {
  const cdp = page.cdp || (page.cdp = await page.context().newCDPSession(page));
  const points = (moment) => moment.map((p, id) => ({ x: p.x, y: p.y, id: id + 1, radiusX: 4, radiusY: 4, force: 1 }));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(moves[0]) });
  await waitFrames(page, frameGap);
  for (const moment of moves.slice(1)) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points(moment) });
    await waitFrames(page, frameGap);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Waits out the house ad card, if one is up or comes within `seconds`, and closes it by touch.
async function closeAdCard(page, seconds = 5) {
  const end = Date.now() + seconds * 1000;
  let card = null;
  while (!(card = (await probe(page, { ad: true })).card) && Date.now() < end) await page.waitForTimeout(100);
  if (!card) return false;
  const closeEnd = Date.now() + 20000;
  for (;;) {
    card = (await probe(page, { ad: true })).card;
    if (!card) return true;
    const close = card.buttons.find((b) => b.label.toLowerCase().includes("close") || b.label.toLowerCase().includes("skip"));
    if (close) {
      await touch(page, [[{ x: close.x + close.w / 2, y: close.y + close.h / 2 }]]);
      await waitFrames(page, 2);
    } else if (Date.now() > closeEnd) {
      fail("the ad card never offered its close button");
    } else {
      await page.waitForTimeout(200);
    }
  }
}

function steps(from, to, n) {
  const out = [];
  for (let i = 0; i <= n; ++i) out.push({ x: from.x + (to.x - from.x) * i / n, y: from.y + (to.y - from.y) * i / n });
  return out;
}

async function shot(page, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const file = path.join(SHOTS, name + ".png");
  const png = await page.screenshot({ path: file });
  return decodePng(png);
}

// Playwright's screenshots are 8-bit RGB or RGBA, not interlaced: enough of PNG to read them.
function decodePng(buffer) {
  let offset = 8, width = 0, height = 0, channels = 4;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString("ascii", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let v = row[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = v & 255;
    }
  }
  return {
    width, height,
    at(x, y) {
      const i = Math.floor(y) * stride + Math.floor(x) * channels;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    },
  };
}

// The share of sampled pixels inside a rectangle (CSS pixels, as the probe gives them) whose
// colour is within `tolerance` of `rgb`.
function shareOfColour(image, rect, rgb, scale, tolerance = 40) {
  let hits = 0, total = 0;
  for (let y = rect.y + rect.h * 0.1; y < rect.y + rect.h * 0.9; y += rect.h / 20)
    for (let x = rect.x + rect.w * 0.1; x < rect.x + rect.w * 0.9; x += rect.w / 20) {
      const p = image.at(x * scale, y * scale);
      ++total;
      if (Math.abs(p[0] - rgb[0]) + Math.abs(p[1] - rgb[1]) + Math.abs(p[2] - rgb[2]) <= tolerance) ++hits;
    }
  return total ? hits / total : 0;
}

// Runs the named scenario of a test file: node <file> <scenario> [landscape|portrait] [scale].
async function run(scenarios, options = {}) {
  const [name, orientation = "landscape", scale] = process.argv.slice(2);
  const scenario = scenarios[name];
  if (!scenario) {
    console.error("scenarios: " + Object.keys(scenarios).join(", "));
    process.exit(2);
  }
  const server = await serve();
  const browser = await launch(options);
  let page = null;
  const log = { pages: [] };
  try {
    // A phone's pixel ratio of 3 makes every frame nine times the work for the software
    // rasteriser: the long plays may run at 1 and still prove the same paths.
    const device = { ...PHONES[orientation], ...(scale ? { deviceScaleFactor: Number(scale) } : {}) };
    const context = await browser.newContext(device);
    await scenario({ context, url: server.url, server, orientation, log, open: async () => {
      page = await openGame(context, server.url);
      log.pages.push(page);
      return page;
    } });
    console.log("ok: " + name + " (" + orientation + ")");
  } catch (e) {
    console.error("FAILED: " + name + " (" + orientation + "): " + e.message);
    for (const p of log.pages) for (const line of p.lines.slice(-30)) console.error("  console: " + line);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.stop();
  }
}

module.exports = { run, serve, launch, openGame, probe, closeAdCard, waitFor, waitFrames, waitReady, widgetCentre, tapWidget, touch, steps, shot,
                   shareOfColour, expect, fail, PHONES };
