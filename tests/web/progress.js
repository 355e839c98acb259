// The player's progress at the edges, in a real browser: a damaged item, two tabs of the game at
// once, and (later) progress moved to another browser.
//   node tests/web/progress.js <scenario> [landscape|portrait] [device scale, default 3]
"use strict";

const h = require("./harness");
const { expect } = h;

const ITEM = "railhead-store";

async function storeOf(page) {
  await h.waitFrames(page, 2);  // the frame's writes are committed at its end
  return JSON.parse(await page.evaluate((item) => localStorage.getItem(item), ITEM));
}

async function shown(page, path) {
  return (await h.probe(page, { widget: path })).active;
}

async function waitShown(page, path, seconds = 30) {
  await h.waitFor(page, path + " shown", async () => shown(page, path), seconds);
}

async function noticeText(page) {
  // The strip is built only once there is something to say.
  const strip = await page.evaluate(() => JSON.parse(window.Module.ccall("railhead_probe", "string", ["string"],
    [JSON.stringify({ widget: "StoreNotice/Strip" })])));
  if (strip.error || !strip.active) return "";
  return (await h.probe(page, { field: { component: "Text", object: "StoreNotice/Strip/Line", name: "text" } })).value;
}

// The page reloaded with `text` as the saved item.
async function reloadWith(page, text) {
  await page.evaluate(([item, t]) => localStorage.setItem(item, t), [ITEM, text]);
  page.lines.length = 0;
  await page.reload();
  await h.waitReady(page);
}

async function cashShown(page) {
  return (await h.probe(page, { field: { component: "Text", object: "Canvas/CashBar/Amount", name: "text" } })).value;
}

const CARD = "Canvas/Settings/Progress/Card/Card/";

async function openProgressCard(page) {
  await waitShown(page, "Canvas/MainMenu");
  await h.tapWidget(page, "Canvas/MainMenu/IconRow/SettingsButton");
  await waitShown(page, "Canvas/Settings");
  await h.tapWidget(page, "Canvas/Settings/ProgressRow");
  await waitShown(page, CARD + "ExportButton");
}

async function fieldOf(page, object, component, name) {
  return (await h.probe(page, { field: { component, object, name } })).value;
}

// The code typed (pasted) into the card's field, then Import.
async function importCode(page, code) {
  await h.tapWidget(page, CARD + "CodeField");
  await page.keyboard.insertText(code);
  await h.waitFrames(page, 3);
  await h.tapWidget(page, CARD + "ImportButton");
  await h.waitFrames(page, 3);
  return fieldOf(page, CARD + "Status", "Text", "text");
}

const scenarios = {
  // A value nested 100,000 deep (enough to exhaust the page's stack when it was built), and an
  // item that starts with a NUL: the game starts with what can be read, tells the player, and
  // keeps the item exactly as found.
  async damaged_items({ open }) {
    const page = await open();
    const deep = '{"CurrentCash":2500,"CurrentDriver":1,"a":' + '{"a":'.repeat(100000) + "1" + "}".repeat(100000) + "}";
    await reloadWith(page, deep);
    await waitShown(page, "Canvas/MainMenu");
    const store = await storeOf(page);
    expect(store.CurrentCash === 2500 && store.CurrentDriver === 1 && !("a" in store),
           "the deep item did not keep what could be read: " + JSON.stringify(store).slice(0, 200));
    const kept = await page.evaluate((item) => localStorage.getItem(item + ".bad"), ITEM);
    expect(kept === deep, "the deep item is not kept as found in railhead-store.bad");
    await h.waitFor(page, "the notice on screen", async () => (await noticeText(page)).includes("could not be read"));
    await h.shot(page, "deep-item");

    const nul = "\u0000" + JSON.stringify({ CurrentCash: 3000 });
    await reloadWith(page, nul);
    const keptNul = await page.evaluate((item) => localStorage.getItem(item + ".bad"), ITEM);
    expect(keptNul === nul, `the item starting with a NUL is kept as ${JSON.stringify(keptNul)}`);
  },

  // Two tabs of the game: each changes a setting, one claims a prize, each buys a locomotive.
  // Neither overwrites the other: both settings, both locomotives, the credit and both debits
  // are kept, and each tab sees the other's cash.
  async two_tabs({ open }) {
    const a = await open();
    await reloadWith(a, JSON.stringify({ CurrentDriver: 1, CurrentCash: 5000, Music: 1, Sound: 1 }));
    const b = await open();
    for (const page of [a, b]) await waitShown(page, "Canvas/MainMenu");

    await h.tapWidget(a, "Canvas/MainMenu/IconRow/SettingsButton");
    await waitShown(a, "Canvas/Settings");
    await h.tapWidget(a, "Canvas/Settings/MusicRow");
    expect((await storeOf(a)).Music === 0, "tab A's music switch was not saved");
    await h.tapWidget(b, "Canvas/MainMenu/IconRow/SettingsButton");
    await waitShown(b, "Canvas/Settings");
    await h.tapWidget(b, "Canvas/Settings/SoundRow");
    let store = await storeOf(b);
    expect(store.Sound === 0 && store.Music === 0, `after tab B's sound switch the item holds Music ${store.Music}, Sound ${store.Sound}`);

    // A credit in tab A (today's daily prize), then a locomotive bought in each tab.
    await h.tapWidget(a, "Canvas/Settings/BackButton");
    await waitShown(a, "Canvas/MainMenu");
    await h.tapWidget(a, "Canvas/MainMenu/DailyButton");
    await waitShown(a, "DailyRewardsCanvas/Card/ClaimButton");
    await h.tapWidget(a, "DailyRewardsCanvas/Card/ClaimButton");
    const credited = (await storeOf(a)).CurrentCash;
    expect(credited > 5000, `the daily prize left ${credited}`);
    await h.tapWidget(a, "DailyRewardsCanvas/Card/CloseButton");
    await h.tapWidget(b, "Canvas/Settings/BackButton");
    for (const [page, train] of [[b, 2], [a, 1]]) {
      await waitShown(page, "Canvas/MainMenu");
      await h.tapWidget(page, "Canvas/MainMenu/TrainsButton");
      await waitShown(page, "Canvas/Trains");
      await h.tapWidget(page, `Canvas/Trains/Stage/Train${train}`);
      await waitShown(page, "Canvas/Trains/BuyTrainButton");
      await h.tapWidget(page, "Canvas/Trains/BuyTrainButton");
      await h.waitFrames(page, 3);
    }
    store = await storeOf(a);
    const left = credited - 1500 - 2500;
    expect(store.CurrentCash === left, `${credited} less 1500 in tab A and 2500 in tab B left ${store.CurrentCash}, not ${left}`);
    expect(store.Train1Unlocked === 1 && store.Train2Unlocked === 1,
           `owned after a purchase in each tab: ${store.Train1Unlocked}, ${store.Train2Unlocked}`);
    expect(store.Music === 0 && store.Sound === 0, "a purchase brought a switch back");
    await h.waitFor(b, "tab B showing tab A's credit and debit", async () => (await cashShown(b)) === String(left));
    await h.shot(b, "two-tabs");
  },

  // Progress moved to a fresh browser: exported as a code and a file in one context; in another,
  // a tampered code pasted in is refused, and the file chosen in the picker is shown and applied. The first context, whose player has
  // completed a level, asks for persistent storage; refused, the player is told.
  async export_import({ context, open, orientation }) {
    await context.addInitScript(() => {
      window.persistAsked = 0;
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => { window.persistAsked += 1; return false; };
    });
    const played = { CurrentDriver: 2, CurrentCompany: 4, CurrentCash: 4200, LevelsUnlocked: 5, TMLevelsUnlocked: 2,
                     Train1Unlocked: 1, Train2Unlocked: 0, CurrentTrain: 1, DriverName: "Ann", CompanyName: "Northern Lines" };
    const a = await open();
    await reloadWith(a, JSON.stringify(played));
    await h.waitFor(a, "the refused persistence told", async () => (await noticeText(a)).includes("may clear your progress"));
    expect(await a.evaluate(() => window.persistAsked) === 1, "persistent storage was not asked for once");
    await openProgressCard(a);
    const download = a.waitForEvent("download");
    await h.tapWidget(a, CARD + "ExportButton");
    const file = await download;
    expect(file.suggestedFilename() === "railhead-progress.txt", "the download is named " + file.suggestedFilename());
    const fileText = require("fs").readFileSync(await file.path(), "utf8").trim();
    const code = await fieldOf(a, CARD + "CodeField", "InputField", "text");
    expect(code.startsWith("RH1.") && fileText === code, `the file holds ${fileText.slice(0, 40)}, the field ${code.slice(0, 40)}`);
    await h.shot(a, "progress-exported-" + orientation);

    const fresh = await context.browser().newContext(h.PHONES[orientation]);
    const b = await fresh.newPage();
    b.lines = [];
    b.on("console", (m) => b.lines.push(m.text()));
    await b.goto(a.url());
    await h.waitReady(b);
    await waitShown(b, "Canvas/AvatarSettings");
    await h.tapWidget(b, "Canvas/AvatarSettings/AvatarCreator/DoneButton");
    await openProgressCard(b);
    const tampered = code.slice(0, 12) + (code[12] === "A" ? "B" : "A") + code.slice(13);
    const refused = await importCode(b, tampered);
    expect(refused.includes("damaged or was changed") && refused.includes("Nothing was changed"), "a tampered code: " + refused);
    expect(!(await shown(b, CARD + "ApplyButton")), "a tampered code offers to apply it");
    expect((await storeOf(b)).CurrentCash === 1000, "a tampered code changed the cash");

    // The exported file, chosen in the browser's file picker (an empty field asks for one).
    await h.tapWidget(b, CARD + "CloseButton");
    await h.tapWidget(b, "Canvas/Settings/ProgressRow");
    const chooser = b.waitForEvent("filechooser");
    await h.tapWidget(b, CARD + "ImportButton");
    await (await chooser).setFiles(await file.path());
    await h.waitFor(b, "the file's code checked", async () => shown(b, CARD + "ApplyButton"));
    const summary = await fieldOf(b, CARD + "Status", "Text", "text");
    expect(summary.includes("cash 4200") && summary.includes("driver Ann"), "the code's summary: " + summary);
    await h.shot(b, "progress-import-asks-" + orientation);
    expect((await storeOf(b)).CurrentCash === 1000, "the code was applied before the player's yes");
    await h.tapWidget(b, CARD + "ApplyButton");
    await waitShown(b, "Canvas/MainMenu");
    const moved = await storeOf(b);
    for (const [key, value] of Object.entries(played))
      expect(moved[key] === value, `after the import ${key} is ${JSON.stringify(moved[key])}, not ${JSON.stringify(value)}`);
    await h.shot(b, "progress-imported-" + orientation);
    await fresh.close();
  },
};

h.run(scenarios);
