#!/usr/bin/env bash
# The web page: build/dist/vorpane-web/, ready for any static web server
# (python3 -m http.server in the folder will do). Builds what it needs in
# build-web (scripts/lib/web-build.sh) and takes the stand-in download from
# the Linux build (build/demo/vorpane-demo.zip, made when missing). Holds:
#   index.html, page.css, page.js     the page (web/)
#   vorpane.js, vorpane.wasm          the game
#   vorpane-demo.zip                  the stand-in download, for the page's
#                                     "Play with the stand-in artwork"
#   LICENSE.txt, licences/SDL3.txt    the game's licence and SDL's
set -euo pipefail
cd "$(dirname "$0")/../.."
web=build-web
. scripts/lib/web-build.sh
if [ ! -f build/demo/vorpane-demo.zip ]; then
  scripts/configure build -DVORPANE_WERROR=ON
  cmake --build build -j "${VORPANE_JOBS:-$(nproc)}" --target demo_download
fi
web_configure "$web"
cmake --build "$web" -j "${VORPANE_JOBS:-$(nproc)}" --target vorpane
sdl_prefix="$(bash scripts/lib/deps-web.sh 2>/dev/null | tail -n 1)"

out=build/dist/vorpane-web
rm -rf "$out"
mkdir -p "$out/licences"
cp web/index.html web/page.css web/page.js "$out/"
cp "$web/vorpane.js" "$web/vorpane.wasm" "$out/"
cp build/demo/vorpane-demo.zip "$out/"
cp LICENSE "$out/LICENSE.txt"
cp "$sdl_prefix/LICENSE.txt" "$out/licences/SDL3.txt"
echo "package: $PWD/$out"
(cd "$out" && find . -type f | sort | while read -r f; do
  printf '  %-22s %9d bytes\n' "${f#./}" "$(stat -c %s "$f")"
done)
