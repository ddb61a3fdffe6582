# Starts and stops the local back end from a script, as a child of the calling shell:
#
#   . scripts/lib/sandbox.bash
#   start_sandbox build/bin/ovrin-sandbox [sandbox options...] || exit 1
#   ... "$sandbox_ports" ...   # the JSON line it prints: {"http":port,"ws":port,"control":port}
#   ... "$sandbox_control" ... # http://127.0.0.1:<control port>/__sandbox/, the control endpoints
#   stop_sandbox
#
# The back end listens on free ports, so a port held by another program never matters. Its
# control endpoints have a port of their own, which the app and its web pages never use.
# start_sandbox sets sandbox_pid, sandbox_ports and sandbox_control, or says why the back end
# did not start and returns 1. stop_sandbox ends that process, by its id, and no other.

sandbox_pid=""
sandbox_ports=""
sandbox_control=""
sandbox_ports_file=""

start_sandbox() {
  local binary="$1"
  shift
  if [ ! -x "$binary" ]; then
    echo "The local back end was not found at $binary; build it first." >&2
    return 1
  fi
  sandbox_ports_file="$(mktemp)"
  "$binary" --port 0 "$@" >"$sandbox_ports_file" &
  sandbox_pid=$!
  # Its first line, once complete, names the ports.
  local tenths=0
  until grep -q '}' "$sandbox_ports_file" 2>/dev/null; do
    # Ended, and not right after printing its line.
    if ! kill -0 "$sandbox_pid" 2>/dev/null && ! grep -q '}' "$sandbox_ports_file" 2>/dev/null; then
      local status=0
      wait "$sandbox_pid" || status=$?
      sandbox_pid=""
      echo "The local back end did not start (exit status $status); its messages are above." >&2
      stop_sandbox
      return 1
    fi
    if [ "$tenths" -ge 150 ]; then
      echo "The local back end did not report its ports within 15 seconds." >&2
      stop_sandbox
      return 1
    fi
    sleep 0.1
    tenths=$((tenths + 1))
  done
  sandbox_ports="$(head -n 1 "$sandbox_ports_file")"
  local control
  control="$(printf '%s' "$sandbox_ports" | sed -n 's/.*"control": *\([0-9][0-9]*\).*/\1/p')"
  if ! printf '%s' "$sandbox_ports" | grep -Eq '"http": *[0-9]+' || [ -z "$control" ]; then
    echo "The local back end printed no ports: $sandbox_ports" >&2
    stop_sandbox
    return 1
  fi
  sandbox_control="http://127.0.0.1:$control/__sandbox/"
}

stop_sandbox() {
  if [ -n "$sandbox_pid" ]; then
    kill "$sandbox_pid" 2>/dev/null || true
    wait "$sandbox_pid" 2>/dev/null || true
    sandbox_pid=""
  fi
  if [ -n "$sandbox_ports_file" ]; then
    rm -f "$sandbox_ports_file"
    sandbox_ports_file=""
  fi
}
