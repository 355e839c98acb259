// Sound in a browser that keeps the phone's rule: no sound before the player's first touch.
//   node tests/web/sound.js first_tap_sound [landscape|portrait] [device scale]
// Every Web Audio buffer the page starts is recorded from the first line of the page on, so
// "nothing before the tap" is what the browser saw, not what the game believes.
"use strict";

const h = require("./harness");
const { expect } = h;

const MUSIC_SECONDS = 10;  // the menu's loop lasts longer than this; every other clip is shorter
const CLICK_SECONDS = 0.1;

function recordStartedSounds() {
  window.railheadSoundsStarted = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.railheadSoundsStarted.push(this.buffer ? this.buffer.duration : 0);
    return start.apply(this, args);
  };
}

// Playwright's own evaluate lends the page a user gesture, which would let audio start without
// a touch: every look before the first touch goes through DevTools' plain evaluate instead.
async function look(page, fn, arg = null) {
  const cdp = page.cdp || (page.cdp = await page.context().newCDPSession(page));
  const r = await cdp.send("Runtime.evaluate",
    { expression: `(${fn})(${JSON.stringify(arg)})`, returnByValue: true, awaitPromise: true });
  if (r.exceptionDetails) h.fail("in the page: " + JSON.stringify(r.exceptionDetails.exception || r.exceptionDetails.text));
  return r.result.value;
}

const ask = (page, question) => look(page,
  (q) => JSON.parse(window.Module.ccall("railhead_probe", "string", ["string"], [JSON.stringify(q)])), question);

async function lookUntil(page, what, check, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (!(await check())) {
    if (Date.now() > end) h.fail("timed out waiting for " + what);
    await page.waitForTimeout(50);
  }
}

// The page's OpenAL contexts as Web Audio sees them, and the buffers started so far.
function audioOf(page) {
  return look(page, () => {
    const contexts = Object.values(AL.contexts);
    return {
      states: contexts.map((c) => c.audioCtx.state),
      clock: Math.max(0, ...contexts.map((c) => c.audioCtx.currentTime)),
      playing: contexts.reduce((n, c) => n + Object.values(c.sources).filter((s) => s.state === 0x1012).length, 0),
      started: window.railheadSoundsStarted.slice(),
    };
  });
}

const scenarios = {
  async first_tap_sound({ context, url, log }) {
    await context.addInitScript(recordStartedSounds);
    const page = await context.newPage();
    page.lines = [];
    page.on("console", (m) => page.lines.push(m.text()));
    log.pages.push(page);
    await page.goto(url);
    await lookUntil(page, "the first frame", () => look(page, () => !!window.railheadReady));
    // Long enough for the menu music to have been asked for and its clip made.
    const frame = (await ask(page, { state: true })).frame;
    await lookUntil(page, "90 frames", async () => (await ask(page, { state: true })).frame > frame + 90);
    await ask(page, { play: "Canvas/ClickSound" });  // a click asked for before any touch
    await page.waitForTimeout(200);
    const before = await audioOf(page);
    // The audio context itself is made at the first touch (making it is a long stall of the start).
    expect(before.states.every((s) => s !== "running"), `audio runs before any touch (${before.states})`);
    expect(before.started.length === 0 && before.playing === 0,
      `sound was handed to the browser before any touch (${before.started.length} buffers, ${before.playing} playing)`);

    // The first touch lands on the panel's card, where there is no button to click.
    const card = await ask(page, { widget: "Canvas/AvatarSettings/AvatarCreator" });
    expect(card.active, "the avatar panel is not shown");
    await h.touch(page, [[{ x: card.x + card.w / 2, y: card.y + 8 }]]);
    await h.waitFor(page, "the audio context running", async () => {
      const { states } = await audioOf(page);
      return states.length > 0 && states.every((s) => s === "running");
    }, 10);
    await h.waitFrames(page, 10);
    const after = await audioOf(page);
    expect(after.started.some((s) => s > MUSIC_SECONDS), `the menu music did not start after the touch (${after.started})`);
    expect(!after.started.some((s) => s < CLICK_SECONDS), `the click asked for before the touch was kept and played late (${after.started})`);
    await page.waitForTimeout(300);
    expect((await audioOf(page)).clock > after.clock, "the audio clock does not move");

    // And a button's click is heard now.
    await h.tapWidget(page, "Canvas/AvatarSettings/AvatarCreator/DriverPortrait");
    await h.waitFrames(page, 5);
    const clicked = await audioOf(page);
    expect(clicked.started.some((s) => s < CLICK_SECONDS), `a button tapped after the first touch made no click (${clicked.started})`);
  },
};

h.run(scenarios, { phoneAudioRules: true });
