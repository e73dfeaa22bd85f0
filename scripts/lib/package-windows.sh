#!/usr/bin/env bash
# The Windows zip: build/dist/vorpane-VERSION-windows-x64.zip, VERSION
# being the build tag that the title screen shows. Builds what it needs in
# build-win (the cross build of scripts/windows-check) and puts at the
# zip's top: vorpane.exe, extract_assets.exe, SDL3.dll, README.txt for
# players, LICENSE.txt and licences\ (SDL's zlib licence, the MinGW-w64
# runtime's and the GCC runtime's, which the programs carry statically).
# Text files get Windows line ends. vorpane.exe carries the game's icon,
# drawn by the Linux build's make_icons (build/icons/vorpane.ico).
set -euo pipefail
cd "$(dirname "$0")/../.."
win=build-win
. scripts/lib/windows-build.sh
if [ ! -f build/icons/vorpane.ico ]; then
  scripts/configure build -DVORPANE_WERROR=ON
  cmake --build build -j "${VORPANE_JOBS:-$(nproc)}" --target icons
fi
windows_configure "$win" "$PWD/build/icons/vorpane.ico"
cmake --build "$win" -j "${VORPANE_JOBS:-$(nproc)}" --target vorpane extract_assets

version="$(sed -n 's/^const char\* const UI_BUILD_TAG = "\(.*\)";$/\1/p' "$win/generated/build_tag.cpp")"
[ -n "$version" ] || { echo "package: no build tag in $win/generated/build_tag.cpp" >&2; exit 1; }
name="vorpane-$version-windows-x64"
sdl_prefix="$(bash scripts/lib/deps-windows.sh 2>/dev/null | tail -n 1 | cut -d';' -f1)"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
root="$stage/$name"
mkdir -p "$root/licences"
for exe in vorpane.exe extract_assets.exe; do
  x86_64-w64-mingw32-strip -o "$root/$exe" "$win/$exe"
done
cp "$win/SDL3.dll" "$root/"
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
sed "s/@VERSION@/$version/" win/README-windows.txt >"$stage/readme"
crlf "$stage/readme" "$root/README.txt"
crlf LICENSE "$root/LICENSE.txt"
crlf "$sdl_prefix/LICENSE.txt" "$root/licences/SDL3.txt"
crlf /usr/share/doc/mingw-w64-common/copyright "$root/licences/mingw-w64-runtime.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$root/licences/gcc-runtime.txt"

# The programs need nothing beyond SDL3.dll and Windows' own libraries.
for exe in "$root"/*.exe; do
  extra="$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' |
    grep -viE '^(SDL3|KERNEL32|USER32|GDI32|SHELL32|ADVAPI32|OLE32|msvcrt|api-ms-win-.*)\.dll$' || true)"
  [ -z "$extra" ] || { echo "package: $(basename "$exe") needs $extra" >&2; exit 1; }
done

mkdir -p build/dist
zip_path="$PWD/build/dist/$name.zip"
rm -f "$zip_path"
(cd "$root" && TZ=UTC zip -q -X -r "$zip_path" .)
echo "package: $zip_path"
(cd "$root" && find . -type f | sort | sed 's|^\./|  |')
