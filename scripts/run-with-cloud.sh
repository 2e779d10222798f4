#!/usr/bin/env bash
# Plays the game with the local cloud server beside it. The server listens on 127.0.0.1 at the
# port of the cloudPort setting; when one is already there this one gives up at once and the
# game uses that one. The server started here stops with the game. Its lines go to cloud.log in
# the build folder.
#   scripts/run-with-cloud.sh BUILD_DIR [game arguments...]
set -u
build="$1"
shift
cloud="$build/server/wrenfold-cloud"
game="$build/app/wrenfold"

# A game given its own data folder keeps its cloud database there too.
db_args=()
previous=""
for arg in "$@"; do
  if [ "$previous" = "--data-dir" ]; then db_args=(--db "$arg/cloud.sqlite3"); fi
  previous="$arg"
done

pid=""
if [ -x "$cloud" ]; then
  "$cloud" serve "${db_args[@]}" >>"$build/cloud.log" 2>&1 &
  pid=$!
else
  echo "run-with-cloud: $cloud is missing; the game's online services will report errors" >&2
fi

"$game" "$@"
status=$?

if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  wait "$pid" 2>/dev/null
fi
exit $status
