// The web build's figures, in headless chromium on this machine (not a test: run it by hand,
// `node bench/web-startup.js`, after `make web`; it serves build/web on 127.0.0.1 itself):
//  - the transfer size of every file a first visit fetches, brotli and gzip;
//  - navigation to the menu's first drawn frame, and to the menu answering a touch, median of 7
//    fresh browsers, at full speed and with the CPU slowed 4x through the DevTools protocol;
//  - the frame that switches to the driving and the TM scene (the scene built from its file);
//  - the game's CPU time per frame in the busiest driving and TM views, and what issuing the
//    WebGL drawing costs (under the software rasteriser; a phone's GPU does that part itself).
"use strict";

const path = require("path");
const fs = require("fs");
const h = require("../tests/web/harness");

const RUNS = 7;
const BUILD = process.env.RAILHEAD_WEB_BUILD || path.join(__dirname, "../build/web");

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(0) + " KB";

async function startup(browser, url, throttle) {
  const context = await browser.newContext(h.PHONES.landscape);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (throttle > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
  const fetched = new Set();
  page.on("request", (r) => fetched.add(new URL(r.url()).pathname.replace(/^\//, "") || "index.html"));
  await page.goto(url);
  await h.waitReady(page);
  const firstFrame = await page.evaluate(() => window.railheadReady);
  // The menu taking a touch: the driver portrait pressed as soon as the menu is there, until
  // the panel it opens is drawn.
  await page.evaluate(() => {
    window.railheadAnswered = 0;
    const look = () => {
      const w = JSON.parse(Module.ccall("railhead_probe", "string", ["string"],
        [JSON.stringify({ widget: "Canvas/AvatarSettings/DriverLogoMenu" })]));
      if (w.active) window.railheadAnswered = performance.now();
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await h.tapWidget(page, "Canvas/AvatarSettings/AvatarCreator/DriverPortrait");
  await page.waitForFunction(() => window.railheadAnswered > 0, null, { timeout: 30000 });
  const touched = await page.evaluate(() => window.railheadAnswered);
  await context.close();
  return { firstFrame, touched, fetched: [...fetched] };
}

// Asked as soon as a level's scene is in: the frame that built it is the longest of the last ones.
async function longestFrame(page) {
  return (await h.probe(page, { timing: true })).longestLogicMs;
}

async function frameCost(browser, url, mode) {
  const context = await browser.newContext(h.PHONES.landscape);
  const page = await context.newPage();
  // The sound's clips are made in the first frames' spare time: time the frames after them.
  let clipsMade = false;
  page.on("console", (m) => { if (/clips made in/.test(m.text())) clipsMade = true; });
  await page.goto(url);
  await h.waitReady(page);
  await page.evaluate(() => localStorage.setItem("railhead-store", JSON.stringify({ CurrentDriver: 1, LevelsUnlocked: 5 })));
  await page.reload();
  await h.waitReady(page);
  await h.tapWidget(page, "Canvas/MainMenu/PlayButton");
  await h.waitFrames(page, 5);
  let switched;
  if (mode === "driving") {
    await h.tapWidget(page, "Canvas/ModeSelection/DriveCard");
    await h.waitFrames(page, 5);
    await h.tapWidget(page, "Canvas/Levels/StartButton");
    await h.waitFor(page, "the driving scene", (s) => s.scene === 1);
    switched = await longestFrame(page);
    await h.waitFor(page, "the controls", async () => (await h.probe(page, { widget: "Canvas/Controls/Throttle" })).active, 30);
    const grip = await h.widgetCentre(page, "Canvas/Controls/Throttle/Handle");
    const throttle = await h.probe(page, { widget: "Canvas/Controls/Throttle" });
    await h.touch(page, h.steps(grip, { x: grip.x, y: throttle.y + 4 }, 4).map((p) => [p]));
  } else {
    await h.tapWidget(page, "Canvas/ModeSelection/TMCard");
    await h.waitFrames(page, 5);
    await h.tapWidget(page, "Canvas/TMLevels/Grid/Slot1/Button");
    await h.waitFor(page, "the TM scene", (s) => s.scene === 2);
    switched = await longestFrame(page);
  }
  await page.waitForTimeout(4000);  // the view under way: trains running
  await h.waitFor(page, "the sound's clips", () => clipsMade, 60);
  await h.waitFrames(page, 130);  // the probe times the last 120 frames
  const timing = await h.probe(page, { timing: true });
  await context.close();
  return { ...timing, switched };
}

function sizeOf(name, suffix) {
  const file = path.join(BUILD, name + suffix);
  return fs.existsSync(file) ? fs.statSync(file).size : fs.statSync(path.join(BUILD, name)).size;
}

(async () => {
  const server = await h.serve();
  const browser = await h.launch();
  try {
    const plain = [], slow = [];
    for (let i = 0; i < RUNS; ++i) plain.push(await startup(browser, server.url, 1));
    for (let i = 0; i < RUNS; ++i) slow.push(await startup(browser, server.url, 4));

    const files = plain[0].fetched.filter((f) => fs.existsSync(path.join(BUILD, f)));
    let br = 0, gz = 0;
    console.log("first visit, per file (raw / gzip / brotli):");
    for (const f of files) {
      const raw = fs.statSync(path.join(BUILD, f)).size;
      const g = sizeOf(f, ".gz"), b = sizeOf(f, ".br");
      gz += g;
      br += b;
      console.log(`  ${f.padEnd(22)} ${kb(raw).padStart(8)} ${kb(g).padStart(8)} ${kb(b).padStart(8)}`);
    }
    console.log(`  ${"in all".padEnd(22)} ${"".padStart(8)} ${kb(gz).padStart(8)} ${kb(br).padStart(8)}`);
    const ms = (runs, key) => median(runs.map((r) => r[key])).toFixed(0) + " ms";
    console.log(`navigation to the menu's first frame: ${ms(plain, "firstFrame")} (CPU 4x slower: ${ms(slow, "firstFrame")})`);
    console.log(`navigation to the menu answering a touch: ${ms(plain, "touched")} (CPU 4x slower: ${ms(slow, "touched")})`);
    for (const mode of ["driving", "tm"]) {
      const t = await frameCost(browser, server.url, mode);
      console.log(`${mode}: the frame that switched to it ${t.switched.toFixed(1)} ms; game logic ${t.logicMs.toFixed(2)} ms a frame, issuing the drawing ${t.drawMs.toFixed(2)} ms (median of ${t.frames} frames)`);
    }
  } finally {
    await browser.close();
    server.stop();
  }
})();
