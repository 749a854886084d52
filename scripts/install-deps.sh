#!/bin/sh
# Installs the Debian packages the build, the app and the tests need.
# With --fuzz: also clang and its runtime libraries, for the fuzz targets (fuzz/).
set -eu
PACKAGES="cmake g++ clang-format clang-tidy qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev
qtkeychain-qt6-dev libsecret-1-0 libpugixml-dev libbenchmark-dev libxkbcommon-dev libgl-dev fonts-dejavu-core
gnome-keyring dbus-daemon dbus-bin tzdata faketime"
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES="clang libclang-rt-14-dev"
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
