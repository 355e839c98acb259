// The game played in a real browser, by touch, as a phone's player would:
//   node tests/web/scenarios.js <scenario> [landscape|portrait] [device scale, default 3]
// Screenshots land in build/web/test-shots/.
"use strict";

const h = require("./harness");
const { expect } = h;

const FIRST_RUN = {
  Music: 1, Sound: 1, CurrentDriver: 0, CurrentTrackLevel: 0, CompanyName: "", DriverName: "",
  CurrentCompany: 0, LevelsUnlocked: 0, Train1Unlocked: 0, Train2Unlocked: 0, CurrentCash: 1000,
  CurrentTMLevel: 0, TMLevelsUnlocked: 0,
};

async function storeOf(page) {
  await h.waitFrames(page, 2);  // the frame's writes are committed at its end
  const text = await page.evaluate(() => localStorage.getItem("railhead-store"));
  expect(text, "no railhead-store item");
  return JSON.parse(text);
}

async function shown(page, path) {
  return (await h.probe(page, { widget: path })).active;
}

async function waitShown(page, path, seconds = 30) {
  await h.waitFor(page, path + " shown", async () => shown(page, path), seconds);
}

async function chooseAvatar(page) {
  await h.tapWidget(page, "Canvas/AvatarSettings/AvatarCreator/DriverPortrait");
  await waitShown(page, "Canvas/AvatarSettings/DriverLogoMenu");
  await h.tapWidget(page, "Canvas/AvatarSettings/DriverLogoMenu/Card/Choices/Choice3");
  await h.tapWidget(page, "Canvas/AvatarSettings/AvatarCreator/DoneButton");
  await waitShown(page, "Canvas/MainMenu");
}

// Watches a widget on every animation frame of the page (a load behind the panel lasts only a
// few frames, too short for a test's polling); seen() tells whether it was ever shown.
async function watchWidget(page, path) {
  await page.evaluate((p) => {
    window.railheadSeen = window.railheadSeen || {};
    window.railheadSeen[p] = false;
    const look = () => {
      const w = JSON.parse(window.Module.ccall("railhead_probe", "string", ["string"], [JSON.stringify({ widget: p })]));
      if (w.active) window.railheadSeen[p] = true;
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }, path);
  return { seen: () => page.evaluate((p) => window.railheadSeen[p], path) };
}

// Menu to a level scene through the loading panel; true when the panel was seen on the way.
async function startDrivingLevel(page) {
  await h.tapWidget(page, "Canvas/MainMenu/PlayButton");
  await waitShown(page, "Canvas/ModeSelection");
  await h.tapWidget(page, "Canvas/ModeSelection/DriveCard");
  await waitShown(page, "Canvas/Levels");
  const panel = await watchWidget(page, "LoadingScreen");
  await h.tapWidget(page, "Canvas/Levels/StartButton");
  await h.waitFor(page, "the driving scene", (s) => s.scene === 1);
  return panel.seen();
}

const scenarios = {
  // A first visit shows the avatar panel (drawn, not only present) and saves the defaults.
  async first_visit({ open, orientation }) {
    const page = await open();
    await waitShown(page, "Canvas/AvatarSettings");
    const store = await storeOf(page);
    for (const [key, value] of Object.entries(FIRST_RUN))
      expect(store[key] === value, `first run: ${key} is ${JSON.stringify(store[key])}, not ${value}`);
    const image = await h.shot(page, "first-visit-" + orientation);
    const field = await h.probe(page, { widget: "Canvas/AvatarSettings/AvatarCreator/DriverNameField" });
    const white = h.shareOfColour(image, field, [255, 255, 255], image.width / h.PHONES[orientation].viewport.width);
    expect(white > 0.6, `the driver name field is not drawn white (${(white * 100).toFixed(0)} % white)`);
    const corner = image.at(4, image.height - 4);
    expect(corner.some((c) => c > 0), "the canvas is black");

    // The GPU taken away and given back (phones do it to background tabs): drawn again.
    await page.evaluate(() => {
      const lose = document.getElementById("canvas").getContext("webgl2").getExtension("WEBGL_lose_context");
      lose.loseContext();
      setTimeout(() => lose.restoreContext(), 300);
    });
    await page.waitForTimeout(1000);
    await h.waitFrames(page, 3);
    const again = await h.shot(page, "gpu-back-" + orientation);
    const whiteAgain = h.shareOfColour(again, field, [255, 255, 255], again.width / h.PHONES[orientation].viewport.width);
    expect(whiteAgain > 0.6, "after the GPU came back the menu is not drawn again");
  },

  // The phone's own ways: a tap on a name field brings up the on-screen keyboard (the page's
  // hidden input takes the focus inside the touch) and what is typed there lands in the game;
  // a screen with a notch keeps the menu's corner widgets clear of it.
  async phone_screen({ open, orientation }) {
    const page = await open();
    await waitShown(page, "Canvas/AvatarSettings");
    await h.tapWidget(page, "Canvas/AvatarSettings/AvatarCreator/DriverNameField");
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
    expect(focused === "text-input", `a tap on the name field left the focus on ${focused}, so no keyboard`);
    await page.keyboard.type("Ann");
    await h.waitFrames(page, 3);
    await h.tapWidget(page, "Canvas/AvatarSettings/AvatarCreator/DoneButton");
    await waitShown(page, "Canvas/MainMenu");
    const name = (await storeOf(page)).DriverName;
    expect(name === "Ann", `typed "Ann" on the keyboard, the game saved ${JSON.stringify(name)}`);

    const { width } = h.PHONES[orientation].viewport;
    const clearOfRight = async () => {
      const bar = await h.probe(page, { widget: "Canvas/CashBar" });
      return width - (bar.x + bar.w);
    };
    const plain = await clearOfRight();
    const cdp = page.cdp || (page.cdp = await page.context().newCDPSession(page));
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: 47, right: 47, top: 0, bottom: 21 } });
    await page.reload();
    await h.waitReady(page);
    await waitShown(page, "Canvas/MainMenu");
    const notched = await clearOfRight();
    expect(notched >= plain + 46, `the cash bar sits ${notched.toFixed(1)} px from the edge with a 47 px notch ` +
                                  `(${plain.toFixed(1)} px without one)`);
    await h.shot(page, "notch-" + orientation);
  },

  // Touch only: an avatar, the levels panel, level 0 through the loading panel, one tap anywhere
  // on the intro station scene, the throttle dragged until the train moves, pause and resume,
  // then the tutorial's hints answered by touch (the junction buttons, the brake at the halt)
  // until the level is won.
  async touch_play({ open, orientation }) {
    const page = await open();
    await waitShown(page, "Canvas/AvatarSettings");
    await chooseAvatar(page);
    expect((await storeOf(page)).CurrentDriver === 3, "the chosen avatar is not saved");
    expect(await startDrivingLevel(page), "the loading panel was never shown");
    await waitShown(page, "Canvas/SkipButton", 30);
    const viewport = page.viewportSize();
    const intro = (await h.probe(page, { state: true })).frame;
    await h.touch(page, [[{ x: viewport.width / 2, y: viewport.height / 2 }]]);  // a tap anywhere skips it
    await waitShown(page, "Canvas/Controls/Throttle", 10);
    const waited = (await h.probe(page, { state: true })).frame - intro;
    expect(waited < 30, `the controls came ${waited} frames after the tap on the intro scene`);
    await h.shot(page, "driving-start-" + orientation);
    const before = (await h.probe(page, { object: "Train/Locomotive" })).position;
    const grip = await h.widgetCentre(page, "Canvas/Controls/Throttle/Handle");
    const throttle = await h.probe(page, { widget: "Canvas/Controls/Throttle" });
    await h.touch(page, h.steps(grip, { x: grip.x, y: throttle.y + 4 }, 8).map((p) => [p]));
    const movedBy = async () => {
      const after = (await h.probe(page, { object: "Train/Locomotive" })).position;
      return Math.hypot(after[0] - before[0], after[1] - before[1], after[2] - before[2]);
    };
    await h.waitFor(page, "the train moving off", async () => (await movedBy()) > 1, 60);
    await h.shot(page, "driving-moving-" + orientation);

    await h.tapWidget(page, "Canvas/Controls/TopBar/Pause");
    await h.waitFor(page, "the pause", (s) => s.timeScale === 0);
    await waitShown(page, "Canvas/PausePanel");
    await h.closeAdCard(page);  // pausing asks for an interstitial
    await h.shot(page, "driving-paused-" + orientation);
    await h.tapWidget(page, "Canvas/PausePanel/Card/Resume");
    await h.waitFor(page, "the resume", (s) => s.timeScale === 1);

    // The hints as they come: each names the control that answers it.
    const sentence = async () => (await h.probe(page, { field: {
      component: "Text", object: "Canvas/Controls/TutorialPanel/TextHolder/Sentence", name: "text" } })).value || "";
    const answered = new Set();
    await h.waitFor(page, "the level won by touch", async () => {
      if (await shown(page, "Canvas/CompletePanel")) return true;
      expect(!(await shown(page, "Canvas/GameOverPanel")), "the level failed");
      const hint = await sentence();
      if (hint && !answered.has(hint)) {
        const control = hint.includes("right button") ? "Canvas/Controls/JunctionRight"
          : hint.includes("left button") ? "Canvas/Controls/JunctionLeft"
            : hint.includes("brake button") ? "Canvas/Controls/Brake" : null;
        if (control && (await shown(page, control))) {
          const at = await h.widgetCentre(page, control);
          // The brake is held until the train stands; a junction button is tapped.
          await h.touch(page, control.endsWith("Brake") ? Array(90).fill([at]) : [[at]]);
          answered.add(hint);
        }
      }
      return false;
    }, 240);
    await h.shot(page, "driving-won-" + orientation);
  },

  // A first visit speaks the browser's language (German here); the language the player picks
  // in the settings is kept, and a reload speaks it.
  async language({ context, url, orientation }) {
    const german = await context.browser().newContext({ ...h.PHONES[orientation], locale: "de-DE" });
    const page = await h.openGame(german, url);
    const text = async (path) => (await h.probe(page, { field: { component: "Text", object: path, name: "text" } })).value;
    await waitShown(page, "Canvas/AvatarSettings");
    // The page carries English only; German comes the moment the device asks for it.
    await h.waitFor(page, "a first visit in German", async () => (await text("Canvas/AvatarSettings/Title")) === "Dein Lokführer", 20);
    expect(page.lines.every((l) => !l.includes("did not come")), "the German texts did not come");
    await chooseAvatar(page);
    await h.tapWidget(page, "Canvas/MainMenu/IconRow/SettingsButton");
    await waitShown(page, "Canvas/Settings");
    expect(await text("Canvas/Settings/Title") === "Einstellungen", "the settings are not in German");
    await h.tapWidget(page, "Canvas/Settings/LanguageRow");  // German to Spanish
    await h.waitFor(page, "the settings in Spanish", async () => (await text("Canvas/Settings/Title")) === "Ajustes", 20);
    expect((await storeOf(page)).Language === "es", "the language picked is not saved");
    await h.shot(page, "settings-spanish-" + orientation);
    // Offline, the reloaded page still speaks Spanish: the texts fetched are in the offline copy.
    await page.waitForFunction(async () => {
      for (const n of await caches.keys())
        if (n.startsWith("railhead-") && await (await caches.open(n)).match("texts/es.json")) return true;
      return false;
    }, null, { timeout: 30000 });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
    await german.setOffline(true);
    await page.reload();
    await h.waitReady(page);
    await waitShown(page, "Canvas/MainMenu");
    await h.waitFor(page, "the menu in Spanish after an offline reload", async () => (await text("Canvas/MainMenu/PlayButton/Label")) === "Jugar", 20);
    await german.close();

    // The page's own words come from the table too: a German first visit that cannot get the
    // game's data says so in German.
    const broken = await context.browser().newContext({ ...h.PHONES[orientation], locale: "de-DE", serviceWorkers: "block" });
    const failing = await broken.newPage();
    await failing.route("**/railhead.data", (route) => route.abort());
    await failing.goto(url);
    await failing.waitForSelector("#failure:not([hidden])", { timeout: 30000 });
    const said = await failing.textContent("#failure-text");
    expect(said.startsWith("Railhead konnte nicht starten: die Daten des Spiels wurden nicht geladen ("), `the page said "${said}"`);
    await broken.close();
  },

  // The keyboard drives in the browser as on the desktop: W sets off, Space brakes to a stand
  // (the page's key map, KeyboardEvent.code to the game's key names, on the way).
  async keyboard_brake({ open }) {
    const page = await open();
    await waitShown(page, "Canvas/AvatarSettings");
    await chooseAvatar(page);
    await startDrivingLevel(page);
    await waitShown(page, "Canvas/SkipButton", 30);
    const viewport = page.viewportSize();
    await h.touch(page, [[{ x: viewport.width / 2, y: viewport.height / 2 }]]);
    await waitShown(page, "Canvas/Controls/Throttle", 10);
    const loco = async (name) => (await h.probe(page, { field: { component: "LocomotiveController", name } })).value;
    await page.keyboard.down("KeyW");
    await h.waitFor(page, "the train driven off by W", async () => (await loco("currentSpeed")) > 10, 60);
    await page.keyboard.up("KeyW");
    await page.keyboard.down("Space");
    await h.waitFrames(page, 2);
    expect((await loco("brake")) === 1, `Space held, the brake is ${await loco("brake")}`);
    await h.waitFor(page, "the train braked to a stand by Space", async () => (await loco("currentSpeed")) < 0.5, 30);
    await page.keyboard.up("Space");
    await h.waitFrames(page, 2);
    expect((await loco("brake")) === 0, `Space let go, the brake is still ${await loco("brake")}`);
  },

  // Progress and choices survive a reload; a damaged item starts the game anyway, says so on
  // the console and keeps the damaged text.
  async reload({ open, context }) {
    let page = await open();
    await waitShown(page, "Canvas/AvatarSettings");
    await chooseAvatar(page);
    await page.reload();
    await h.waitReady(page);
    await h.waitFrames(page, 2);
    expect(await shown(page, "Canvas/MainMenu"), "after a reload the menu does not open on the main panel");
    expect(!(await shown(page, "Canvas/AvatarSettings")), "after a reload the avatar panel asks again");
    expect((await storeOf(page)).CurrentDriver === 3, "the avatar is lost in the reload");

    const damaged = '{"CurrentCash": 2500, "CurrentDriver": "three", "LevelsUnlocked": 2.5, "Music": 0';
    await page.evaluate((t) => localStorage.setItem("railhead-store", t), damaged);
    page.lines.length = 0;
    await page.reload();
    await h.waitReady(page);
    const store = await storeOf(page);
    expect(store.CurrentCash === 1000 && store.Music === 1, "a damaged item did not start from the defaults");
    expect(page.lines.some((l) => l.includes("saved data unreadable")), "nothing on the console about the damaged item");
    const kept = await page.evaluate(() => localStorage.getItem("railhead-store.bad"));
    expect(kept === damaged, "the damaged text is not kept in railhead-store.bad");

    // Entries of the wrong type alone go; the rest stays.
    await page.evaluate(() => localStorage.setItem("railhead-store",
      JSON.stringify({ CurrentCash: 2500, CurrentDriver: 2, LevelsUnlocked: 2.5 })));
    await page.reload();
    await h.waitReady(page);
    const partly = await storeOf(page);
    expect(partly.CurrentCash === 2500 && partly.CurrentDriver === 2, "readable entries were lost with a bad one");
    expect(partly.LevelsUnlocked === 0, "a wrong-typed entry did not fall back to its default");
  },

  // The tab hidden in a level: the game pauses, and is still paused when the tab comes back,
  // until the player resumes.
  async hidden_tab({ open }) {
    const page = await open();
    await waitShown(page, "Canvas/AvatarSettings");
    await chooseAvatar(page);
    await startDrivingLevel(page);
    await waitShown(page, "Canvas/Controls/Throttle", 90);
    const setHidden = (hidden) => page.evaluate((hide) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hide });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hide ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    await h.waitFor(page, "the pause while hidden", (s) => s.timeScale === 0);
    await setHidden(false);
    await h.waitFrames(page, 10);
    expect((await h.probe(page, { state: true })).timeScale === 0, "the game ran on by itself when the tab came back");
    await h.closeAdCard(page);
    await h.shot(page, "hidden-tab-back");
    await h.tapWidget(page, "Canvas/PausePanel/Card/Resume");
    await h.waitFor(page, "the resume", (s) => s.timeScale === 1);
  },

  // After one visit the game starts with the network cut.
  async offline({ open, context, url, server }) {
    const page = await open();
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller === null
      ? navigator.serviceWorker.ready.then(() => true) : true, null, { timeout: 30000 });
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      for (const n of names) if ((await (await caches.open(n)).keys()).length >= 10) return true;
      return false;
    }, null, { timeout: 30000 });
    // The service worker took the big files from the page's own downloads: each came once.
    for (const file of ["/railhead.wasm", "/railhead.data"]) {
      const times = server.served.filter((p) => p === file).length;
      expect(times === 1, `${file} was downloaded ${times} times on a first visit`);
    }
    await context.setOffline(true);
    const again = await context.newPage();
    again.lines = [];
    again.on("console", (m) => again.lines.push(m.text()));
    await again.goto(url);
    await h.waitReady(again);
    await waitShown(again, "Canvas/AvatarSettings");
    await h.shot(again, "offline");
  },

  // TM: a tap on a junction switches it; two fingers pinch the map.
  async tm({ open }) {
    const page = await open();
    await page.evaluate(() => localStorage.setItem("railhead-store", JSON.stringify({
      CurrentDriver: 1, LevelsUnlocked: 5, CurrentTMLevel: 0 })));
    await page.reload();
    await h.waitReady(page);
    await h.tapWidget(page, "Canvas/MainMenu/PlayButton");
    await waitShown(page, "Canvas/ModeSelection");
    await h.tapWidget(page, "Canvas/ModeSelection/TMCard");
    await waitShown(page, "Canvas/TMLevels");
    await h.tapWidget(page, "Canvas/TMLevels/Grid/Slot1/Button");
    await h.waitFor(page, "the TM scene", (s) => s.scene === 2);
    await h.waitFrames(page, 30);
    await h.shot(page, "tm-start");
    // The browser refuses persistent storage here, so the notice strip may be up: it keeps
    // clear of the read-out along the top.
    const strip = await page.evaluate(() => JSON.parse(window.Module.ccall("railhead_probe", "string", ["string"],
      [JSON.stringify({ widget: "StoreNotice/Strip" })])));
    if (!strip.error && strip.active) {
      const trains = await h.probe(page, { widget: "Canvas/HUD/TrainsBox" });
      expect(strip.y >= trains.y + trains.h - 1, `the notice strip (top ${strip.y}) covers the trains read-out (bottom ${trains.y + trains.h})`);
    }

    const lever = "Levels/Level0/Junctions/West/Lever";
    const track1 = () => h.probe(page, { field: { component: "TrackChangerTM", object: lever, name: "track1GuideCollider" } });
    const before = JSON.stringify(await track1());
    const at = (await h.probe(page, { object: lever })).screen;
    await h.touch(page, [[{ x: at[0], y: at[1] }]]);
    await h.waitFrames(page, 3);
    const after = JSON.stringify(await track1());
    expect(before !== after, `the junction did not switch (${before})`);
    await h.shot(page, "tm-switched");

    // The view as a whole: a zoom may move the camera or change its lens.
    const zoom = async () => JSON.stringify([
      (await h.probe(page, { object: "MainCamera" })).position,
      (await h.probe(page, { field: { component: "Camera", name: "fieldOfView" } })).value,
      (await h.probe(page, { field: { component: "Camera", name: "orthographicSize" } })).value]);
    const zoomBefore = await zoom();
    const c = { x: 422, y: 195 };
    const moments = [];
    for (let i = 0; i <= 10; ++i) {
      const gap = 40 + i * 12;
      moments.push([{ x: c.x - gap, y: c.y }, { x: c.x + gap, y: c.y }]);
    }
    await h.touch(page, moments);
    await h.waitFrames(page, 3);
    const zoomAfter = await zoom();
    await h.shot(page, "tm-pinched");
    expect(zoomAfter !== zoomBefore, `the pinch did not zoom (${zoomBefore})`);
  },
};

h.run(scenarios);
