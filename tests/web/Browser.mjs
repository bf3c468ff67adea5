// Headless Chromium over the DevTools protocol, with software WebGL2, and a static file server
// for the built page. Waits are on progress the page reports, each with a generous ceiling.
import { spawn } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

const ContentTypes = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".txt": "text/plain",
};

// Serves the files under root and nothing outside it.
export function serve(root) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://page").pathname));
    const file = join(root, path === "/" ? "index.html" : path);
    if (!file.startsWith(root)) return response.writeHead(403).end();
    try {
      if (!statSync(file).isFile()) throw new Error("not a file");
      response.writeHead(200, { "Content-Type": ContentTypes[extname(file)] ?? "application/octet-stream" });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Browser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), "brindle-chromium-"));
    const args = ["--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--remote-debugging-port=0", `--user-data-dir=${profile}`, "--window-size=540,960",
      "--no-first-run", "--no-default-browser-check", "--disable-breakpad", "--disable-crash-reporter", "--autoplay-policy=no-user-gesture-required",
      "about:blank"];
    // Chromium refuses its sandbox to root (CI runs as root).
    if (process.getuid?.() === 0) args.unshift("--no-sandbox");
    const child = spawn(process.env.CHROMIUM ?? "chromium", args, { stdio: ["ignore", "ignore", "pipe"] });
    const endpoint = await new Promise((resolve, reject) => {
      let text = "";
      const ceiling = setTimeout(() => reject(new Error("chromium did not start:\n" + text)), 120000);
      child.stderr.on("data", (chunk) => {
        text += chunk;
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
        if (found) { clearTimeout(ceiling); resolve(found[1]); }
      });
      child.on("exit", (code) => reject(new Error(`chromium exited (${code}):\n${text}`)));
    });
    const browser = new Browser(child, profile, new WebSocket(endpoint));
    await new Promise((resolve, reject) => {
      browser.socket.onopen = resolve;
      browser.socket.onerror = () => reject(new Error("cannot reach chromium's DevTools"));
    });
    return browser;
  }

  constructor(child, profile, socket) {
    this.child = child;
    this.profile = profile;
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.console = [];
    this.exceptions = [];
    socket.onmessage = (event) => this.receive(JSON.parse(event.data));
  }

  receive(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(message.error.message));
      else resolve(message.result);
    } else if (message.method === "Runtime.consoleAPICalled") {
      const line = message.params.args.map((arg) => arg.value ?? arg.description ?? "").join(" ");
      this.console.push(line);
      if (process.env.BRINDLE_WEB_VERBOSE) console.log("page: " + line);
    } else if (message.method === "Runtime.exceptionThrown") {
      const details = message.params.exceptionDetails;
      this.exceptions.push(details.exception?.description ?? details.text);
    }
  }

  send(method, params = {}, sessionId = this.session) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  async openPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" }, undefined);
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true }, undefined);
    this.session = sessionId;
    await this.send("Runtime.enable");
    await this.send("Page.enable");
    await this.send("Emulation.setDeviceMetricsOverride",
      { width: 540, height: 960, deviceScaleFactor: 1, mobile: false });
  }

  // Loads url; files (path -> text, or an array of bytes) are written into the page's file system first.
  async load(url, files = {}) {
    this.console = [];
    this.exceptions = [];
    if (this.filesScript) await this.send("Page.removeScriptToEvaluateOnNewDocument", { identifier: this.filesScript });
    const { identifier } = await this.send("Page.addScriptToEvaluateOnNewDocument",
      { source: `window.brindleFiles = ${JSON.stringify(files)};` });
    this.filesScript = identifier;
    await this.send("Page.navigate", { url });
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", { expression, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // Waits until the run in the page has ended, and returns its exit code. The ceiling is generous:
  // software rendering on a loaded machine draws only a few frames a second.
  async waitForExit(ceilingSeconds) {
    const deadline = Date.now() + ceilingSeconds * 1000;
    while (Date.now() < deadline) {
      if (this.exceptions.length) throw new Error("the page threw: " + this.exceptions.join("\n"));
      const code = await this.evaluate("window.brindleExit");
      if (code !== undefined && code !== null) return code;
      await sleep(500);
    }
    throw new Error(`the run did not end within ${ceilingSeconds} s; its log:\n${this.console.join("\n")}`);
  }

  async waitFor(expression, ceilingSeconds) {
    const deadline = Date.now() + ceilingSeconds * 1000;
    while (Date.now() < deadline) {
      if (this.exceptions.length) throw new Error("the page threw: " + this.exceptions.join("\n"));
      if (await this.evaluate(expression)) return;
      await sleep(250);
    }
    throw new Error(`${expression} did not hold within ${ceilingSeconds} s; the page's log:\n${this.console.join("\n")}`);
  }

  async readFile(path) {
    return Buffer.from(await this.evaluate(`brindleReadFile(${JSON.stringify(path)})`), "base64");
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }

  async close() {
    this.socket.close();
    const exited = new Promise((resolve) => this.child.once("exit", resolve));
    this.child.kill();
    await exited;
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}
