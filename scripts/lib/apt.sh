# Debian packages for the install scripts (scripts/deps, scripts/lib/deps-*.sh),
# which source this after defining their own `log`.
#   apt_install_missing PACKAGE...
# Installs those of the packages that are not installed yet, and nothing when
# all are; when the first try fails, the package lists are refreshed once and
# it is tried again.
apt_install_missing() {
  local sudo="" p
  local missing=()
  [ "$(id -u)" = 0 ] || sudo="sudo"
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ "${#missing[@]}" -gt 0 ] || return 0
  log "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >&2; then
    $sudo apt-get update -q >&2
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
  fi
}
