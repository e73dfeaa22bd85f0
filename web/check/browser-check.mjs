// The web build in a real browser: the page folder (scripts/package web)
// served from a local server and opened in the system's chromium, headless,
// driven over its DevTools protocol with playwright-core.
//
//   node web/check/browser-check.mjs PAGE_FOLDER OUT_FOLDER
//
// A player's first visit and a second one:
//  1. the page opens and the game asks for the download (its message page);
//  2. the stand-in download goes in through the page's file chooser: "Found
//     your copy", Return (the sound runs from then on at the latest), the
//     progress screen, the intro and the title, each screenshot checked by
//     its pixels;
//  3. a game started with P (the field checked by its pixels), paused when
//     the canvas loses the focus and resumed with P, played with the arrow
//     keys and Space until it ends or Escape leaves it; a name is typed when
//     the score earns one;
//  4. the volume raised with a click on the title (written to scores.txt);
//  5. the page reloaded: the intro and the title come without a new first
//     start, with the same scores.txt, and the last game's recording kept;
//  6. "Forget my artwork and scores", confirmed: the game asks again; a zip
//     dropped on the page brings "Found your copy" (declined with Escape:
//     the game asks again); the page's stand-in button brings it too, and
//     the artwork.
// Any uncaught error on the page, or a console error, fails the check. The
// screenshots stay in OUT_FOLDER; the last line says what was measured.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const [pageFolder, outFolder] = process.argv.slice(2);
if (!pageFolder || !outFolder) {
  console.error('usage: node browser-check.mjs PAGE_FOLDER OUT_FOLDER');
  process.exit(2);
}
fs.mkdirSync(outFolder, { recursive: true });

const CHROMIUM = process.env.VORPANE_CHROMIUM || '/usr/bin/chromium';
const STORE = '/libsdl/vorpane-sdl3/vorpane';
const ARTWORK = STORE + '/vorpane_classic_assets';
// A viewport whose stage holds the 640 x 480 screen at a step of one.
const VIEWPORT = { width: 900, height: 640 };

const failures = [];
const start = Date.now();
const seconds = () => ((Date.now() - start) / 1000).toFixed(1);
function say(text) {
  console.log(`browser-check ${seconds()}s: ${text}`);
}
function fail(text) {
  failures.push(text);
  console.log(`browser-check ${seconds()}s: FAILED ${text}`);
}

// --- PNG: enough of a decoder for the browser's own screenshots ---------------
function decodePng(buffer) {
  let at = 8, width = 0, height = 0, depth = 0, type = 0;
  const idat = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const kind = buffer.toString('latin1', at + 4, at + 8);
    const data = buffer.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      depth = data[8];
      type = data[9];
      if (data[12] !== 0) throw new Error('interlaced screenshot');
    } else if (kind === 'IDAT') {
      idat.push(data);
    }
    at += 12 + length;
  }
  if (depth !== 8 || (type !== 2 && type !== 6)) throw new Error(`screenshot of PNG type ${type}/${depth}`);
  const channels = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rgb = new Uint8Array(width * height * 3);
  const prev = new Uint8Array(stride), line = new Uint8Array(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let v = src[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = v & 255;
    }
    for (let x = 0; x < width; x++) rgb.set(line.subarray(x * channels, x * channels + 3), (y * width + x) * 3);
    prev.set(line);
  }
  return { width, height, rgb };
}

// --- Screenshots of the game's screen, in its own 640 x 480 coordinates -------
let page;
let shotCount = 0;

async function screen(name) {
  const box = await page.locator('#canvas').boundingBox();
  const file = path.join(outFolder, `${String(++shotCount).padStart(2, '0')}-${name}.png`);
  // Only the canvas: a smaller read-back holds the page up less.
  const png = await page.screenshot({ path: file, clip: box });
  const image = decodePng(png);
  const sx = image.width / 640, sy = image.height / 480;
  return {
    file,
    // The share of the screen's pixels in (x, y, w, h) that pass test(r, g, b).
    share(x, y, w, h, test) {
      let hit = 0, all = 0;
      for (let j = y; j < y + h; j += 2) {
        for (let i = x; i < x + w; i += 2) {
          const px = Math.floor((i + 0.5) * sx), py = Math.floor((j + 0.5) * sy);
          if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
          const o = (py * image.width + px) * 3;
          all++;
          if (test(image.rgb[o], image.rgb[o + 1], image.rgb[o + 2])) hit++;
        }
      }
      return all ? hit / all : 0;
    },
  };
}

const black = (r, g, b) => r < 30 && g < 30 && b < 30;
const gold = (r, g, b) => r > 170 && g > 110 && b < 110 && r > b + 80;
const blue = (r, g, b) => b > 120 && b > r + 40;
const green = (r, g, b) => g > r + 8 && g > b && g > 40;
const navy = (r, g, b) => r < 40 && g < 50 && b > 25 && b < 80 && b > r;
const panel = (r, g, b) => b > 60 && b > r + 30 && b > g + 20;
const white = (r, g, b) => r > 225 && g > 225 && b > 225;
const pale = (r, g, b) => g > r + 10 && g > b + 10 && r > 150;

// Each check: name, the regions and shares that make it, from the stand-in artwork.
const LOOKS = {
  asking: [['the message page\'s navy', 0, 0, 640, 480, navy, 0.8]],
  found: [['the navy page', 0, 0, 640, 100, navy, 0.8],
          ['the green "Make the artwork now" band', 40, 200, 560, 28, (r, g, b) => g > r + 15 && g > b + 10, 0.6]],
  progress: [['the navy page', 0, 0, 640, 100, navy, 0.7],
             // The conversion of the stand-in may be over within the quarter
             // second before the picture: then the bar is full and yellow.
             ['the bar (its grey frame, or full and yellow)', 60, 114, 500, 6,
              (r, g, b) => (r > 90 && Math.abs(r - g) < 20 && Math.abs(g - b) < 20) || (r > 200 && g > 170 && b < 110), 0.1]],
  title: [['the gold of the logo', 15, 15, 360, 70, gold, 0.08],
          ['the black of the score table', 0, 200, 380, 180, black, 0.6],
          ['the blue menu buttons', 412, 8, 30, 195, blue, 0.15]],
  entry: [['the white box', 150, 185, 330, 30, white, 0.6],
          ['the pale green name field', 210, 242, 250, 12, pale, 0.5]],
  field: [['the green field', 0, 0, 420, 480, green, 0.6],
          ['the blue score panel', 440, 100, 190, 340, panel, 0.4]],
};

async function looks(name, kind) {
  const shot = await screen(name);
  let ok = true;
  const seen = [];
  for (const [what, x, y, w, h, test, least] of LOOKS[kind]) {
    const share = shot.share(x, y, w, h, test);
    seen.push(`${what} ${(share * 100).toFixed(0)}%`);
    if (share < least) ok = false;
  }
  return { ok, seen: seen.join(', '), file: shot.file };
}

async function expectLooks(name, kind) {
  const r = await looks(name, kind);
  if (r.ok) say(`${name}: looks right (${r.seen})`);
  else fail(`${name} does not look like the ${kind} screen (${r.seen}; ${r.file})`);
  return r.ok;
}

// Polls until the screen looks like kind; false after timeoutMs.
async function waitForLooks(name, kind, timeoutMs) {
  const until = Date.now() + timeoutMs;
  let last;
  while (Date.now() < until) {
    last = await looks(name, kind);
    if (last.ok) {
      say(`${name}: looks right (${last.seen}) after ${((Date.now() - until + timeoutMs) / 1000).toFixed(1)} s`);
      return true;
    }
    await page.waitForTimeout(2000);
  }
  fail(`${name} did not come within ${timeoutMs / 1000} s (${last && last.seen})`);
  return false;
}

// --- The game's log -------------------------------------------------------------
let log = [];
function logged(pattern) {
  return log.some((line) => pattern.test(line));
}
async function waitForLog(pattern, timeoutMs) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const line = log.find((l) => pattern.test(l));
    if (line) return line;
    await page.waitForTimeout(100);
  }
  return null;
}

// The line, or null after failing with failure.
async function expectLog(pattern, timeoutMs, failure) {
  const line = await waitForLog(pattern, timeoutMs);
  if (!line) fail(failure);
  return line;
}
const ASKS = /^Where is your copy of Vorpane\?/;
const GAVE_STANDIN = /^vorpane: the page gave '\/downloads\/vorpane-demo\.zip'/;
const MADE = /^convert: done/;

async function readStored(file) {
  return page.evaluate((p) => {
    try {
      return Module.FS.readFile(p, { encoding: 'utf8' });
    } catch (e) {
      return null;
    }
  }, file);
}
async function storedExists(file) {
  return page.evaluate((p) => {
    try {
      Module.FS.stat(p);
      return true;
    } catch (e) {
      return false;
    }
  }, file);
}
async function waitForStorage() {
  await page.waitForFunction(() => Module.vorpanePage.storageIdle(), null, { timeout: 20000 });
}
async function audioState() {
  return page.evaluate(() => {
    const sdl = Module.SDL3;
    return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
  });
}

// --- The server --------------------------------------------------------------------
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    const onData = (chunk) => {
      out += chunk;
      const m = /port (\d+)/.exec(out);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    };
    server.stdout.on('data', onData);
    server.stderr.on('data', () => {});
    server.on('exit', (code) => reject(new Error(`the server ended (${code}): ${out}`)));
    setTimeout(() => reject(new Error('the server did not start')), 10000);
  });
}

// --- The visit ----------------------------------------------------------------------
// Whether the screen moves: two screenshots a second apart differ.
async function moving(name) {
  const a = await screen(`${name}-a`);
  await page.waitForTimeout(1000);
  const b = await screen(`${name}-b`);
  return !fs.readFileSync(a.file).equals(fs.readFileSync(b.file));
}

async function playGame() {
  await page.keyboard.press('p');
  if (!(await waitForLooks('game-field', 'field', 15000))) return null;
  // The canvas losing the focus to the page pauses the game; P goes on.
  await page.evaluate(() => document.getElementById('canvas').blur());
  await page.waitForTimeout(1500);
  if (await moving('unfocused')) fail('the game played on without the focus');
  else say('the game paused when the canvas lost the focus');
  await page.focus('#canvas');
  await page.keyboard.press('p');
  await page.waitForTimeout(500);
  if (!(await moving('resumed'))) fail('P did not resume the game');
  const played = Date.now();
  await page.keyboard.down(' ');
  let right = true;
  // Sweep to and fro with the fire held, until the game ends (its pacing
  // line) or two minutes have passed.
  while (Date.now() - played < 120000 && !logged(/^pacing: /)) {
    const key = right ? 'ArrowRight' : 'ArrowLeft';
    await page.keyboard.down(key);
    await page.waitForTimeout(700 + Math.floor(Math.random() * 600));
    await page.keyboard.up(key);
    if (Math.random() < 0.3) {
      await page.keyboard.down('ArrowUp');
      await page.waitForTimeout(200);
      await page.keyboard.up('ArrowUp');
    }
    right = !right;
  }
  await page.keyboard.up(' ');
  const seconds = (Date.now() - played) / 1000;
  if (!logged(/^pacing: /)) {
    say('the game goes on after two minutes: Escape leaves it');
    await page.keyboard.press('Escape');
  }
  const pacing = await waitForLog(/^pacing: /, 20000);
  if (!pacing) fail('the game wrote no pacing line');
  return { pacing, seconds };
}

async function main() {
  const folder = path.resolve(pageFolder);
  const standin = path.join(folder, 'vorpane-demo.zip');
  const { server, url } = await serve(folder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vorpane-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    viewport: VIEWPORT,
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run', '--use-gl=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const result = {};
  try {
    page = context.pages()[0] || (await context.newPage());
    page.on('pageerror', (e) => fail(`uncaught error on the page: ${e.message}`));
    page.on('console', (m) => {
      const text = m.text();
      if (m.type() === 'error') fail(`console error: ${text}`);
      else if (m.type() === 'log') log.push(text);
    });

    // 1. The first visit.
    let opened = Date.now();
    await page.goto(url);
    await expectLog(ASKS, 30000, 'the game did not ask for the download');
    result.firstAsk = (Date.now() - opened) / 1000;
    await expectLooks('first-visit-asks', 'asking');
    // A desktop browser holds the sound until the player's first key or
    // click (SDL then feeds the game silence and starts the sound on the
    // first one); headless chromium counts the page as touched from the
    // start, so here the sound may run at once. Either way it runs after the
    // first key.
    say(`sound before any key: ${await audioState()}`);

    // 2. The stand-in through the page's file chooser.
    await page.setInputFiles('#choose', standin);
    await expectLog(GAVE_STANDIN, 10000, 'the game did not take the chosen file');
    await page.waitForTimeout(800);
    await expectLooks('found-your-copy', 'found');
    const made = waitForLog(MADE, 60000);
    await page.keyboard.press('Enter');
    await page.waitForTimeout(250);
    await expectLooks('progress', 'progress');
    if (!(await made)) fail('the artwork was not made');
    const after = await audioState();
    say(`sound after the first key: ${after}`);
    if (after !== 'running') fail(`sound is ${after} after the first key`);
    await waitForLooks('title', 'title', 60000);

    // 3. A game. Its end (the game over pictures and, for a score that
    // earns a row, the name entry) is over when the title is back.
    const game = await playGame();
    if (game) {
      result.game = game;
      const until = Date.now() + 90000;
      let back = false, named = false;
      while (!back && Date.now() < until) {
        // Once: the box stays up a moment after Return, for its sound.
        if (!named && (await looks('after-game', 'entry')).ok) {
          say('the game asks for a name: "Web" and Return');
          await page.keyboard.type('Web');
          await page.keyboard.press('Enter');
          named = true;
        }
        back = (await looks('after-game', 'title')).ok;
        if (!back) await page.waitForTimeout(1500);
      }
      if (back) say('the title is back after the game');
      else fail('the title did not come back within 90 s of the game\'s end');
    }
    // The volume, kept in scores.txt as soon as it changes: a click on the
    // arrow that raises it.
    const volumeBefore = /^volume (\d+)/m.exec((await readStored(ARTWORK + '/scores.txt')) || '');
    const box = await page.locator('#canvas').boundingBox();
    await page.mouse.click(box.x + (545 * box.width) / 640, box.y + (247 * box.height) / 480);
    await page.waitForTimeout(1000);
    await waitForStorage();
    const scores = await readStored(ARTWORK + '/scores.txt');
    if (!scores) fail('no scores.txt in the storage');
    const volumeAfter = /^volume (\d+)/m.exec(scores || '');
    if (!volumeBefore || !volumeAfter || Number(volumeAfter[1]) !== Number(volumeBefore[1]) + 1)
      fail(`the volume's arrow did not raise the volume in scores.txt (${volumeBefore && volumeBefore[1]} -> ${volumeAfter && volumeAfter[1]})`);
    else say(`the volume raised to ${volumeAfter[1]} in scores.txt`);
    const lastGame = await storedExists(ARTWORK + '/last-game.vprec');
    if (!lastGame) fail('no last-game.vprec after the game');
    result.named = scores ? /^Web\t/m.test(scores) : false;

    // 5. The second visit.
    log = [];
    opened = Date.now();
    await page.reload();
    await expectLog(/^vorpane: window and renderer up/, 30000, 'the game did not start again');
    await waitForLooks('second-visit-title', 'title', 60000);
    result.toTitle = (Date.now() - opened) / 1000;
    if (logged(/^Where is your copy|^convert: |the page gave/)) fail('the second visit went through a first start again');
    const scoresAgain = await readStored(ARTWORK + '/scores.txt');
    if (scoresAgain !== scores) fail('scores.txt differs after the reload');
    else say(`scores.txt kept across the reload${result.named ? ', with the name typed' : ''}`);
    if (!(await storedExists(ARTWORK + '/last-game.vprec'))) fail('last-game.vprec was not kept');

    // 6. Forgetting (behind its question); a zip dropped on the page, its
    // "Found your copy" declined; then the stand-in button.
    log = [];
    await page.click('#forget');
    await page.click('#forget-yes');
    if (await expectLog(ASKS, 30000, 'after forgetting, the game did not ask for the download'))
      say('forgotten: the game asks for the download again');
    if (await storedExists(ARTWORK + '/scores.txt')) fail('scores.txt is still there after forgetting');
    await page.evaluate(async () => {
      const bytes = await (await fetch('vorpane-demo.zip')).arrayBuffer();
      const dropped = new DataTransfer();
      dropped.items.add(new File([bytes], 'vorpane-demo.zip', { type: 'application/zip' }));
      document.getElementById('canvas').dispatchEvent(
        new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
    });
    await expectLog(GAVE_STANDIN, 15000, 'the dropped zip reached no game');
    await page.waitForTimeout(800);
    await expectLooks('dropped-found', 'found');
    log = [];
    await page.keyboard.press('Escape');
    if (await expectLog(ASKS, 15000, 'declining "Found your copy" did not ask again'))
      say('the dropped zip brought "Found your copy"; Escape declined it and the game asks again');
    await page.click('#standin');
    await expectLog(GAVE_STANDIN, 15000, 'the stand-in button gave the game nothing');
    await page.waitForTimeout(800);
    await expectLooks('standin-found', 'found');
    await page.keyboard.press('Enter');
    if (await expectLog(MADE, 60000, 'the stand-in button\'s download made no artwork'))
      say('the stand-in button made the artwork');
  } catch (e) {
    fail(`the check stopped: ${e.stack || e}`);
  } finally {
    await context.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }

  const m = result.game && result.game.pacing && /^pacing: (\d+) frames.*late p50 ([\d.]+) ms, p99 ([\d.]+) ms/.exec(result.game.pacing);
  if (m) {
    say(`a game of ${result.game.seconds.toFixed(1)} s: ${result.game.pacing}`);
    say(`about ${(Number(m[1]) / result.game.seconds).toFixed(1)} frames a second (the fade-in and the end included)`);
  }
  if (result.firstAsk !== undefined) say(`first visit: the game asked for the download ${result.firstAsk.toFixed(1)} s after the page opened`);
  if (result.toTitle !== undefined) say(`second visit: the title ${result.toTitle.toFixed(1)} s after the page opened (the intro played through)`);
  if (failures.length) {
    console.log(`browser-check: ${failures.length} failed`);
    process.exit(1);
  }
  console.log('browser-check: passed');
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
