// Linked before the soak tool's JavaScript (--pre-js) for node: the host's
// folders are mounted (NODEFS) at their own paths and the working folder is
// the host's, so that the tool reads and writes the same paths as on Linux.
// (Emscripten 3.1.6's direct host access, NODERAWFS, fails every fsync.)
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var fs = require('fs');
  fs.readdirSync('/').forEach(function (name) {
    if (name === 'dev' || name === 'proc' || name === 'sys') return;
    var host = '/' + name;
    try {
      if (!fs.statSync(host).isDirectory()) return;
    } catch (e) {
      return;
    }
    try {
      FS.mkdir(host);
    } catch (e) {
      // already there (/tmp, /home)
    }
    FS.mount(NODEFS, {root: host}, host);
  });
  FS.chdir(process.cwd());
});
