// Frame times of the page in headless Chromium at 540 x 960, the autopilot playing, beside a
// minimal WebGL 2 page in the same run. Prints the median and 99th percentile of the time between
// animation frames and of the page's own work in a frame (steps and picture, as the page's thread
// spent them; the GL work itself runs on after, in the browser).
//   node tests/web/bench/frames.cjs [frames]
"use strict";
const {spawn} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../../..");
const frames = Number(process.argv[2] || 600);
const size = {width: 540, height: 960, deviceScaleFactor: 1};

function figures(ms) {
  const s = [...ms].sort((a, b) => a - b);
  const at = (p) => s[Math.min(s.length - 1, Math.max(0, Math.ceil(p * s.length) - 1))];
  return `frames ${s.length} median ${at(0.5).toFixed(1)} ms p99 ${at(0.99).toFixed(1)} ms`;
}

async function main() {
  // The built page and the minimal one, served together.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "dl-web-bench-"));
  for (const f of fs.readdirSync(path.join(root, "build/web/page")))
    fs.copyFileSync(path.join(root, "build/web/page", f), path.join(dir, f));
  fs.copyFileSync(path.join(__dirname, "minimal.html"), path.join(dir, "minimal.html"));
  const server = spawn("python3", [path.join(root, "platform/web/serve.py"), dir, "0", "-q"]);
  const url = await new Promise((resolve) =>
    server.stdout.on("data", (d) => { const m = /localhost:(\d+)/.exec(String(d)); if (m) resolve(`http://localhost:${m[1]}/`); }));
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: "new",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox"]});
  try {
    const page = await browser.newPage();
    await page.setViewport(size);
    await page.goto(url + "?autoplay", {waitUntil: "load"});
    await page.waitForFunction(() => window.dreadlanes && window.dreadlanes.dump().scene === 1, {timeout: 60000, polling: 200});
    const game = await page.evaluate((n) => new Promise((resolve) => {
      const gaps = [], work = [];
      let last = performance.now(), drawn = window.dreadlanes.framesDrawn();
      const tick = () => {
        const now = performance.now();
        const d = window.dreadlanes.framesDrawn();
        if (d !== drawn) { gaps.push(now - last); work.push(window.dreadlanes.lastFrameMs()); last = now; drawn = d; }
        if (gaps.length < n) requestAnimationFrame(tick); else resolve({gaps, work});
      };
      requestAnimationFrame(tick);
    }), frames);
    await page.goto(url + "minimal.html", {waitUntil: "load"});
    const minimal = await page.evaluate((n) => new Promise((resolve) => {
      const gaps = []; let last = performance.now();
      const tick = () => { const now = performance.now(); gaps.push(now - last); last = now;
        if (gaps.length < n) requestAnimationFrame(tick); else resolve({gaps, work: window.frameMs.slice(-n)}); };
      requestAnimationFrame(tick);
    }), frames);
    console.log(`game, between frames:    ${figures(game.gaps)}`);
    console.log(`game, its own work:      ${figures(game.work)}`);
    console.log(`minimal, between frames: ${figures(minimal.gaps)}`);
    console.log(`minimal, its own work:   ${figures(minimal.work)}`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

main().catch((e) => { console.error(`bench: ${e.message}`); process.exit(1); });
