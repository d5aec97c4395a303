#!/usr/bin/env bash
# Runs one program on its shipped example under one fault of its files or its
# console and checks that nothing is lost, overwritten or reported as success.
#
#   io_faults.sh PROJECT_ROOT PROGRAM_NAME PROGRAM_PATH SCENARIO [sanitized]
#
# Scenarios:
#   results_full        the results file is /dev/full: status 4 and the reason on standard error
#   console_full        standard output is /dev/full: status 4 and the reason on standard error
#   stdout_closed       standard output closed: the same results file as a normal run
#   control_pipe        the control file (angconv: the station list) is a FIFO: the same report
#   long_line           its first line is 100 MB without a line end: status 4 once the line passes
#                       1,048,576 characters, peak memory under 20 MB
#                       (memory is not judged in a sanitizer build, which keeps shadow memory)
#   missing_folder      the results file is in a folder that does not exist: status 4, reported
#                       as an input/output error, and the routine trace names no absolute path
#   results_is_input    the results file names the control file (angconv: the station list) by the
#                       same name, through sub/../, a symlink and a hard link: status 1, the
#                       program's refusal line, the input unchanged
#   console_closed      a long run with its console piped to `head -n 1`: status 4, "Broken pipe",
#                       a results file that ends on a whole line
#   file_size_limit     a long run under `ulimit -f 100`: status 4, "File too large", whole lines
#   full_disk           a long run whose results file is on a 64 KB file system (a tmpfs mounted in
#                       a user namespace; skipped, status 77, where none can be made): status 4, "No
#                       space left on device", whole lines
#   overlapping_runs    a second run started on the results file of a run still writing it: the
#                       second is refused (status 1) and the file is the first run's whole report
#   early_failure       a bad first number, over a results file holding an older report: status 4
#                       and nothing of the older report left
#   endless_line        digits without a line end, for ever, where the first number is read:
#                       status 4 once the line passes the limit
#   domain_names_line   a number far beyond the range of sin and cos on the first item (angconv has
#                       none: skipped): status 8, and the message names the item and its line
#   bad_value_quoted    a bad first number of 1,000 characters holding an escape sequence:
#                       status 4, a message of a short head of the value, the escape byte shown
#                       as \x1b and never written raw
#
# The long runs repeat the example's items (stations, pairs, groups; angconv: typed entries)
# until the report is some megabytes.
set -u
root=$1
name=$2
program=$3
scenario=$4
sanitized=${5:-}

# The input a results file could destroy, the results file, and the console answers.
case $name in
  angconv)
    input=angconv_stations.txt
    answers_of() { printf '%s\nn\n%s\n' "$1" "$2"; }  # results file, station list
    ;;
  *)
    input=$name.ctl
    answers_of() { printf '\n'; }  # the default control file
    ;;
esac
results=${name}_example.out
expected=$root/programs/$name/tests/cases/example/expected
example=$root/examples/$input

# Lines of the example before its items, and the line of its first number;
# a change of the first item that no elementary function can take (line,
# sed expression) and how the failure names it.
case $name in
  rupgeom) head_lines=20 first_number=8 huge_line=21 huge='s/-118.1711/1e30/' named="station 1, line 21 of $input" ;;
  twopoint) head_lines=5 first_number=4 huge_line=7 huge='s/-118.5370/1e8/' named="pair 1, line 8 of $input" ;;
  neoffs) head_lines=3 first_number=5 huge_line=6 huge='s/34.1484/1e30/' named="group 1, line 6 of $input" ;;
  tracemap) head_lines=4 first_number=6 huge_line=6 huge='s/122.0/5e7/' named="group 1, line 6 of $input" ;;
  angconv) head_lines=1 first_number=0 huge_line=0 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
check() {  # check DESCRIPTION COMMAND...
  if ! "${@:2}"; then
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}
run() {  # the program on the answers prepared by fresh
  "$program" <answers >out.console 2>out.err
}

fresh() {
  rm -rf "$work/run" && mkdir "$work/run" && cd "$work/run" || exit 1
  cp "$example" "$input"
  answers_of "$results" "$input" >answers
}

# Give the run the results file `$1` in place of the example's: angconv is told
# it on the console, the others read it from their control file.
name_results() {
  if [ "$name" = angconv ]; then
    sed -i "1s|.*|$1|" answers
  else
    sed -i "s|^${results}\$|$1|" "$input"
  fi
}

# A long run: the control file (angconv: the typed answers, in console mode)
# with its items repeated `$1` times.
long_input() {
  if [ "$name" = angconv ]; then
    { printf '%s\ny\n' "$results"
      for ((k = 0; k < $1; k++)); do echo "34 8 54.4"; echo "-118 10 16.2"; done
      echo "0 0 0"; } >answers
  else
    { head -n "$head_lines" "$example"
      body=$(sed -n "$((head_lines + 1)),\$p" "$example" | sed '$d')
      for ((k = 0; k < $1; k++)); do printf '%s\n' "$body"; done
      echo STOP; } >"$input"
  fi
}

# The example up to the line before its first number, then `$1` in its place
# (angconv: console mode, `$1` typed as the first entry).
first_number_is() {
  if [ "$name" = angconv ]; then
    printf '%s\ny\n%s\n' "$results" "$1" >answers
  else
    { head -n $((first_number - 1)) "$example"; printf '%s\n' "$1"; sed -n "$((first_number + 1)),\$p" "$example"; } >"$input"
  fi
}

# Whether file `$1` is empty or ends on a line end.
ends_on_whole_line() { [ ! -s "$1" ] || [ "$(tail -c 1 "$1" | od -An -c | tr -d ' ')" = '\n' ]; }

case $scenario in
  domain_names_line)
    [ "$huge_line" = 0 ] && { echo "no elementary function in $name: skipped"; exit 77; }
    fresh
    sed -i "${huge_line}${huge}" "$input"
    run
    status=$?
    check "status 8 (got $status)" test "$status" = 8
    check "the item and its line named" grep -qF "(working on $named)" out.err
    ;;
  bad_value_quoted)
    fresh
    long_value=$(printf 'abc\033[2J%01000d' 0)
    first_number_is "$long_value"
    run
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "the head of the value, escaped" grep -qF '"abc\x1b[2J0000' out.err
    check "no escape byte written" bash -c "! grep -q \$'\\033' out.err"
    check "a short message" test "$(head -n 1 out.err | wc -c)" -lt 300
    ;;
  console_closed)
    fresh
    long_input 20000
    "$program" <answers 2>out.err | head -n 1 >/dev/null
    status=${PIPESTATUS[0]}
    check "status 4 (got $status)" test "$status" = 4
    check "reason on standard error" grep -qF "cannot write to the console: Broken pipe" out.err
    check "results file ends on a whole line" ends_on_whole_line "$results"
    ;;
  file_size_limit)
    fresh
    long_input 20000
    (ulimit -f 100 && "$program" <answers >/dev/null 2>out.err)
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "reason on standard error" grep -qF "cannot write $results: File too large" out.err
    check "results file ends on a whole line" ends_on_whole_line "$results"
    check "results file within the limit" test "$(wc -c <"$results")" -le 102400
    ;;
  full_disk)
    fresh
    long_input 20000
    mkdir small
    name_results small/$results
    # The run inside a user namespace of its own, with a small tmpfs on small/.
    if ! unshare -rm true 2>/dev/null; then echo "no user namespace here: skipped"; exit 77; fi
    unshare -rm bash -c 'mount -t tmpfs -o size=64k none small || exit 77; "$0" <answers >/dev/null 2>out.err; echo $? >out.status; cp small/'"$results"' out.results' "$program"
    [ $? = 77 ] && { echo "no tmpfs mount here: skipped"; exit 77; }
    status=$(cat out.status)
    check "status 4 (got $status)" test "$status" = 4
    check "reason on standard error" grep -qF "cannot write small/$results: No space left on device" out.err
    check "results file ends on a whole line" ends_on_whole_line out.results
    check "results file not empty" test -s out.results
    ;;
  overlapping_runs)
    fresh
    long_input 3000
    # The report of the long run made alone, to compare with.
    run
    check "long run alone: status 0" test $? = 0
    mv "$results" alone.out
    cp answers long.answers
    [ "$name" = angconv ] || cp "$input" long.ctl
    # The first run reads its items from a FIFO held open until the second
    # run has ended, so that it is still writing when the second one starts.
    mkfifo items
    if [ "$name" = angconv ]; then
      "$program" <items >/dev/null 2>first.err &
      feed=long.answers
    else
      rm "$input"
      ln -s items "$input"
      "$program" <answers >/dev/null 2>first.err &
      feed=long.ctl
    fi
    first=$!
    exec 3>items
    head -n $((head_lines + 4)) "$feed" >&3
    for ((k = 0; k < 200; k++)); do
      [ -e "$results" ] && ! flock -n "$results" true && break
      sleep 0.05
    done
    # The second run: the same results file, a short list.
    if [ "$name" = angconv ]; then
      printf '%s\ny\n1 2 3\n0 0 0\n' "$results" | "$program" >second.console 2>second.err
    else
      (mkdir second && cd second && ln -s ../"$results" "$results" && head -n "$head_lines" ../long.ctl >"$input" &&
        echo STOP >>"$input" && "$program" <../answers >../second.console 2>../second.err)
    fi
    second=$?
    tail -n +$((head_lines + 5)) "$feed" >&3
    exec 3>&-
    wait $first
    first_status=$?
    check "second run refused: status 1 (got $second)" test "$second" = 1
    check "second run's refusal line" grep -qF "The results file $results is being written by another run; QUITTING!" second.console
    check "first run: status 0 (got $first_status)" test "$first_status" = 0
    check "the first run's whole report" cmp -s alone.out "$results"
    check "no NUL byte" test "$(tr -cd '\000' <"$results" | wc -c)" = 0
    ;;
  early_failure)
    fresh
    first_number_is abc
    { echo "An older report, of another run"; seq 1 2000; } >"$results"
    run
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "nothing of the older report" bash -c "! grep -qF 'An older report' '$results'"
    check "results file ends on a whole line" ends_on_whole_line "$results"
    ;;
  endless_line)
    fresh
    if [ "$name" = angconv ]; then
      printf '%s\ny\n' "$results" >answers.head
      rm -f answers
      mkfifo answers
      ({ cat answers.head; yes 1 | tr -d '\n'; } >answers) 2>/dev/null &
    else
      head -n $((first_number - 1)) "$example" >ctl.head
      rm "$input"
      mkfifo "$input"
      ({ cat ctl.head; yes 1 | tr -d '\n'; } >"$input") 2>/dev/null &
    fi
    feeder=$!
    timeout 120 "$program" <answers >out.console 2>out.err
    status=$?
    kill $feeder 2>/dev/null
    wait 2>/dev/null
    check "status 4 (got $status)" test "$status" = 4
    check "the line limit named" grep -qF "is longer than 1048576 characters" out.err
    ;;
  results_full)
    fresh
    ln -s /dev/full "$results"
    run
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "reason on standard error" grep -qF "cannot write $results: No space left on device" out.err
    ;;
  console_full)
    fresh
    "$program" <answers >/dev/full 2>out.err
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "reason on standard error" grep -qF "cannot write to the console: No space left on device" out.err
    ;;
  stdout_closed)
    fresh
    "$program" <answers >&- 2>out.err
    status=$?
    check "status 0 (got $status)" test "$status" = 0
    check "same results file" cmp -s "$expected/files/$results" "$results"
    check "input unchanged" cmp -s "$example" "$input"
    ;;
  control_pipe)
    fresh
    rm "$input"
    mkfifo "$input"
    cat "$example" >"$input" &
    run
    status=$?
    wait
    check "status 0 (got $status)" test "$status" = 0
    check "same report" cmp -s "$expected/files/$results" "$results"
    check "same console output" cmp -s "$expected/stdout" out.console
    ;;
  long_line)
    fresh
    rm "$input"
    mkfifo "$input"
    (head -c 100000000 /dev/zero | tr '\0' 7 >"$input") 2>/dev/null &
    /usr/bin/time -f '%M' -o out.rss "$program" <answers >out.console 2>out.err
    status=$?
    wait
    check "status 4 (got $status)" test "$status" = 4
    check "line 1 named" grep -qF "line 1 of $input is longer than 1048576 characters" out.err
    if [ -z "$sanitized" ]; then
      rss=$(tail -n 1 out.rss)
      check "peak memory ${rss} KB under 20 MB" test "$rss" -lt 20480
    fi
    ;;
  missing_folder)
    fresh
    given=nodir/$results
    name_results "$given"
    run
    status=$?
    check "status 4 (got $status)" test "$status" = 4
    check "reported as an input/output error" grep -qF "Runtime error (input/output error): cannot open \"$given\"" out.err
    check "reason given" grep -qF "No such file or directory" out.err
    check "trace without absolute paths" bash -c "! grep -E '^  (at|in .*entered at) /' out.err"
    ;;
  results_is_input)
    # Each way of naming the input as the results file.
    for how in same_name dot_dot symlink hard_link; do
      fresh
      mkdir sub
      case $how in
        same_name) given=$input ;;
        dot_dot) given=sub/../$input ;;
        symlink) given=link.out && ln -s "$input" "$given" ;;
        hard_link) given=hard.out && ln "$input" "$given" ;;
      esac
      name_results "$given"
      role="the control file"
      [ "$name" = angconv ] && role="the station list"
      before=$(cksum <"$input")
      run
      status=$?
      check "$how: status 1 (got $status)" test "$status" = 1
      check "$how: refusal line" grep -qF " The results file $given is $role; QUITTING!" out.console
      check "$how: input unchanged" test "$before" = "$(cksum <"$input")"
    done
    ;;
  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac

if [ $failures -gt 0 ]; then
  echo "--- console ---"
  head -n 20 out.console 2>/dev/null
  echo "--- error stream ---"
  head -n 20 out.err 2>/dev/null
  exit 1
fi
exit 0
