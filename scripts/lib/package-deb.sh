# The Debian package (run through scripts/package deb, from the top of the
# checkout):
#  1. a build for installing in build-deb (the program never writes beside
#     itself; without a system SDL 3, the one scripts/deps built goes along
#     in /usr/lib/<triplet>/vorpane, found through a run path relative to the
#     program);
#  2. the screenshots of the AppStream data, from the game's own preview
#     tools, into build/dist/screenshots (to publish under the web address
#     the metainfo names);
#  3. cmake --install into a staging tree, stripped, with the manual pages
#     compressed and the copyright and changelog Debian asks for;
#  4. the dependencies computed by dpkg-shlibdeps, and with the private SDL
#     the libraries it loads when it runs (which dpkg-shlibdeps cannot see):
#     Depends for a window and sound, Recommends for its other back ends;
#     the control file, the checksums;
#  5. build/dist/vorpane_VERSION_ARCH.deb and build/dist/vorpane_VERSION_ARCH.tar.gz
#     of the same tree.
# VERSION comes from the build tag the title screen shows
# (packaging/version.cmake). Prints the .deb's path as its last line.
set -euo pipefail

log() { printf 'package deb: %s\n' "$*" >&2; }

build=build-deb
dist=build/dist
maintainer="The Vorpane developers <vorpane@users.noreply.invalid>"

# --- 1. the build --------------------------------------------------------------
sdl_prefix="$(scripts/deps | tail -n 1)"
private_sdl=OFF
[ -n "$sdl_prefix" ] && private_sdl=ON
# The same build type and warnings as the test build, so that ccache serves
# nearly every object.
scripts/configure "$build" -DVORPANE_WERROR=ON -DVORPANE_INSTALLED=ON \
  -DVORPANE_PRIVATE_SDL="$private_sdl" -DVORPANE_BENCH=OFF -DVORPANE_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now"
log "building in $build"
cmake --build "$build" -j "${VORPANE_JOBS:-2}" --target vorpane vorpane_extract_assets icons \
  desktop_texts screens_preview soak demo_download >/dev/null
version="$(cat "$build/packaging/version.txt")"
arch="$(dpkg --print-architecture)"
name="vorpane_${version}_${arch}"
log "version $version"

# --- 2. screenshots --------------------------------------------------------------
shots="$dist/screenshots"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
rm -rf "$shots"
mkdir -p "$shots"
SDL_VIDEO_DRIVER=offscreen SDL_AUDIO_DRIVER=dummy "$build/screens_preview" "$scratch/screens" \
  >/dev/null 2>&1
cp "$scratch/screens/title.png" "$shots/title.png"
cp "$scratch/screens/page0.png" "$shots/instructions.png"
SDL_VIDEO_DRIVER=offscreen SDL_AUDIO_DRIVER=dummy "$build/soak" --games 1 --frames 600 \
  --seed 3 --start-wave 2 --artwork "$build/demo/artwork" --png "$scratch/play" --every 600 \
  >/dev/null 2>&1
cp "$scratch/play/game001_frame000600.png" "$shots/play.png"

# --- 3. the tree -------------------------------------------------------------------
stage="$scratch/debian/vorpane"
DESTDIR="$stage" cmake --install "$build" --strip >/dev/null
private_libs=()
if [ "$private_sdl" = ON ]; then
  mapfile -t private_libs < <(find "$stage/usr/lib" -path '*/vorpane/*.so*' -type f)
  [ "${#private_libs[@]}" -gt 0 ] || { log "SDL 3 was not installed beside the program"; exit 1; }
  strip --strip-unneeded --remove-section=.comment --remove-section=.note "${private_libs[@]}"
fi
strip --remove-section=.comment --remove-section=.note "$stage"/usr/games/*
gzip -9n "$stage"/usr/share/man/man6/*.6
doc="$stage/usr/share/doc/vorpane"
mkdir -p "$doc"
stamp="$(sed -n 's/.*UI_BUILD_STAMP = "\(.*\)";/\1/p' "$build/generated/build_tag.cpp")"
tag="$(sed -n 's/.*UI_BUILD_TAG = "\(.*\)";/\1/p' "$build/generated/build_tag.cpp")"
{
  printf 'vorpane (%s) unstable; urgency=medium\n\n' "$version"
  printf '  * The build %s of %s.\n\n' "$tag" "$stamp"
  printf ' -- %s  %s\n' "$maintainer" "$(date -R -u -d "$stamp")"
} | gzip -9n >"$doc/changelog.gz"
# A licence file as a field's text: without its first SKIP lines (the title
# and copyright), each line indented, a blank line a " .", none at the end.
licence_text() {
  awk -v skip="$1" 'NR > skip { sub(/[ \t]+$/, ""); line[++n] = $0 }
    END { while (n > 0 && line[n] == "") n--
          for (i = 1; i <= n; i++) print(line[i] == "" ? " ." : " " line[i]) }' "$2"
}
{
  cat <<EOF
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: vorpane
Comment: The game ships none of the original game's artwork, fonts or sounds;
 it makes its artwork from the player's own copy of the old download.

Files: *
Copyright: $(sed -n 's/^Copyright (c) //p' LICENSE)
License: MIT
EOF
  licence_text 4 LICENSE
  if [ "$private_sdl" = ON ]; then
    sdl_licence="$sdl_prefix"/share/licenses/SDL3/LICENSE.txt
    cat <<EOF

Files: usr/lib/*/vorpane/*
Copyright: $(sed -n '1s/^Copyright ([cC]) //p' "$sdl_licence")
Comment: Simple DirectMedia Layer 3, carried privately by this package.
License: Zlib
EOF
    licence_text 2 "$sdl_licence"
  fi
} >"$doc/copyright"
chmod -R u+rwX,go+rX,go-w "$stage"

# --- 4. the control file -----------------------------------------------------------
mkdir -p "$stage/DEBIAN"
cat >"$scratch/debian/control" <<EOF
Source: vorpane

Package: vorpane
Architecture: any
EOF
shlib_files=("$stage"/usr/games/* "${private_libs[@]}")
shlib_args=()
for f in "${shlib_files[@]}"; do shlib_args+=("-e${f#"$scratch"/}"); done
depends="$(cd "$scratch" && dpkg-shlibdeps -O "${shlib_args[@]}" 2>"$scratch/shlibdeps.log" |
  sed -n 's/^shlibs:Depends=//p')" || { cat "$scratch/shlibdeps.log" >&2; exit 1; }
[ -n "$depends" ] || { log "dpkg-shlibdeps found no dependencies"; cat "$scratch/shlibdeps.log" >&2; exit 1; }

# The private SDL links none of its back ends' libraries: it loads them by
# name when it starts, so that one build serves every desktop. Depends: one
# way to show a window and one to play sound that every desktop has - X11
# (Wayland desktops run X11 programs through Xwayland) with its input
# extension, which SDL's X11 back end calls into without checking that it
# loaded (without libXi the game crashes as it starts), and ALSA (which
# PulseAudio and PipeWire serve as well). Recommends: SDL's other back ends
# and what it uses when it finds them (OpenGL, Wayland and its window
# decorations, the sound servers, gamepad hotplug, the desktop bus).
sdl_depends=(libX11.so.6 libXext.so.6 libXi.so.6 libasound.so.2)
sdl_recommends=(libXcursor.so.1 libXfixes.so.3 libXrandr.so.2 libXss.so.1 libGL.so.1 libEGL.so.1
  libwayland-client.so.0 libwayland-cursor.so.0 libwayland-egl.so.1 libxkbcommon.so.0
  libdecor-0.so.0 libpulse.so.0 libpipewire-0.3.so.0 libudev.so.1 libdbus-1.so.3)
triplet="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
# The package of this system that holds a library, by its soname.
package_of() {
  local dir owner
  for dir in /usr/lib/"$triplet" /lib/"$triplet"; do
    [ -e "$dir/$1" ] || continue
    owner="$(dpkg -S "$dir/$1" 2>/dev/null | head -n 1)" || true
    [ -n "$owner" ] && { echo "${owner%%:*}"; return 0; }
  done
  return 1
}
# The packages of the sonames the private SDL names, as a field's text;
# required (1) or not (0): a required library SDL does not name, or that no
# package of this system holds, stops the package here.
sdl_field() {
  local required="$1" so pkg field=""
  shift
  for so in "$@"; do
    if ! grep -qxF "$so" "$scratch/sdl-names"; then
      [ "$required" = 1 ] && { log "the private SDL does not load $so"; exit 1; }
      continue
    fi
    if ! pkg="$(package_of "$so")"; then
      [ "$required" = 1 ] && { log "no package of this system holds $so"; exit 1; }
      continue
    fi
    case ", $field, " in *", $pkg, "*) ;; *) field="${field:+$field, }$pkg" ;; esac
  done
  echo "$field"
}
recommends=""
if [ "$private_sdl" = ON ]; then
  strings "${private_libs[@]}" >"$scratch/sdl-names"
  depends="$depends, $(sdl_field 1 "${sdl_depends[@]}")"
  recommends="$(sdl_field 0 "${sdl_recommends[@]}")"
  log "Depends: $depends"
  log "Recommends: $recommends"
fi
cat >"$stage/DEBIAN/control" <<EOF
Package: vorpane
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $depends
${recommends:+Recommends: $recommends
}Section: games
Priority: optional
Homepage: $(sed -n 's:.*<url type="homepage">\(.*\)</url>.*:\1:p' "$stage"/usr/share/metainfo/*.metainfo.xml)
Description: arcade shooter: a centipede winds down through the mushrooms
 Vorpane is a desktop arcade game, a port of a 1990s Macintosh shooter.
 Your shooter moves along the bottom of a field of mushrooms and fires up
 at a centipede winding down through them; fleas, a scorpion, a gecko and
 a UFO come and go, and coins drop weapons.
 .
 The package ships none of the old game's artwork, fonts or sounds: on its
 first start the game finds the player's copy of the old download (in the
 Downloads, Desktop, Documents or home folder) and makes its artwork from
 it into the player's own data folder.
EOF
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

# --- 5. the package and the tarball ----------------------------------------------------
mkdir -p "$dist"
rm -f "$dist"/vorpane_*.deb "$dist"/vorpane_*.tar.gz
dpkg-deb --root-owner-group -Zxz --build "$stage" "$dist/$name.deb" >/dev/null
tar -C "$stage" --owner=0 --group=0 --sort=name --exclude=DEBIAN -czf "$dist/$name.tar.gz" usr
log "made $dist/$name.deb and $dist/$name.tar.gz"
echo "$dist/$name.deb"
