# Gives the app a secret service that asks nothing, from a script:
#
#   . scripts/lib/session.bash
#   start_app_session <data folder> || exit 1
#   ... the app ...            # DBUS_SESSION_BUS_ADDRESS names the bus to use
#   stop_app_session
#
# A desktop whose keyring answers and is unlocked keeps it: nothing is started and the app
# signs in with what it kept there. Otherwise (no session bus, no keyring, no default
# keyring, a locked one) the app gets a D-Bus session of its own with a keyring of its own
# in "<data folder>/keyring", unlocked for the run with a key made once and kept beside it
# (readable by the user only), so that no "choose a password" dialog shows and a sign-in is
# kept from one run to the next. stop_app_session ends that bus and every program it
# started for the app (the keyring, the accessibility bus, ...), found by a mark in their
# environment, and nothing else. app_session_own says whether a session was started.

app_session_own=0
app_session_bus_pid=""
app_session_keyring_pid=""
app_session_runtime=""
app_session_mark=""

# Whether the session bus in the environment has an unlocked default keyring.
app_session_desktop_keyring_usable() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 1
  command -v gdbus >/dev/null 2>&1 || return 1
  # Only a keyring that runs already: asking an absent one would start it on the desktop.
  gdbus call --session --timeout 3 --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>/dev/null | grep -q true || return 1
  local collection
  collection="$(gdbus call --session --timeout 3 --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets \
    --method org.freedesktop.Secret.Service.ReadAlias default 2>/dev/null |
    sed -n "s/.*objectpath '\([^']*\)'.*/\1/p")"
  [ -n "$collection" ] && [ "$collection" != "/" ] || return 1
  gdbus call --session --timeout 3 --dest org.freedesktop.secrets --object-path "$collection" \
    --method org.freedesktop.DBus.Properties.Get org.freedesktop.Secret.Collection Locked 2>/dev/null |
    grep -q false
}

start_app_session() {
  local data="$1"
  if app_session_desktop_keyring_usable; then
    app_session_own=0
    return 0
  fi
  local tool
  for tool in dbus-daemon gnome-keyring-daemon gdbus; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$tool is missing: the app's keyring cannot start (scripts/install-deps installs it)." >&2
      return 1
    fi
  done
  local keyring="$data/keyring"
  mkdir -p "$keyring"
  chmod 700 "$keyring"
  # The key that unlocks the keyring: made once, at random, and readable by the user only.
  if [ ! -s "$keyring/unlock-key" ]; then
    (umask 077 && head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$keyring/unlock-key")
  fi
  chmod 600 "$keyring/unlock-key"
  app_session_mark="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"
  app_session_runtime="$(mktemp -d)"
  chmod 700 "$app_session_runtime"
  # Every program started on the bus inherits the mark, and so is found again at the end.
  local started
  started="$(OVRIN_APP_SESSION="$app_session_mark" dbus-daemon --session --fork --print-address=1 --print-pid=1)" || {
    echo "The app's D-Bus session did not start." >&2
    stop_app_session
    return 1
  }
  export DBUS_SESSION_BUS_ADDRESS="$(printf '%s\n' "$started" | sed -n 1p)"
  app_session_bus_pid="$(printf '%s\n' "$started" | sed -n 2p)"
  app_session_own=1
  # The keyring's own runtime folder is of this run; the app keeps the desktop's, where
  # its display and sound live.
  OVRIN_APP_SESSION="$app_session_mark" XDG_DATA_HOME="$keyring" XDG_RUNTIME_DIR="$app_session_runtime" \
    gnome-keyring-daemon --foreground --unlock --components=secrets \
    <"$keyring/unlock-key" >/dev/null 2>"$app_session_runtime/keyring.log" &
  app_session_keyring_pid=$!
  local tenths=0
  until gdbus call --session --timeout 3 --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>/dev/null | grep -q true; do
    if ! kill -0 "$app_session_keyring_pid" 2>/dev/null || [ "$tenths" -ge 100 ]; then
      echo "The app's keyring did not start: $(cat "$app_session_runtime/keyring.log" 2>/dev/null)" >&2
      stop_app_session
      return 1
    fi
    sleep 0.1
    tenths=$((tenths + 1))
  done
}

# The processes that carry the session's mark, except this shell.
app_session_marked_processes() {
  local file pid
  for file in $(grep -lzxF "OVRIN_APP_SESSION=$app_session_mark" /proc/[0-9]*/environ 2>/dev/null); do
    pid="${file#/proc/}"
    pid="${pid%/environ}"
    [ "$pid" = "$$" ] && continue
    [ "$pid" = "${BASHPID:-$$}" ] && continue
    # Only processes of this user.
    [ -O "/proc/$pid" ] || continue
    echo "$pid"
  done
}

stop_app_session() {
  if [ "$app_session_own" = 1 ]; then
    if [ -n "$app_session_keyring_pid" ]; then
      kill "$app_session_keyring_pid" 2>/dev/null || true
      wait "$app_session_keyring_pid" 2>/dev/null || true
    fi
    [ -n "$app_session_bus_pid" ] && kill "$app_session_bus_pid" 2>/dev/null || true
    if [ -n "$app_session_mark" ]; then
      local pid rest
      for pid in $(app_session_marked_processes); do
        kill "$pid" 2>/dev/null || true
      done
      # Those that outlive a second are made to end.
      local tenths=0
      while rest="$(app_session_marked_processes)" && [ -n "$rest" ] && [ "$tenths" -lt 10 ]; do
        sleep 0.1
        tenths=$((tenths + 1))
      done
      for pid in $rest; do
        kill -9 "$pid" 2>/dev/null || true
      done
      # A killed process takes a moment to go on a busy machine.
      tenths=0
      while [ -n "$rest" ] && rest="$(app_session_marked_processes)" && [ -n "$rest" ] && [ "$tenths" -lt 20 ]; do
        sleep 0.1
        tenths=$((tenths + 1))
      done
    fi
  fi
  [ -n "$app_session_runtime" ] && rm -rf "$app_session_runtime"
  app_session_own=0
  app_session_bus_pid=""
  app_session_keyring_pid=""
  app_session_runtime=""
  app_session_mark=""
}
