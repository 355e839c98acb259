// The page around the game: loading screen with the bytes received, a clear message when the
// game cannot run, the phone's keyboard for the name fields, full screen, the offline cache.
"use strict";

(function () {
  const build = window.railheadBuild || { version: "dev", sizes: {} };
  const loading = document.getElementById("loading");
  const fill = document.getElementById("loading-fill");
  const loadingText = document.getElementById("loading-text");
  const canvas = document.getElementById("canvas");
  const textInput = document.getElementById("text-input");
  let failed = false;

  // The page's own words, from the game's text table (web/package.py puts them in build.js), in
  // the language the game will speak: the one picked in its settings, else the device's.
  const words = build.texts || {};
  const language = (() => {
    let picked = "";
    try {
      picked = JSON.parse(localStorage.getItem("railhead-store") || "{}").Language || "";
    } catch (e) { /* no storage, or a damaged item: the device's language */ }
    const device = ((navigator.language || "").match(/^[a-z]+/i) || [""])[0].toLowerCase();
    return [picked, device].find((code) => code && words[code]) || "en";
  })();
  function say(key, values) {
    const pattern = (words[language] || {})[key] || (words.en || {})[key] || key;
    return pattern.replace(/\{(\w+)\}/g, (whole, name) => (values && name in values ? values[name] : whole));
  }
  loadingText.textContent = say("page.loading");

  function fail(message) {
    if (failed) return;
    failed = true;
    console.error(message);
    loading.hidden = true;
    document.getElementById("failure-text").textContent = message;
    document.getElementById("failure").hidden = false;
  }

  // Long presses, double taps and pinches belong to the game, not to the browser.
  for (const type of ["contextmenu", "dblclick", "gesturestart", "selectstart"])
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  // The hidden input that brings up a phone's keyboard. The game takes what was typed since its
  // last frame, and how many characters were erased.
  let typed = "";
  let erased = 0;
  let shown = "";
  textInput.addEventListener("input", () => {
    const now = textInput.value;
    if (now.startsWith(shown)) {
      typed += now.slice(shown.length);
    } else if (shown.startsWith(now)) {
      erased += shown.length - now.length;
    } else {  // a correction or a paste over the text: erase and type it again
      erased += shown.length;
      typed += now;
    }
    shown = now;
  });

  // A phone plays full screen: the first touch asks for it (only a gesture may), and for the
  // landscape lock that only a full-screen page can have where the browser allows it at all.
  if ((navigator.maxTouchPoints || 0) > 0 && document.fullscreenEnabled) {
    document.addEventListener("touchend", () => {
      if (document.fullscreenElement) return;
      document.documentElement.requestFullscreen({ navigationUI: "hide" }).then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(() => {});
      }).catch(() => {});
    }, { once: true });
  }

  // The notches' and rounded corners' reach, as the browser's env(safe-area-inset-*) tells a
  // hidden element's padding; read again only when the page's shape changes.
  const safeArea = document.getElementById("safe-area");
  let insets = [0, 0, 0, 0];
  function readInsets() {
    const style = getComputedStyle(safeArea);
    insets = [style.paddingLeft, style.paddingBottom, style.paddingRight, style.paddingTop].map((v) => parseFloat(v) || 0);
  }
  readInsets();
  window.addEventListener("resize", readInsets);
  window.addEventListener("orientationchange", readInsets);

  window.railheadPage = {
    safeInsets() { return insets; },
    focusText() {
      textInput.value = "";
      shown = "";
      textInput.focus({ preventScroll: true });
    },
    blurText() { textInput.blur(); },
    textFocused() { return document.activeElement === textInput; },
    takeTyped() {
      const taken = { text: typed, erased: erased };
      typed = "";
      erased = 0;
      return taken;
    },
    firstFrame() {
      loading.hidden = true;
      window.railheadReady = performance.now();
      offerOffline();
    },
    // The game's own word that it cannot start, with why.
    cannotStart: (why) => fail(say("page.cannot_start", { what: why })),
  };

  if (!window.WebAssembly) {
    fail(say("page.no_wasm"));
    return;
  }
  // A cheap look only (making a context takes a while): the game says the same when it cannot
  // get one.
  if (!window.WebGL2RenderingContext) {
    fail(say("page.no_webgl"));
    return;
  }

  // The offline copy: the two big files go into this build's cache from the downloads the page
  // makes anyway, and the service worker, asked for once they are in, fetches only the rest
  // (it would otherwise download the whole build a second time on a first visit). The game
  // never waits for any of it.
  const offline = "serviceWorker" in navigator && "caches" in window && location.protocol !== "file:";
  const copies = [];
  function keepCopy(name, response) {
    if (!offline || navigator.serviceWorker.controller) return;  // already played from the cache
    copies.push(caches.open("railhead-" + build.version).then((cache) => cache.put(name, response))
      .catch((e) => console.warn("no offline copy of " + name + ": " + e)));
  }
  function offerOffline() {
    if (!offline) return;
    Promise.all(copies).then(() => navigator.serviceWorker.register("sw.js"))
      .catch((e) => console.warn("no offline copy: " + e));
  }

  // Progress from the bytes received of the two big files, against their sizes at build time.
  const total = (build.sizes["railhead.wasm"] || 0) + (build.sizes["railhead.data"] || 0);
  let received = 0;
  function progressed(bytes) {
    received += bytes;
    const part = total > 0 ? Math.min(1, received / total) : 0;
    fill.style.width = (part * 100).toFixed(1) + "%";
    loadingText.textContent = part < 1 ? say("page.loading_percent", { percent: Math.round(part * 100) }) : say("page.starting");
  }

  function fetchCounted(name) {
    return fetch(name).then((response) => {
      if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
      keepCopy(name, response.clone());
      const reader = response.body.getReader();
      const counted = new ReadableStream({
        pull(controller) {
          return reader.read().then(({ done, value }) => {
            if (done) { controller.close(); return; }
            progressed(value.byteLength);
            controller.enqueue(value);
          });
        },
      });
      // Streaming compilation wants the wasm type whatever the server said.
      const type = name.endsWith(".wasm") ? "application/wasm" : response.headers.get("Content-Type") || "";
      return new Response(counted, { headers: { "Content-Type": type } });
    });
  }

  // The downloads start once the loading screen is on the glass: the player sees the page at
  // once, and nothing the game fetches stands before that first picture. The wasm is compiled
  // as it downloads, beside the data; only instantiating waits for railhead.js.
  // (A tab opened in the background gets no animation frame: the timer starts them there.)
  const painted = new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
    setTimeout(resolve, 250);
  });
  const compiled = painted.then(() => fetchCounted("railhead.wasm")).then((response) => WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(response)
    : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
  const data = painted.then(() => fetchCounted("railhead.data")).then((r) => r.arrayBuffer());
  const cannotStart = (what) => fail(say("page.could_not_start", { what: what }));

  window.Module = {
    canvas: canvas,
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    // The game's own scenes and fonts, already on their way.
    getPreloadedPackage: () => null,
    instantiateWasm(imports, done) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch((e) => cannotStart(say("page.code_not_loaded", { why: e.message })));
      return {};
    },
    onAbort: (what) => cannotStart(String(what)),
  };
  window.addEventListener("error", (e) => { if (!window.railheadReady) cannotStart(e.message); });

  data.then((buffer) => {
    window.Module.getPreloadedPackage = () => buffer;
    const script = document.createElement("script");
    script.src = "railhead.js";
    script.onerror = () => cannotStart(say("page.script_not_loaded"));
    document.body.appendChild(script);
  }).catch((e) => cannotStart(say("page.data_not_loaded", { why: e.message })));
})();
