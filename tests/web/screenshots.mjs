// Pictures of the game from the browser: the title, and for each mini-game kind its stage's start and
// a moment of its play, each from a save at the first stage of that kind.
// Usage: node --experimental-websocket tests/web/screenshots.mjs WEB_DIR DATA_DIR OUT_DIR [STAGE...]
// (only the kinds first met at those stages, when any are named)
// (needs the sqlite3 command to write the saves)
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { Browser, serve } from "./Browser.mjs";

const [webDir, dataDir, outDir] = process.argv.slice(2, 5).map((path) => resolve(path));
const onlyStages = new Set(process.argv.slice(5).map(Number));
mkdirSync(outDir, { recursive: true });
const Group = "MasterDataM";
const CeilingSeconds = 1800;
const stages = JSON.parse(readFileSync(join(dataDir, "masterdata", `${Group}.json`), "utf8")).stage;
const firstOfKind = new Map();
for (const row of stages) if (!firstOfKind.has(row.miniGame)) firstOfKind.set(row.miniGame, row.id);

const scratch = mkdtempSync(join(tmpdir(), "brindle-shots-"));
function saveAtStage(stage) {
  const db = join(scratch, `stage-${stage}.db`);
  rmSync(db, { force: true });
  execFileSync("sqlite3", [db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);" +
    `INSERT INTO prefs VALUES ('StageCount', ${stage}), ('MasterDataName', '${Group}'), ('Version', 'v0.1.0');`]);
  return [...readFileSync(db)];
}

const server = await serve(webDir);
const browser = await Browser.launch();
try {
  await browser.openPage();
  for (const [kind, stage] of firstOfKind) {
    if (onlyStages.size && !onlyStages.has(stage)) continue;
    const dir = `/shots-${stage}`;
    // The first stage opens straight on its checkout; the others on the title, with a start button.
    const start = stage === 1 ? [] : ["button StartButton"];
    const script = ["wait 90", "screenshot /tmp/title.png", ...start, "wait 150", "screenshot /tmp/play.png",
      "quit", ""].join("\n");
    const query = `offscreen&seed=7&ads=instant&save-dir=${dir}&script=/tmp/shots.script`;
    await browser.load(`http://127.0.0.1:${server.address().port}/index.html?${query}`,
      { [`${dir}/player.db`]: saveAtStage(stage), "/tmp/shots.script": script });
    const exitCode = await browser.waitForExit(CeilingSeconds);
    const taken = await browser.evaluate("['title', 'play'].filter((n) => FS.analyzePath('/tmp/' + n + '.png').exists)");
    for (const name of taken) {
      writeFileSync(join(outDir, `stage${stage}-kind${kind}-${name}.png`), await browser.readFile(`/tmp/${name}.png`));
      await browser.evaluate(`FS.unlink('/tmp/${name}.png')`);
    }
    if (exitCode !== 0) console.log(`stage ${stage} (kind ${kind}): ended with ${exitCode}: ${browser.console.join(" | ")}`);
    console.log(`stage ${stage} (kind ${kind}): pictures taken`);
  }
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
