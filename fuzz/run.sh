#!/bin/sh
# Runs every fuzz target of a build folder for the given number of seconds,
# one after another, each from its checked-in seed corpus. New inputs go to
# a working corpus in the build folder, findings to its "findings" folder;
# the script fails on the first target that finds something.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
set -eu
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=${*:-$(cd "$here/corpus" && ls)}
mkdir -p "$build/findings"
for t in $targets; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  echo "== $t: $seconds s"
  "$build/${t}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=3072 \
    -timeout=25 -max_len=65536 -artifact_prefix="$build/findings/${t}-" "$work" "$here/corpus/$t" \
    2>"$build/$t.log" || { tail -40 "$build/$t.log"; echo "== $t: FINDING (see $build/findings)"; exit 1; }
  grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)" "$build/$t.log" || true
done
