#!/usr/bin/env bash
# Runs one program case and compares what the program produced with what the
# case expects, byte for byte.
#
#   run_case.sh PROGRAM CASE_DIR
#
# A case folder holds:
#   stdin                  the console answers (the program reads /dev/null when absent)
#   stdin_from             optional, instead of stdin: one path relative to the project root,
#                          the file whose lines are the console answers
#   files/                 files copied into the empty working folder before the run
#   files_from             optional: paths relative to the project root, one a line (blank
#                          lines ignored); each file is copied into the working folder under
#                          its own name, after files/, so a case can run on a shipped file
#   setup                  optional: a bash script run in the working folder after the copy and
#                          before the program, for what a case folder cannot hold reliably
#                          (symbolic and hard links); a failing setup fails the case
#   expected/status        the expected exit status (a number)
#   expected/stdout        the expected console output
#   expected/files/        every file here must exist after the run with exactly this content
#   expected/absent        optional: names of files that must not exist after the run, one a line
#   expected/stderr_contains optional: texts that must each appear in the error stream, one a line
#   expected/stderr_empty  optional: present when the error stream must be empty
#
# Any other entry in the case folder or in expected/ (a misspelled name, a stray
# file) fails the case, and so does a case without expected/status or
# expected/stdout. A case whose expected status is not 0 must check its error
# stream: with at least one text in expected/stderr_contains, or with
# expected/stderr_empty.
#
# PROGRAM and CASE_DIR may be relative to the current folder. The project root is
# the folder above the one holding this script.
set -u
program=$1
case_dir=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The program runs in a working folder of its own: both paths are made absolute
# first (a program name without a slash is looked up on PATH as usual).
if [[ $program == */* ]]; then
  program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program") || exit 1
fi
case_dir=$(cd "$case_dir" && pwd) || { echo "case folder $2 does not exist"; exit 1; }

# check_entries FOLDER PREFIX KNOWN...: every entry of FOLDER must be one of KNOWN,
# each written NAME (a file) or NAME/ (a folder); an entry of another name or kind
# is named with PREFIX (the folder's place in the case).
check_entries() {
  local folder=$1 prefix=$2 entry name known bad=0
  shift 2
  while IFS= read -r -d '' entry; do
    name=${entry##*/}
    [ -d "$entry" ] && name=$name/
    for known in "$@"; do [ "$name" = "$known" ] && continue 2; done
    echo "unknown entry in the case: $prefix$name"
    bad=1
  done < <(find "$folder" -mindepth 1 -maxdepth 1 -print0)
  return $bad
}
entries_ok=1
check_entries "$case_dir" "" stdin stdin_from files/ files_from setup expected/ || entries_ok=0
if [ -d "$case_dir/expected" ]; then
  check_entries "$case_dir/expected" expected/ status stdout files/ absent stderr_contains stderr_empty ||
    entries_ok=0
fi
for need in expected/status expected/stdout; do
  if [ ! -f "$case_dir/$need" ]; then echo "the case has no $need"; entries_ok=0; fi
done
if [ $entries_ok = 1 ] && [ "$(tr -d '[:space:]' <"$case_dir/expected/status")" != 0 ] &&
   [ ! -f "$case_dir/expected/stderr_empty" ] &&
   ! grep -q . "$case_dir/expected/stderr_contains" 2>/dev/null; then
  echo "the expected status is not 0, but the case does not check the error stream" \
       "(expected/stderr_contains with a text, or expected/stderr_empty)"
  entries_ok=0
fi
[ $entries_ok = 1 ] || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -d "$case_dir/files" ]; then cp -R "$case_dir/files/." "$work/"; fi
if [ -f "$case_dir/files_from" ]; then
  while IFS= read -r rel || [ -n "$rel" ]; do
    [ -z "$rel" ] && continue
    if [ ! -f "$root/$rel" ]; then echo "files_from: $rel does not exist below $root"; exit 1; fi
    cp "$root/$rel" "$work/"
  done <"$case_dir/files_from"
fi
if [ -f "$case_dir/setup" ]; then
  if ! (cd "$work" && bash "$case_dir/setup"); then
    echo "setup script failed"
    exit 1
  fi
fi
stdin_file=/dev/null
[ -f "$case_dir/stdin" ] && stdin_file="$case_dir/stdin"
if [ -f "$case_dir/stdin_from" ]; then
  if [ -f "$case_dir/stdin" ]; then echo "a case holds either stdin or stdin_from, not both"; exit 1; fi
  rel=$(head -n 1 "$case_dir/stdin_from")
  if [ ! -f "$root/$rel" ]; then echo "stdin_from: $rel does not exist below $root"; exit 1; fi
  stdin_file="$root/$rel"
fi

(cd "$work" && exec "$program" <"$stdin_file" >"$work/.stdout" 2>"$work/.stderr")
status=$?
ok=1

expected_status=$(tr -d '[:space:]' <"$case_dir/expected/status")
if [ "$status" != "$expected_status" ]; then
  echo "exit status: expected $expected_status, got $status"
  ok=0
fi
if ! cmp -s "$case_dir/expected/stdout" "$work/.stdout"; then
  echo "console output differs (expected, then produced):"
  diff "$case_dir/expected/stdout" "$work/.stdout" | head -n 60
  ok=0
fi
if [ -d "$case_dir/expected/files" ]; then
  while IFS= read -r -d '' want; do
    rel=${want#"$case_dir/expected/files/"}
    if [ ! -f "$work/$rel" ]; then
      echo "file $rel: not produced"
      ok=0
    elif ! cmp -s "$want" "$work/$rel"; then
      echo "file $rel differs (expected, then produced):"
      diff "$want" "$work/$rel" | head -n 60
      ok=0
    fi
  done < <(find "$case_dir/expected/files" -type f -print0)
fi
if [ -f "$case_dir/expected/absent" ]; then
  while IFS= read -r name; do
    [ -z "$name" ] && continue
    if [ -e "$work/$name" ]; then echo "file $name: exists but must not"; ok=0; fi
  done <"$case_dir/expected/absent"
fi
if [ -f "$case_dir/expected/stderr_contains" ]; then
  while IFS= read -r text; do
    [ -z "$text" ] && continue
    if ! grep -qF -- "$text" "$work/.stderr"; then echo "error stream lacks: $text"; ok=0; fi
  done <"$case_dir/expected/stderr_contains"
fi
if [ -f "$case_dir/expected/stderr_empty" ] && [ -s "$work/.stderr" ]; then
  echo "error stream must be empty, holds:"
  head -n 20 "$work/.stderr"
  ok=0
fi
if [ $ok = 0 ]; then
  echo "--- error stream ---"
  head -n 20 "$work/.stderr"
  exit 1
fi
exit 0
