#!/bin/sh
# Runs one test in its own session bus with its own unlocked keyring and its own
# HOME and XDG folders, so tests can run in parallel without sharing a store.
# MYSOLVANE_NO_KEYRING=1 leaves the keyring out (the path without an encrypted store).
set -eu
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mysolvane-test.XXXXXX")
# The keyring daemon detaches from the bus session and now and then outlives it; it would then
# hold open every inherited descriptor (under faketime, the pipe that faketime waits on). Stop
# whatever still runs with this test's folders when the test ends.
cleanup() {
  for environ in $(grep -lszx "XDG_RUNTIME_DIR=$tmp/run" /proc/[0-9]*/environ); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || kill "$pid" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
       XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A bus without service activation: otherwise the first secrets request would start a
# keyring on demand (also in the no-keyring case) that then waits for a prompt nobody sees.
cat >"$tmp/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$tmp/run</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
# The keyring needs a non-empty password to create and unlock its login collection
# without a prompt.
inner='
if [ "${MYSOLVANE_NO_KEYRING:-0}" != 1 ]; then
  eval "$(printf "mysolvane-test" | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
  export GNOME_KEYRING_CONTROL
  # The daemon answers before its secrets service is on the bus; on a loaded machine a test
  # that starts at once would find no encrypted store. Wait up to ten seconds for it.
  tries=0
  while [ $tries -lt 100 ] && ! dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets \
      2>/dev/null | grep -q "boolean true"; do
    sleep 0.1
    tries=$((tries + 1))
  done
fi
"$@"
'
status=0
dbus-run-session --config-file="$tmp/bus.conf" -- sh -c "$inner" sh "$@" || status=$?
exit $status
