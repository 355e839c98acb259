// Frames per second in the browser, in headless chromium's software rasteriser on this machine,
// on a phone held sideways at device scale 3 (2532 x 1170 pixels): driving level 5 under way and
// TM level 13 with its trains running, with the render scale and multisampling the Auto setting
// settled on. Not a test: run it by hand, `node bench/web-fps.js`, after `make web` (it serves
// build/web, or $RAILHEAD_WEB_BUILD, on 127.0.0.1 itself).
"use strict";

const h = require("../tests/web/harness");

const SECONDS = 8;

// Animation frames that ran the game in `seconds` of wall time (each one also drew, as the view
// moves), and the drawing the game did last.
async function framesPerSecond(page, seconds) {
  const counted = await page.evaluate((s) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      if (now - start >= s * 1000) { resolve({ frames, ms: now - start }); return; }
      ++frames;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }), seconds);
  let drawn = {};
  try { drawn = await h.probe(page, { render: true }); } catch (e) { drawn = { note: "this build tells no render scale" }; }
  return { fps: counted.frames / (counted.ms / 1000), ...drawn };
}

async function open(browser, url, store) {
  const context = await browser.newContext({ ...h.PHONES.landscape, deviceScaleFactor: 3 });
  const page = await context.newPage();
  await page.goto(url);
  await h.waitReady(page);
  await page.evaluate((s) => localStorage.setItem("railhead-store", JSON.stringify(s)), store);
  await page.reload();
  await h.waitReady(page);
  await h.tapWidget(page, "Canvas/MainMenu/PlayButton");
  await h.waitFrames(page, 5);
  return { context, page };
}

async function drivingLevel5(browser, url) {
  const { context, page } = await open(browser, url, { CurrentDriver: 1, LevelsUnlocked: 5, CurrentTrackLevel: 5 });
  await h.tapWidget(page, "Canvas/ModeSelection/DriveCard");
  await h.waitFrames(page, 5);
  await h.tapWidget(page, "Canvas/Levels/StartButton");
  await h.waitFor(page, "the driving scene", (s) => s.scene === 1);
  await h.waitFor(page, "the controls", async () => (await h.probe(page, { widget: "Canvas/Controls/Throttle" })).active, 60);
  const level = (await h.probe(page, { field: { component: "UIManager", name: "currentLevel" } })).value;
  const grip = await h.widgetCentre(page, "Canvas/Controls/Throttle/Handle");
  const throttle = await h.probe(page, { widget: "Canvas/Controls/Throttle" });
  await h.touch(page, h.steps(grip, { x: grip.x, y: throttle.y + 4 }, 4).map((p) => [p]));
  await page.waitForTimeout(4000);  // under way, and the Auto setting settled
  const result = await framesPerSecond(page, SECONDS);
  await context.close();
  return { level, ...result };
}

async function tmLevel13(browser, url) {
  const { context, page } = await open(browser, url, { CurrentDriver: 1, LevelsUnlocked: 11, TMLevelsUnlocked: 13, CurrentTMLevel: 13 });
  await h.tapWidget(page, "Canvas/ModeSelection/TMCard");
  const slot = "Canvas/TMLevels/Grid/Slot14/Button";
  await h.waitFor(page, "the TM levels", async () => (await h.probe(page, { widget: slot })).active, 20);
  await h.tapWidget(page, slot);
  await h.waitFor(page, "the TM scene", (s) => s.scene === 2);
  await page.waitForTimeout(5000);  // trains running, and the Auto setting settled
  const level = (await h.probe(page, { field: { component: "TMLevelsManager", name: "currentTMLevel" } })).value;
  const result = await framesPerSecond(page, SECONDS);
  await context.close();
  return { level, ...result };
}

(async () => {
  const server = await h.serve();
  const browser = await h.launch();
  try {
    for (const [name, play] of [["driving", drivingLevel5], ["tm", tmLevel13]]) {
      const r = await play(browser, server.url);
      const scale = r.scale !== undefined ? `, world at ${r.scale} of the pixels, ${r.samples}x samples, ` +
        `${r.triangles} triangles, ${r.drawCalls} draw calls` : ` (${r.note})`;
      console.log(`${name} level ${r.level}: ${r.fps.toFixed(1)} fps over ${SECONDS} s at 2532x1170${scale}`);
    }
  } finally {
    await browser.close();
    server.stop();
  }
})();
