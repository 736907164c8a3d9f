#!/usr/bin/env bash
# Start-up benchmark: starts the empty Qt window and the game alternately
# under Xvfb, ten runs each, and prints the medians of the time to the
# mapped window and of the peak resident memory, and the game's ratios.
#   bench/startup/run.sh <build folder>
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-10}
settle=${SETTLE_MS:-1500}
if ! command -v xvfb-run >/dev/null; then
  SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends xvfb xauth
fi
export QUELLION_STARTUP_BUILD="$build" QUELLION_STARTUP_RUNS="$runs" QUELLION_STARTUP_SETTLE="$settle"
# -noreset: without it the server resets whenever its last client leaves,
# and a run that connects during the reset finds no display.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  set -euo pipefail
  b=$QUELLION_STARTUP_BUILD
  for i in $(seq "$QUELLION_STARTUP_RUNS"); do
    echo "empty $("$b/startup_wait_mapped" "Empty Window" "$QUELLION_STARTUP_SETTLE" "$b/startup_empty_window")"
    echo "game $(cd "$b" && ./startup_wait_mapped "Quellion" "$QUELLION_STARTUP_SETTLE" ./quellion)"
  done' 2>/dev/null | python3 -c '
import statistics, sys
runs = {"empty": [], "game": []}
failed = 0
for line in sys.stdin:
    parts = line.split()
    if len(parts) != 3:
        failed += 1
        continue
    kind, ms, kib = parts
    runs[kind].append((float(ms), int(kib)))
if failed:
    print(f"{failed} run(s) failed and are left out")
def medians(kind):
    return (statistics.median(r[0] for r in runs[kind]),
            statistics.median(r[1] for r in runs[kind]) / 1024)
e_ms, e_mib = medians("empty")
g_ms, g_mib = medians("game")
n = len(runs["game"])
print(f"start-up over {n} runs each (median)")
print(f"  empty Qt window: {e_ms:7.1f} ms to mapped window, {e_mib:6.1f} MiB peak resident")
print(f"  Quellion:        {g_ms:7.1f} ms to mapped window, {g_mib:6.1f} MiB peak resident")
print(f"  ratio:           {g_ms / e_ms:7.2f}x time, {g_mib / e_mib:10.2f}x memory")
'
