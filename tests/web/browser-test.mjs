// The game in a real browser: headless Chromium with software WebGL2 plays the built page and its
// reports are compared with the native headless game's for the same seed and input.
// Usage: node --experimental-websocket tests/web/browser-test.mjs WEB_DIR NATIVE_EXECUTABLE OUT_DIR
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { Browser, serve } from "./Browser.mjs";

const [webDir, nativeGame, outDir] = process.argv.slice(2).map((path) => resolve(path));
if (!outDir) {
  console.error("usage: browser-test.mjs WEB_DIR NATIVE_EXECUTABLE OUT_DIR");
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });
const Stages = Number(process.env.BRINDLE_WEB_STAGES ?? 3);
const Seed = 7;
// Software rendering on a loaded two-core machine: minutes, not seconds, for a few stages.
const RunCeilingSeconds = 1800;
const SaveDir = "/home/web_user/.local/share/brindle-mart";
// A fresh save opens on the first checkout: swipe the goods round, tap, and let the game go on.
const Script = [
  "wait 30", "expect-state InGame", "drag 150 500 400 500 20", "wait 40", "drag 400 450 150 450 15",
  "tap 270 480", "wait 2s", "quit", ""].join("\n");

const scratch = mkdtempSync(join(tmpdir(), "brindle-web-test-"));

function nativeReport(name, args) {
  const report = join(scratch, `${name}.json`);
  execFileSync(nativeGame, ["--headless", "--save-dir", join(scratch, `${name}-save`), "--report", report, ...args],
    { env: { ...process.env, SDL_AUDIODRIVER: "dummy" }, stdio: ["ignore", "ignore", "inherit"] });
  return JSON.parse(readFileSync(report, "utf8"));
}

// Everything but the figures of the wall clock, which no two runs share.
function comparable(report) {
  const { wallSeconds, frameMs, ...rest } = report;
  return rest;
}

function pageUrl(server, options) {
  const query = Object.entries(options).map(([key, value]) =>
    value === true ? encodeURIComponent(key) : `${encodeURIComponent(key)}=${encodeURIComponent(value)}`);
  return `http://127.0.0.1:${server.address().port}/index.html?${query.join("&")}`;
}

async function browserReport(browser, server, options, files = {}) {
  await browser.load(pageUrl(server, { offscreen: true, report: "/tmp/report.json", ...options }), files);
  const exitCode = await browser.waitForExit(RunCeilingSeconds);
  assert.equal(exitCode, 0, "the run in the page ends well; its log:\n" + browser.console.join("\n"));
  return JSON.parse((await browser.readFile("/tmp/report.json")).toString("utf8"));
}

const results = [];
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push(`ok   ${name} (${Math.round((Date.now() - started) / 1000)} s)`);
  } catch (error) {
    results.push(`FAIL ${name}: ${error.stack ?? error}`);
  }
  console.log(results.at(-1));
}

const server = await serve(webDir);
const browser = await Browser.launch();
try {
  await browser.openPage();

  await check("the title screen draws in the page", async () => {
    await browser.load(pageUrl(server, { seed: Seed }));
    await browser.waitFor("window.brindleStarted === true", RunCeilingSeconds);
    // A few frames on, whatever the machine's speed: the page counts the frames it has drawn.
    await browser.waitFor("Module.brindleFrames > 30", RunCeilingSeconds);
    writeFileSync(join(outDir, "title.png"), await browser.screenshot());
  });

  let autoplay;
  await check(`an autoplay of ${Stages} stages gives the native report`, async () => {
    const options = { autoplay: true, stages: Stages, seed: Seed, "app-version": "web-test" };
    const native = nativeReport("autoplay", ["--autoplay", "--stages", String(Stages), "--seed", String(Seed),
      "--app-version", "web-test"]);
    autoplay = await browserReport(browser, server, options);
    assert.equal(autoplay.stages.length, Stages);
    assert.deepEqual(comparable(autoplay), comparable(native));
    writeFileSync(join(outDir, "autoplay-end.png"), await browser.screenshot());
  });

  await check("a reload keeps the progress", async () => {
    assert.ok(autoplay, "needs the autoplay's save");
    const reloaded = await browserReport(browser, server, { frames: 10, seed: Seed, "app-version": "web-test" });
    assert.ok(autoplay.final.StageCount > 1);
    assert.equal(reloaded.final.StageCount, autoplay.final.StageCount);
    assert.equal(reloaded.final.CoinCount, autoplay.final.CoinCount);
  });

  await check("a scripted run gives the native report", async () => {
    const native = nativeReport("script", ["--script", writeScript(), "--seed", String(Seed), "--app-version",
      "web-test"]);
    const played = await browserReport(browser, server,
      { script: "/tmp/run.script", seed: Seed, "save-dir": "/scripted", "app-version": "web-test" },
      { "/tmp/run.script": Script });
    assert.deepEqual(comparable(played), comparable(native));
  });

  await check("a damaged save is set aside and the game starts afresh", async () => {
    const played = await browserReport(browser, server, { frames: 10, seed: Seed, "save-dir": "/damaged" },
      { "/damaged/player.db": "this is not a database, but somebody's progress" });
    assert.equal(played.final.StageCount, 1);
    const kept = await browser.evaluate("FS.readdir('/damaged').filter((name) => name.startsWith('player.db.corrupt-'))");
    assert.equal(kept.length, 1, "the damaged file is kept beside the new store");
    const contents = await browser.readFile(`/damaged/${kept[0]}`);
    assert.equal(contents.toString("utf8"), "this is not a database, but somebody's progress");
  });
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}

function writeScript() {
  const path = join(scratch, "run.script");
  writeFileSync(path, Script);
  return path;
}

const failed = results.filter((line) => line.startsWith("FAIL"));
console.log(`browser tests: ${results.length - failed.length} passed, ${failed.length} failed`);
process.exit(failed.length ? 1 : 0);
