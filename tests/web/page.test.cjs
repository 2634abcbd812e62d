// The web page in a real browser: headless Chromium with its software WebGL 2, driven over the
// DevTools protocol. Builds nothing: it serves build/web/page (./scripts/web.sh --build-only).
//   node tests/web/page.test.cjs [--shots <folder>]
//   node tests/web/page.test.cjs --level    the autopilot's whole level instead (a minute or two)
// Exits non-zero naming the first check that failed.
"use strict";
const {spawn} = require("child_process");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const pageDir = process.env.DL_WEB_PAGE || path.join(root, "build/web/page");
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const shots = process.argv.includes("--shots") ? process.argv[process.argv.indexOf("--shots") + 1] : null;
// A phone: 390 x 844 CSS pixels at a pixel ratio of 3, held upright, by touch.
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

function fail(why) {
  throw new Error(why);
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(root, "platform/web/serve.py"), pageDir, "0", "-q"]);
    server.stdout.on("data", (d) => {
      const m = /localhost:(\d+)/.exec(String(d));
      if (m) resolve({server, url: `http://localhost:${m[1]}/`});
    });
    server.on("exit", (code) => reject(new Error(`the page's server stopped (${code})`)));
  });
}

// The game's state as its headless dump gives it.
const dump = (page) =>
  page.evaluate(() => (window.dreadlanes ? window.dreadlanes.dump() : {frame: -1, scene: -1, runner: null}));

async function waitFor(page, what, test, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const d = await dump(page);
    if (test(d)) return d;
    if (Date.now() > until) fail(`${what}: not within ${timeoutMs} ms (frame ${d.frame}, scene ${d.scene})`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Counts over the picture as the player sees it: lit pixels and distinct colours.
async function pictureFigures(page) {
  const png = await page.screenshot({encoding: "base64"});
  return page.evaluate(async (b64) => {
    const blob = await (await fetch("data:image/png;base64," + b64)).blob();
    const img = await createImageBitmap(blob);
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, img.width, img.height).data;
    let bright = 0;
    const colours = new Set();
    for (let i = 0; i < px.length; i += 4 * 7) {
      if (px[i] + px[i + 1] + px[i + 2] > 600) ++bright;
      colours.add((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | (px[i + 2] >> 3));
    }
    return {width: img.width, height: img.height, bright: bright / (px.length / 28), colours: colours.size};
  }, png);
}

async function swipe(page, fromX, toX, y) {
  const cdp = await page.target().createCDPSession();
  const steps = 6;
  const point = (x) => [{x, y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
  await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: point(fromX)});
  for (let k = 1; k <= steps; ++k) {
    await cdp.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: point(fromX + ((toX - fromX) * k) / steps)});
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
}

// The stored form of platform/web/WebPreferences.cpp: a header, one line a key, and a closing line
// with the count and an FNV-1a hash of all before it.
function record(entries) {
  let body = "dreadlanes-prefs 1\n";
  for (const [key, value] of Object.entries(entries).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)))
    body += (typeof value === "number" ? "i" : "s") + "\t" + key + "\t" + value + "\n";
  let h = 0xcbf29ce484222325n;
  for (const byte of Buffer.from(body, "utf8")) h = ((h ^ BigInt(byte)) * 0x100000001b3n) & 0xffffffffffffffffn;
  return body + `end ${Object.keys(entries).length} ${h.toString(16).padStart(16, "0")}\n`;
}

const kRecord = "dreadlanes.prefs";

// The page's database as platform/web/shell/page.js keeps it, read or written from any document of
// the page's origin: "get", "put", "delete" a record by name, or "clear" them all.
function stored(page, action, name = null, value = null) {
  return page.evaluate((action, name, value) => new Promise((resolve, reject) => {
    const opening = indexedDB.open("dreadlanes", 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore("records");
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const tx = db.transaction("records", action === "get" ? "readonly" : "readwrite");
      const records = tx.objectStore("records");
      let result = null;
      if (action === "get") records.get(name).onsuccess = (e) => { result = e.target.result === undefined ? null : e.target.result; };
      else if (action === "put") records.put(value, name);
      else if (action === "delete") records.delete(name);
      else records.clear();
      tx.oncomplete = () => { db.close(); resolve(result); };
      tx.onabort = () => { db.close(); reject(tx.error); };
    };
  }), action, name, value);
}

// Every save the game handed over is written (or refused).
const saved = (page) => page.evaluate(() => window.dreadlanes.saved());

// What a reload finds: a record the game wrote, one put there as a closed tab leaves it, and a
// damaged one, which the page must leave exactly as it is without starting the game over it.
async function storage(browser, url, problems) {
  const errors = [];
  const watch = (p) => {
    p.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    p.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  };
  let page = await browser.newPage();
  await page.setViewport(phone);
  watch(page);
  await page.goto(url, {waitUntil: "load"});
  await waitFor(page, "the menu", (d) => d.scene === 0 && d.frame > 10);

  // Written from another document of the page's origin, with the game gone: a running game saves
  // its own on the way out.
  const put = async (text) => {
    await page.goto(url + "page.js", {waitUntil: "load"});
    await stored(page, "put", kRecord, text);
    await page.goto(url, {waitUntil: "load"});
  };
  await put(record({best: 1234, played: 3}));
  const kept = await waitFor(page, "the menu after a reload", (d) => d.scene === 0 && d.frame > 10);
  if (kept.prefs.best !== 1234 || kept.prefs.played !== 3)
    fail(`a reload reads best ${kept.prefs.best} and played ${kept.prefs.played}, not 1234 and 3`);

  // What a run saves is still there after a reload, and in a new page once this one is closed.
  await page.touchscreen.tap(phone.width / 2, phone.height * 0.564);
  await waitFor(page, "the run", (d) => d.scene === 1 && d.runner);
  const ran = (await dump(page)).prefs;
  if (ran.played !== 4) fail(`a run started leaves played at ${ran.played}, not 4`);
  await saved(page);
  await page.reload({waitUntil: "load"});
  const reloaded = await waitFor(page, "the menu after the run", (d) => d.scene === 0 && d.frame > 10);
  if (JSON.stringify(reloaded.prefs) !== JSON.stringify(ran))
    fail(`a reload reads ${JSON.stringify(reloaded.prefs)}, the run saved ${JSON.stringify(ran)}`);
  await page.close();
  page = await browser.newPage();
  await page.setViewport(phone);
  watch(page);
  await page.goto(url, {waitUntil: "load"});
  const reopened = await waitFor(page, "the menu in a new page", (d) => d.scene === 0 && d.frame > 10);
  if (JSON.stringify(reopened.prefs) !== JSON.stringify(ran))
    fail(`a page opened after a closed one reads ${JSON.stringify(reopened.prefs)}, not ${JSON.stringify(ran)}`);

  const damaged = record({best: 1234, played: 3}).replace("1234", "1284");
  await put(damaged);
  await page.waitForFunction(() => document.getElementById("note").textContent.includes("fails its check"),
                             {timeout: 20000});
  const after = await stored(page, "get", kRecord);
  if (after !== damaged) fail("the damaged record was changed");
  if (await page.evaluate(() => window.dreadlanes && window.dreadlanes.framesDrawn()))
    fail("the game started over a damaged record");
  if (!errors.some((e) => e.includes("fails its check"))) fail("the damaged record was not told as an error");

  // A record an earlier build left in local storage is moved into the database as it is, once.
  await page.goto(url + "page.js", {waitUntil: "load"});
  await stored(page, "clear");
  const older = record({best: 777, played: 9});
  await page.evaluate((name, value) => localStorage.setItem(name, value), kRecord, older);
  await page.goto(url, {waitUntil: "load"});
  const moved = await waitFor(page, "the menu over a moved record", (d) => d.scene === 0 && d.frame > 10);
  if (moved.prefs.best !== 777 || moved.prefs.played !== 9) fail(`the moved record reads ${JSON.stringify(moved.prefs)}`);
  if ((await page.evaluate((name) => localStorage.getItem(name), kRecord)) !== null)
    fail("the moved record is still in local storage");
  // A damaged one is moved as it is, and left so.
  await page.goto(url + "page.js", {waitUntil: "load"});
  await stored(page, "clear");
  await page.evaluate((name, value) => localStorage.setItem(name, value), kRecord, damaged);
  await page.goto(url, {waitUntil: "load"});
  await page.waitForFunction(() => document.getElementById("note").textContent.includes("fails its check"),
                             {timeout: 20000});
  if ((await stored(page, "get", kRecord)) !== damaged) fail("the damaged record was not moved as it was");
  if ((await page.evaluate((name) => localStorage.getItem(name), kRecord)) !== null)
    fail("the moved damaged record is still in local storage");

  // A full storage fails the save that starting a run makes: told as the desktop tells it, and the
  // run goes on.
  await stored(page, "clear");
  await page.goto(url, {waitUntil: "load"});
  await waitFor(page, "the menu on a fresh storage", (d) => d.scene === 0 && d.frame > 10);
  // Headless Chromium does not hold its database to a quota it is given (Storage.overrideQuotaForOrigin
  // lets every write through), so the page's writes are refused as a full disk refuses them: the
  // transaction aborts with a QuotaExceededError, after the game has handed the record over.
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const r = put.apply(this, args);
      Object.defineProperty(this.transaction, "error", {value: new DOMException("full", "QuotaExceededError")});
      this.transaction.abort();
      return r;
    };
  });
  await page.touchscreen.tap(phone.width / 2, phone.height * 0.564);
  await waitFor(page, "the run on a full storage", (d) => d.scene === 1 && d.runner);
  await saved(page);
  await new Promise((r) => setTimeout(r, 300));
  if (!errors.some((e) => e.includes("save: cannot save preferences to the browser's storage: QuotaExceededError")))
    fail(`a save on a full storage was not told: ${JSON.stringify(errors)}`);
  await stored(page, "clear");
  await put(record({best: 1234, played: 3}));
  await waitFor(page, "the menu", (d) => d.scene === 0 && d.frame > 10);

  // Full screen chosen in the settings: the page goes full screen at the first touch, and the game's
  // flag follows when the browser leaves it.
  await put(record({fullScreen: 1}));
  await waitFor(page, "the menu, full screen chosen", (d) => d.scene === 0 && d.frame > 10);
  if (await page.evaluate(() => document.fullscreenElement !== null)) fail("full screen before a touch");
  await page.touchscreen.tap(phone.width / 2, phone.height * 0.1);
  await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 5000});
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 5000});
  await new Promise((r) => setTimeout(r, 300));
  await page.touchscreen.tap(phone.width / 2, phone.height * 0.1);
  await new Promise((r) => setTimeout(r, 300));
  if (await page.evaluate(() => document.fullscreenElement !== null)) fail("full screen again after the browser left it");

  // With the record gone, its last good copy still holds progress: left alone as well.
  await page.goto(url + "page.js", {waitUntil: "load"});
  await stored(page, "delete", kRecord);
  await page.goto(url, {waitUntil: "load"});
  await page.waitForFunction(() => document.getElementById("note").textContent.includes("last good copy"),
                             {timeout: 20000});
  await stored(page, "clear");
  await page.close();
}

// An app to install, and after the first visit it plays with no network, from what its worker kept.
async function offline(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.goto(url, {waitUntil: "load"});
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitFor(page, "the menu online", (d) => d.scene === 0 && d.frame > 10);
  // Installable as an app: the browser finds nothing missing in its manifest, icons and worker.
  const cdp = await page.target().createCDPSession();
  const {installabilityErrors} = await cdp.send("Page.getInstallabilityErrors");
  if (installabilityErrors.length) fail(`not installable: ${JSON.stringify(installabilityErrors)}`);
  await page.setOfflineMode(true);
  await page.reload({waitUntil: "load"});
  await page.waitForFunction(() => window.dreadlanes && window.dreadlanes.framesDrawn() > 0, {polling: "raf", timeout: 30000});
  await waitFor(page, "the menu offline", (d) => d.scene === 0 && d.frame > 10);
  await page.setOfflineMode(false);
  await page.close();
}

// The phone turned on its side: the menu fits the wide picture as it fits the tall one.
async function landscape(browser, url) {
  const page = await browser.newPage();
  const wide = {...phone, width: phone.height, height: phone.width};
  await page.setViewport(wide);
  await page.goto(url, {waitUntil: "load"});
  const menu = await waitFor(page, "the menu on its side", (d) => d.scene === 0 && d.frame > 30);
  const fig = await pictureFigures(page);
  if (fig.width !== wide.width * wide.deviceScaleFactor || fig.height !== wide.height * wide.deviceScaleFactor)
    fail(`the picture on its side is ${fig.width} x ${fig.height}`);
  if (fig.colours < 40 || fig.bright < 0.005) fail(`the menu on its side is not drawn (${JSON.stringify(fig)})`);
  if (menu.prefs === undefined) fail("no dump on its side");
  if (shots) await page.screenshot({path: path.join(shots, "web-menu-844x390.png")});
  await page.close();
}

// The autopilot plays a whole level, unpaced, to the end screen: about 13 minutes of play.
async function level(browser, url, problems) {
  const page = await browser.newPage();
  await page.setViewport({width: 540, height: 960, deviceScaleFactor: 1});
  await page.goto(url + "page.js", {waitUntil: "load"});
  await stored(page, "clear");
  page.on("console", (m) => {
    if (["error", "warn", "warning"].includes(m.type())) problems.push(`console.${m.type()}: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("response", (r) => r.status() >= 400 && problems.push(`${r.status()}: ${r.url()}`));
  await page.goto(url, {waitUntil: "load"});
  const fresh = await waitFor(page, "the menu", (d) => d.scene === 0 && d.texts && d.texts.Balance !== undefined);
  if (fresh.texts.Balance !== "0") fail(`a fresh storage starts with a balance of ${fresh.texts.Balance}`);
  await page.goto(url + "?autoplay&steps=60", {waitUntil: "load"});
  // The end screen is the HUD's ending overlay (what the autopilot reads as a level ended).
  const end = await waitFor(page, "the end screen", (d) => d.runner && d.panels && d.panels.includes("Ending"), 300000);
  await new Promise((r) => setTimeout(r, 1500));
  const health = end.runner.health;
  if (!(health > 0)) fail(`the level ended with health ${health}`);
  if (shots) await page.screenshot({path: path.join(shots, "web-level-end-540x960.png")});
  console.log(`level: ended at frame ${end.frame} with health ${health}`);

  // What the level earned is still there after a reload: the coins and the best score.
  await page.goto(url, {waitUntil: "load"});
  const back = await waitFor(page, "the menu after the level", (d) => d.scene === 0 && d.texts && d.texts.Balance !== undefined);
  if (!(Number(back.texts.Balance) > 0)) fail(`the coins earned are gone after a reload: balance ${back.texts.Balance}`);
  if (String(back.prefs.best) !== end.texts.EndingScore)
    fail(`the best score after a reload is ${back.prefs.best}, the level scored ${end.texts.EndingScore}`);
  console.log(`level: ${back.texts.Balance} coins and a best of ${back.prefs.best} after a reload`);
  await saved(page);
  await page.close();
  // And in a new page once the tab is closed.
  const again = await browser.newPage();
  await again.setViewport({width: 540, height: 960, deviceScaleFactor: 1});
  await again.goto(url, {waitUntil: "load"});
  const reopened = await waitFor(again, "the menu in a new page", (d) => d.scene === 0 && d.texts && d.texts.Balance !== undefined);
  if (reopened.texts.Balance !== back.texts.Balance || reopened.prefs.best !== back.prefs.best)
    fail(`a new page reads ${reopened.texts.Balance} coins and a best of ${reopened.prefs.best}`);
  await stored(again, "clear");
  await again.close();
}

async function main() {
  const t0 = Date.now();
  const {server, url} = await serve();
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: "new",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox", "--autoplay-policy=user-gesture-required"],
  });
  const problems = [];
  try {
    if (process.argv.includes("--level")) {
      await level(browser, url, problems);
      if (problems.length) fail(problems.join("\n"));
      console.log(`web level: passed in ${((Date.now() - t0) / 1000).toFixed(1)} s`);
      return;
    }
    const page = await browser.newPage();
    await page.setViewport(phone);
    page.on("console", (m) => {
      if (["error", "warn", "warning"].includes(m.type())) problems.push(`console.${m.type()}: ${m.text()}`);
    });
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    page.on("requestfailed", (r) => problems.push(`request failed: ${r.url()}`));

    // Loads, and draws its first frame.
    await page.goto(url, {waitUntil: "load"});
    await page.waitForFunction(() => window.dreadlanes && window.dreadlanes.framesDrawn() > 0,
                               {polling: "raf", timeout: 30000});
    const firstFrameMs = await page.evaluate(() => performance.now());
    console.log(`first frame ${firstFrameMs.toFixed(0)} ms after the page was asked for`);
    const menu = await waitFor(page, "the menu", (d) => d.scene === 0 && d.frame > 30);

    // The menu as drawn: a dark picture with the title and the buttons' words lit.
    const fig = await pictureFigures(page);
    if (fig.width !== phone.width * phone.deviceScaleFactor) fail(`the picture is ${fig.width} pixels wide`);
    if (fig.colours < 40) fail(`the menu's picture has ${fig.colours} colours: not drawn`);
    if (fig.bright < 0.005 || fig.bright > 0.3) fail(`the menu's lit share is ${fig.bright}: no text, or no dark`);
    if (shots) await page.screenshot({path: path.join(shots, "web-menu-390x844.png")});

    // A tap on Start, then a swipe across the corridor moves the runner to another lane.
    await page.touchscreen.tap(phone.width / 2, phone.height * 0.564);
    const running = await waitFor(page, "the run after a tap on Start", (d) => d.scene === 1 && d.runner);
    // The tap was the first touch: the browser plays the mix from it.
    const audio = await page.evaluate(() => window.Module.dlAudio ? window.Module.dlAudio.state : "none");
    if (audio !== "running") fail(`sound after the first touch: ${audio}`);
    await new Promise((r) => setTimeout(r, 1500));
    const before = (await dump(page)).runner.destination;
    const toRight = before <= 0;
    await swipe(page, phone.width * (toRight ? 0.3 : 0.7), phone.width * (toRight ? 0.7 : 0.3), phone.height * 0.6);
    const moved = await waitFor(page, "a lane change after a swipe", (d) => d.runner && d.runner.destination !== before, 3000);
    if (toRight !== moved.runner.destination > before) fail(`swiped ${toRight ? "right" : "left"}, moved the other way`);
    console.log(`swipe: lane ${before} -> ${moved.runner.destination} (menu at frame ${menu.frame}, run from ${running.frame})`);
    if (shots) await page.screenshot({path: path.join(shots, "web-run-390x844.png")});
    // A key by its place swipes as well: back the other way.
    await new Promise((r) => setTimeout(r, 600));
    await page.keyboard.press(toRight ? "ArrowLeft" : "ArrowRight");
    const keyed = await waitFor(page, "a lane change after an arrow key", (d) => d.runner.destination !== moved.runner.destination, 3000);
    if (toRight !== keyed.runner.destination < moved.runner.destination) fail("the arrow key moved the runner the wrong way");

    // A game pad. The DevTools protocol has no pad to plug in, so the browser's list of pads is
    // stood in for; the game polls it each step as it polls a real one. A pad in the standard
    // layout moves the runner by its d-pad and its stick; one in no known layout does nothing. A
    // door locks the lanes for a while whatever is pressed: a pad that moves nothing is at fault
    // only if the arrow key then moves the runner.
    await page.evaluate(() => {
      const pad = {id: "pad", index: 0, connected: true, mapping: "standard", timestamp: 0, axes: [0, 0, 0, 0],
                   buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))};
      window.testPad = pad;
      navigator.getGamepads = () => [pad, null, null, null];
    });
    const padSet = (change) => page.evaluate((c) => {
      const pad = window.testPad;
      if (c.mapping !== undefined) pad.mapping = c.mapping;
      if (c.button !== undefined) pad.buttons[c.button] = {pressed: c.on, touched: c.on, value: c.on ? 1 : 0};
      if (c.axis !== undefined) pad.axes[c.axis] = c.value;
      ++pad.timestamp;
    }, change);
    const laneAfter = async (from, ms) => {
      for (const until = Date.now() + ms; Date.now() < until;) {
        const to = (await dump(page)).runner.destination;
        if (to !== from) return to;
        await new Promise((r) => setTimeout(r, 50));
      }
      return from;
    };
    for (const {what, push, free, moves} of [
      {what: "the d-pad", push: (dir) => ({button: dir > 0 ? 15 : 14, on: true}), free: (dir) => ({button: dir > 0 ? 15 : 14, on: false}), moves: true},
      {what: "the stick", push: (dir) => ({axis: 0, value: 0.9 * dir}), free: () => ({axis: 0, value: 0}), moves: true},
      {what: "a pad in no known layout", push: (dir) => ({mapping: "", button: dir > 0 ? 15 : 14, on: true}),
       free: (dir) => ({mapping: "standard", button: dir > 0 ? 15 : 14, on: false}), moves: false},
    ]) {
      let told = false;
      for (let attempt = 0; attempt < 8 && !told; ++attempt) {
        await new Promise((r) => setTimeout(r, 300));
        const from = (await dump(page)).runner.destination;
        const dir = from <= 0 ? 1 : -1;
        await padSet(push(dir));
        const to = await laneAfter(from, 700);
        await padSet(free(dir));
        if (to !== from) {
          if (!moves) fail(`${what} moved the runner`);
          if (Math.sign(to - from) !== dir) fail(`${what} moved the runner the wrong way`);
          told = true;
          continue;
        }
        await page.keyboard.press(dir > 0 ? "ArrowRight" : "ArrowLeft");
        const keyed = await laneAfter(from, 700);
        if (keyed !== from) {
          if (moves) fail(`${what} did not move the runner, the arrow key did`);
          told = true;
        }
      }
      if (!told) fail(`${what}: the lanes stayed locked`);
    }

    // The pad's Start opens the pause menu, and its B closes it, as the desktop's controller does.
    const press = async (button) => {
      await padSet({button, on: true});
      await new Promise((r) => setTimeout(r, 200));
      await padSet({button, on: false});
    };
    const playing = JSON.stringify((await dump(page)).panels);
    await press(9);
    const paused = await waitFor(page, "the pause menu from the pad's Start", (d) => JSON.stringify(d.panels) !== playing, 3000);
    if (!paused.panels.includes("MenuPanel")) fail(`the pad's Start showed ${JSON.stringify(paused.panels)}, no pause menu`);
    await press(1);
    await waitFor(page, "the run again from the pad's B", (d) => JSON.stringify(d.panels) === playing, 3000);


    // Another tab over it hides the page: the run pauses, and stays paused once it is back.
    const other = await browser.newPage();
    await other.bringToFront();
    await new Promise((r) => setTimeout(r, 300));
    await other.close();
    await page.bringToFront();
    const back = await page.evaluate(() => window.dreadlanes.framesDrawn());
    const held = (await dump(page)).runner.position;
    await new Promise((r) => setTimeout(r, 1000));
    const later = (await dump(page)).runner.position;
    if ((await page.evaluate(() => window.dreadlanes.framesDrawn())) <= back) fail("no frames after the page came back");
    if (later[2] !== held[2]) fail(`the run went on after the page was hidden: z ${held[2]} -> ${later[2]}`);
    if (shots) await page.screenshot({path: path.join(shots, "web-paused-390x844.png")});
    await page.close();

    await offline(browser, url);
    await storage(browser, url, problems);
    await landscape(browser, url);

    if (problems.length) fail(problems.join("\n"));
    console.log(`web page: all checks passed in ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => {
  console.error(`web page: FAILED: ${e.message}`);
  process.exit(1);
});
