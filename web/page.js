// The page around the game (index.html): it sizes the canvas, keeps the
// player's files in the browser's storage, hands the game the download the
// player gives it, and offers full screen and forgetting.
//
// The game (vorpane.js, vorpane.wasm) is Emscripten's output. Its side of
// the bridge is src/platform/web_page.cpp, which reads Module.vorpanePage:
//   download   the path of a download written into the game's file system,
//              taken (and cleared) by the game
//   onAsking   called by the game with true while it waits for a download
// and, for the browser check and anyone curious, log (the game's last lines)
// and storageIdle() (no write of the game is still on its way to storage).
(function () {
  'use strict';

  var SCREEN_W = 640, SCREEN_H = 480;
  // SDL keeps the preference folder under /libsdl: the made artwork with
  // options.txt, scores.txt and the recordings, and assets-path.txt.
  var STORE = '/libsdl';
  var DOWNLOADS = '/downloads';
  var STANDIN = 'vorpane-demo.zip';
  var LOG_LINES = 200;
  var SYNC_DELAY_MS = 200;

  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var cover = document.getElementById('cover');
  var note = document.getElementById('note');
  var chooser = document.getElementById('choose');
  var standin = document.getElementById('standin');
  var fullscreen = document.getElementById('fullscreen');
  var forget = document.getElementById('forget');
  var forgetDialog = document.getElementById('forget-dialog');

  var page = {
    download: null,
    asking: false,
    ready: false,
    ended: false,
    forgetting: false,
    log: [],
    onAsking: null,
    storageIdle: null,
  };

  function say(text) {
    note.textContent = text || '';
  }

  function keep(line) {
    page.log.push(String(line));
    if (page.log.length > LOG_LINES) page.log.shift();
    console.log(line);
  }

  // --- The canvas: whole-number steps of 640 x 480 device pixels -------------
  // The largest step that fits the stage; a stage smaller than one step gets
  // the screen shrunk to fit, and so does a touch screen, whose small, dense
  // pixels would leave a whole step far smaller than the screen. SDL reads
  // the canvas's CSS size on the window's resize and gives its drawing
  // buffer that many device pixels.
  var touchScreen = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var w = stage.clientWidth, h = stage.clientHeight;
    var step = Math.floor(Math.min((w * ratio) / SCREEN_W, (h * ratio) / SCREEN_H));
    var cssW, cssH;
    if (step >= 1 && !touchScreen) {
      cssW = (SCREEN_W * step) / ratio;
      cssH = (SCREEN_H * step) / ratio;
    } else {
      var s = Math.min(w / SCREEN_W, h / SCREEN_H);
      cssW = SCREEN_W * s;
      cssH = SCREEN_H * s;
    }
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
  }
  // Registered before the game's own listener, so that SDL reads the new size.
  window.addEventListener('resize', fit);
  // SDL takes a new size only while it thinks the page is not in full
  // screen, and learns of full screen from this same event, after this
  // listener: entering, the size is taken now; leaving, a moment later.
  document.addEventListener('fullscreenchange', function () {
    fit();
    window.dispatchEvent(new Event('resize'));
    setTimeout(function () {
      window.dispatchEvent(new Event('resize'));
    }, 0);
    canvas.focus();
  });
  fit();

  // --- Focus: the game hears the keyboard while the canvas has it ------------
  // Leaving the canvas for the page's own buttons counts as the game losing
  // focus (a game in play pauses), as leaving the browser's window does.
  canvas.addEventListener('blur', function () {
    window.dispatchEvent(new FocusEvent('blur'));
  });
  canvas.addEventListener('focus', function () {
    window.dispatchEvent(new FocusEvent('focus'));
  });
  canvas.addEventListener('pointerdown', function () {
    canvas.focus();
  });
  canvas.addEventListener('contextmenu', function (e) {
    e.preventDefault();
  });
  // The game asks for the pointer when a game starts; a browser may refuse
  // (no click yet, or no pointer at all), which costs the game nothing.
  var requestLock = canvas.requestPointerLock;
  if (requestLock) {
    var refused = function (err) {
      keep('pointer lock refused: ' + (err && err.message));
    };
    canvas.requestPointerLock = function () {
      try {
        var asked = requestLock.apply(canvas, arguments);
        if (asked && asked.catch) asked.catch(refused);
        return asked;
      } catch (err) {
        refused(err);
        return undefined;
      }
    };
  }

  // --- Storage: IndexedDB behind the preference folder -----------------------
  var syncTimer = 0, syncing = false, syncAgain = false;

  function inStore(path) {
    return typeof path === 'string' && (path === STORE || path.indexOf(STORE + '/') === 0);
  }

  function sync() {
    syncTimer = 0;
    if (page.forgetting) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, function (err) {
      syncing = false;
      if (err) say('Your scores could not be kept in this browser: ' + err);
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    });
  }

  // A write, a rename or a removal in the store is copied to IndexedDB a
  // moment later (the game's writes come in bursts: a file and its rename,
  // the whole artwork).
  function soon(path) {
    if (!inStore(path) || page.forgetting) return;
    if (syncTimer) clearTimeout(syncTimer);
    syncTimer = setTimeout(sync, SYNC_DELAY_MS);
  }

  page.storageIdle = function () {
    return !syncTimer && !syncing;
  };

  function openStorage() {
    var FS = Module.FS;
    // The game's keyboard is the canvas's (SDL reads this at its start).
    ENV['SDL_EMSCRIPTEN_KEYBOARD_ELEMENT'] = '#canvas';
    // A touch screen gets the game's phone presentation, which fills the
    // canvas.
    if (touchScreen) ENV['VORPANE_PHONE'] = '1';
    FS.mkdir(STORE);
    FS.mount(FS.filesystems.IDBFS, {}, STORE);
    // Every change in the store passes through these calls of the file
    // system (a file closed after writing, a rename, a removal).
    function after(name, pathOf) {
      var call = FS[name];
      FS[name] = function () {
        var result = call.apply(FS, arguments);
        soon(pathOf.apply(null, arguments));
        return result;
      };
    }
    after('close', function (stream) {
      return stream && (stream.flags & 3) !== 0 ? stream.path : null;  // opened for writing
    });
    after('rename', function (from, to) { return to; });
    after('unlink', function (path) { return path; });
    after('rmdir', function (path) { return path; });
    after('mkdir', function (path) { return path; });
    Module.addRunDependency('storage');
    FS.syncfs(true, function (err) {
      if (err) say('This browser keeps nothing for the page (' + err + '): your artwork and scores last until you leave.');
      Module.removeRunDependency('storage');
    });
  }

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && page.ready && !page.forgetting) sync();
  });

  // --- Downloads --------------------------------------------------------------
  function give(name, bytes) {
    if (!page.ready || page.ended) return;
    if (!page.asking) {
      say('The artwork is made already. To make it again from another copy, forget your artwork and scores first.');
      return;
    }
    var FS = Module.FS;
    try {
      FS.mkdir(DOWNLOADS);
    } catch (e) {
      // there already
    }
    var safe = String(name || '').replace(/[\/\\\u0000-\u001f]/g, '_').slice(-120) || 'download.zip';
    var path = DOWNLOADS + '/' + safe;
    FS.writeFile(path, bytes);
    page.download = path;
    say('');
    canvas.focus();
  }

  function giveFile(file) {
    if (!file) return;
    file.arrayBuffer().then(function (buffer) {
      give(file.name, new Uint8Array(buffer));
    }, function (err) {
      say('Cannot read ' + file.name + ': ' + err);
    });
  }

  chooser.addEventListener('change', function () {
    giveFile(chooser.files && chooser.files[0]);
    chooser.value = '';
  });

  standin.addEventListener('click', function () {
    if (!page.asking) {
      give(STANDIN, null);
      return;
    }
    say('Fetching the stand-in download...');
    fetch(STANDIN).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function (buffer) {
      give(STANDIN, new Uint8Array(buffer));
    }, function (err) {
      say('Cannot fetch the stand-in download: ' + err.message);
    });
  });

  // A file dropped anywhere on the page. Taken before SDL's own drop handler
  // on the canvas, which would copy it for a drop event the game ignores.
  window.addEventListener('dragover', function (e) {
    e.preventDefault();
    document.body.classList.add('dragging');
  }, true);
  window.addEventListener('dragleave', function (e) {
    if (!e.relatedTarget) document.body.classList.remove('dragging');
  }, true);
  window.addEventListener('drop', function (e) {
    e.preventDefault();
    e.stopPropagation();
    document.body.classList.remove('dragging');
    var files = e.dataTransfer && e.dataTransfer.files;
    giveFile(files && files[0]);
  }, true);

  page.onAsking = function (asking) {
    page.asking = asking;
    document.body.classList.toggle('asking', asking);
  };

  // --- Full screen and forgetting ---------------------------------------------
  fullscreen.addEventListener('click', function () {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(function (err) {
        say('Full screen was refused: ' + err.message);
      });
    }
  });

  forget.addEventListener('click', function () {
    forgetDialog.showModal();
  });
  forgetDialog.addEventListener('close', function () {
    if (forgetDialog.returnValue !== 'forget') {
      canvas.focus();
      return;
    }
    page.forgetting = true;
    if (syncTimer) clearTimeout(syncTimer);
    // The storage's open connection would hold up the deletion.
    var IDBFS = Module.FS.filesystems.IDBFS;
    var db = IDBFS.dbs && IDBFS.dbs[STORE];
    if (db) {
      db.close();
      delete IDBFS.dbs[STORE];
    }
    var request = indexedDB.deleteDatabase(STORE);
    request.onsuccess = request.onerror = request.onblocked = function () {
      location.reload();
    };
  });

  // --- The game -----------------------------------------------------------------
  var Module = {
    canvas: canvas,
    vorpanePage: page,
    print: keep,
    printErr: keep,
    preRun: [openStorage],
    onRuntimeInitialized: function () {
      page.ready = true;
      cover.hidden = true;
      canvas.focus();
    },
    onExit: function (code) {
      page.ended = true;
      cover.textContent = 'The game has ended' + (code ? ' (status ' + code + ')' : '') +
        '. Reload the page to play again.';
      cover.hidden = false;
      if (!page.forgetting) sync();
    },
    onAbort: function (what) {
      page.ended = true;
      cover.textContent = 'The game stopped: ' + what;
      cover.hidden = false;
    },
  };
  window.Module = Module;

  var script = document.createElement('script');
  script.src = 'vorpane.js';
  script.async = true;
  script.onerror = function () {
    cover.textContent = 'Cannot load the game (vorpane.js).';
  };
  document.body.appendChild(script);
})();
