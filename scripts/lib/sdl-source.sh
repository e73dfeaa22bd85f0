# The SDL 3 source that both builds of SDL (the Linux one of scripts/deps and
# the Windows cross build of scripts/lib/deps-windows.sh) are made from:
# Debian's libsdl3 source package, taken from the newest suite whose pool
# serves it. Sourced; defines
#   sdl_source_tarball   prints the path of the upstream tarball, kept in
#                        ${XDG_CACHE_HOME:-~/.cache}/vorpane/src and fetched
#                        once; every address comes from this machine's own
#                        apt configuration
#   sdl_source_version   prints the version of a tarball given its path
# Both log through log(), which the sourcing script defines.

sdl_source_version() {
  basename "$1" | sed -E 's/^libsdl3_([^.]+\.[^.]+\.[^.]+)\.orig.*/\1/'
}

# The Debian archive this machine already uses: the URI and keyring of the
# sources entry (deb822 or one-line) that serves the release's main suite.
sdl_find_archive() {
  local codename f line
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  archive_uri=""
  keyring=""
  read_deb822() {
    local file="$1" uri="" suites="" signed="" l
    while IFS= read -r l || [ -n "$l" ]; do
      case "$l" in
        URIs:*) uri="$(echo "${l#URIs:}" | awk '{print $1}')" ;;
        Suites:*) suites="${l#Suites:}" ;;
        Signed-By:*) signed="$(echo "${l#Signed-By:}" | awk '{print $1}')" ;;
        "")
          if [ -n "$uri" ] && [ -z "$archive_uri" ] && echo " $suites " | grep -q " $codename "; then
            archive_uri="$uri"; keyring="$signed"
          fi
          uri=""; suites=""; signed="" ;;
      esac
    done <"$file"
    if [ -n "$uri" ] && [ -z "$archive_uri" ] && echo " $suites " | grep -q " $codename "; then
      archive_uri="$uri"; keyring="$signed"
    fi
  }
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && read_deb822 "$f"
  done
  if [ -z "$archive_uri" ]; then
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -e "$f" ] || continue
      line="$(grep -E "^deb(-src)?( \[[^]]*\])? [^ ]+ $codename " "$f" | head -n 1 || true)"
      if [ -n "$line" ]; then
        archive_uri="$(echo "$line" | sed -E 's/^deb(-src)?( \[[^]]*\])? //' | awk '{print $1}')"
        keyring="$(echo "$line" | sed -nE 's/.*signed-by=([^] ]+).*/\1/p')"
        break
      fi
    done
  fi
  [ -n "$keyring" ] || keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  [ -n "$archive_uri" ]
}

sdl_source_tarball() {
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/vorpane/src" t work suite fetched="" orig
  for t in "$cache"/libsdl3_*.orig.tar.*; do
    [ -e "$t" ] && { echo "$t"; return 0; }
  done
  if ! sdl_find_archive; then
    log "cannot find this machine's Debian archive in its apt sources"
    return 1
  fi
  work="$(mktemp -d)"
  mkdir -p "$work/lists/partial" "$work/archives/partial" "$work/parts" "$work/src"
  local opts=(
    -o "Dir::Etc::SourceList=$work/sources.list"
    -o "Dir::Etc::SourceParts=$work/parts"
    -o "Dir::State::Lists=$work/lists"
    -o "Dir::Cache::Archives=$work/archives"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
    -o "APT::Get::List-Cleanup=false"
  )
  for suite in unstable testing trixie; do
    echo "deb-src [signed-by=$keyring] $archive_uri $suite main" >"$work/sources.list"
    log "looking for libsdl3 in $suite"
    if ! apt-get "${opts[@]}" update -q >/dev/null 2>&1; then continue; fi
    rm -rf "$work/src"/*
    if (cd "$work/src" && apt-get "${opts[@]}" source --download-only -q libsdl3 >&2 2>/dev/null); then
      fetched="$suite"
      break
    fi
  done
  if [ -z "$fetched" ]; then
    rm -rf "$work"
    log "no Debian suite served the libsdl3 source package"
    return 1
  fi
  orig="$(ls "$work/src"/libsdl3_*.orig.tar.* | head -n 1)"
  mkdir -p "$cache"
  cp "$orig" "$cache/"
  rm -rf "$work"
  log "SDL source $(basename "$orig") from $fetched kept in $cache"
  echo "$cache/$(basename "$orig")"
}
