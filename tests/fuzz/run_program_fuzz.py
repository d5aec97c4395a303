#!/usr/bin/env python3
"""Whole-program fuzzing: the five programs of a sanitizer build run on mutated inputs.

    run_program_fuzz.py BUILD_DIR [SECONDS] [--seed N] [--jobs K] [--programs P,...]
    run_program_fuzz.py BUILD_DIR --seed N --programs P --run R     (one run, again)
    run_program_fuzz.py BUILD_DIR --replay ARTIFACT_DIR             (a saved input, again)

BUILD_DIR is a build of the `sanitize` preset (build-sanitize). Each program is
fuzzed for SECONDS (default 30) by K workers at once (default: the cores / 5, at
most 4). The seed inputs are the end-to-end cases, programs/<name>/tests/cases/*
(the folder's files, links made by its setup, its console answers); the cases
named `example` run the files of examples/. A run starts from one of them and
stacks a few mutations on the input the answers choose (the control file, or
angconv's station list or typed entries), now and then on the answers, or on
another file of the case: byte flips, interesting tokens (nan, inf, -1e30, 3*,
/, ",,", digit runs of a few KB, STOP lines, CR, tab, NUL, ESC) put in or put in
place of a number, lines deleted, duplicated, swapped or taken from another
case of the same program, truncation, CR line ends.

Every run is judged only on what the programs promise whatever their input:
  - no sanitizer report on standard error and no death by a signal;
  - an exit status of the README's table: 0, 1, 4, 8 or 12;
  - every results file (a file of the working folder that the run created or
    changed) empty or ending on a whole line;
  - the control file (angconv: the station list) and the console answers
    unchanged, byte for byte;
  - at most 10 s and at most 500 MB of peak resident memory (ASan's included).

The input of run R of program P follows from (seed, P, R) alone, so a run is
reproduced by its seed and number whatever the timing. A failing input is kept
in BUILD_DIR/program-fuzz-artifacts/<program>-<seed>-<run>/ (files/, stdin,
finding.txt) with its replay command. Run as root, the programs run as the
user nobody, since a mutated control file may name any path as its results
file. Exit status 1 when any program had a finding.
"""

import argparse
import multiprocessing
import os
import pwd
import queue
import random
import re
import resource  # noqa: F401  os.wait4 needs it, and a worker can no longer import it once it runs as nobody
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAMS = ("rupgeom", "twopoint", "neoffs", "tracemap", "angconv")
EXIT_TABLE = (0, 1, 4, 8, 12)
RUN_TIMEOUT_S = 10.0
RSS_LIMIT_MB = 500
# A sanitizer report ends the run with one of these, so that no report passes
# for an exit status of the table (UBSan ends with 1 by default).
ASAN_EXIT, UBSAN_EXIT = 86, 87
# The programs end through _Exit, where no leak check runs; memory still held at
# the end of a run is no fault of a program that ends there, so leaks are not
# looked for. The hard RSS limit stops a runaway run long before the machine suffers.
SANITIZER_ENV = {
    "ASAN_OPTIONS": f"detect_leaks=0:exitcode={ASAN_EXIT}:abort_on_error=0:halt_on_error=1:"
                    "hard_rss_limit_mb=2000:handle_abort=1",
    "UBSAN_OPTIONS": f"halt_on_error=1:exitcode={UBSAN_EXIT}:print_stacktrace=1",
}
SANITIZER_MARKERS = (b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:",
                     b"SUMMARY: AddressSanitizer", b"SUMMARY: UndefinedBehaviorSanitizer")

# The control-file prompt: how many characters of the answer count, and whether
# four leading blanks take the default (README, "The control-file prompt").
PROMPT_CUT = {"rupgeom": 60, "twopoint": 100, "neoffs": 30, "tracemap": 300}
PROMPT_FOUR_BLANKS = ("twopoint", "neoffs")
ANGCONV_NAME_CUT = 40

MAX_FILE = 2_500_000  # no mutation grows a file beyond this
OVER_LONG_LINE = (1 << 20) + 1  # one character more than a free-form read takes


# ---------------------------------------------------------------------------
# Inputs: a folder layout (files, hard links, symbolic links, folders) and the
# console answers.

class layout:
    """What a run's working folder holds before the run.

    `entries` in creation order: ("dir", path), ("file", path, key),
    ("hardlink", path, other_path), ("symlink", path, target); `contents` maps
    a file's key to its bytes, so that hard links share one content."""

    def __init__(self, entries, contents):
        self.entries = entries
        self.contents = contents

    def copy(self):
        return layout(list(self.entries), dict(self.contents))

    def file_keys(self):
        return [e[2] for e in self.entries if e[0] == "file"]

    def make(self, folder):
        for e in self.entries:
            path = os.path.join(folder, e[1])
            if e[0] == "dir":
                os.mkdir(path)
            elif e[0] == "file":
                with open(path, "wb") as f:
                    f.write(self.contents[e[2]])
            elif e[0] == "hardlink":
                os.link(os.path.join(folder, e[2]), path)
            else:
                os.symlink(e[2], path)


def capture_layout(folder):
    """The layout of an existing folder (a case's after its setup, an artifact's)."""
    entries, contents, by_inode = [], {}, {}
    for top, dirs, files in os.walk(folder):
        dirs.sort()
        rel_top = os.path.relpath(top, folder)
        for name in sorted(dirs) + sorted(files):
            path = os.path.join(top, name)
            rel = os.path.normpath(os.path.join(rel_top, name))
            st = os.lstat(path)
            if stat.S_ISLNK(st.st_mode):
                entries.append(("symlink", rel, os.readlink(path)))
            elif stat.S_ISDIR(st.st_mode):
                entries.append(("dir", rel))
            elif stat.S_ISREG(st.st_mode):
                if st.st_ino in by_inode:
                    entries.append(("hardlink", rel, by_inode[st.st_ino]))
                else:
                    by_inode[st.st_ino] = rel
                    with open(path, "rb") as f:
                        contents[rel] = f.read()
                    entries.append(("file", rel, rel))
    # Symbolic links last: a link may point to a file made after it.
    entries.sort(key=lambda e: e[0] == "symlink")
    return layout(entries, contents)


class seed_input:
    def __init__(self, origin, files, answers):
        self.origin = origin
        self.files = files
        self.answers = answers


def load_seeds(program):
    """Every end-to-end case of `program` as a seed input."""
    cases = os.path.join(ROOT, "programs", program, "tests", "cases")
    seeds = []
    for case in sorted(os.listdir(cases)):
        case_dir = os.path.join(cases, case)
        with tempfile.TemporaryDirectory() as work:
            if os.path.isdir(os.path.join(case_dir, "files")):
                shutil.copytree(os.path.join(case_dir, "files"), work, dirs_exist_ok=True, symlinks=True)
            if os.path.isfile(os.path.join(case_dir, "files_from")):
                with open(os.path.join(case_dir, "files_from")) as f:
                    for rel in f.read().split("\n"):
                        if rel.strip():
                            shutil.copy(os.path.join(ROOT, rel.strip()), work)
            if os.path.isfile(os.path.join(case_dir, "setup")):
                subprocess.run(["bash", os.path.join(case_dir, "setup")], cwd=work, check=True,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
            files = capture_layout(work)
        answers = b""
        if os.path.isfile(os.path.join(case_dir, "stdin")):
            with open(os.path.join(case_dir, "stdin"), "rb") as f:
                answers = f.read()
        elif os.path.isfile(os.path.join(case_dir, "stdin_from")):
            with open(os.path.join(case_dir, "stdin_from")) as f:
                rel = f.readline().strip()
            with open(os.path.join(ROOT, rel), "rb") as f:
                answers = f.read()
        seeds.append(seed_input(f"{program}/tests/cases/{case}", files, answers))
    return seeds


# ---------------------------------------------------------------------------
# Which file the answers make the program read: the one file whose change the
# rules forbid (a results file that is it is refused).

def answer_lines(answers):
    lines = answers.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return [line[:-1] if line.endswith(b"\r") else line for line in lines]


def trimmed(buf):
    # The suite's trimming: tabs count as blanks, blanks at both ends go.
    return buf.replace(b"\t", b" ").strip(b" ")


def as_path(name):
    # The name reaches the system as a C string.
    return name.split(b"\0", 1)[0]


def chosen_input(program, answers, folder):
    """Path (below `folder`, or elsewhere) of the control file or station list
    that `answers` make `program` read; None when it reads none."""
    lines = answer_lines(answers)
    if program == "angconv":
        return angconv_station_list(lines, folder)
    cut = PROMPT_CUT[program]
    default = (program + ".ctl").encode()
    for line in lines:
        buf = line[:cut].ljust(cut, b" ")
        tested = 4 if program in PROMPT_FOUR_BLANKS else cut
        first = len(buf) - len(buf.lstrip(b" "))
        if first >= tested:
            buf = default.ljust(cut, b" ")[:cut]
        name = as_path(trimmed(buf))
        if name and os.path.exists(os.path.join(folder.encode(), name)):
            return os.path.join(folder.encode(), name)
    return None


def angconv_station_list(lines, folder):
    i = 0
    while True:  # the results file's name, asked again while blank or .IN*
        if i >= len(lines):
            return None
        f_out = trimmed(lines[i][:ANGCONV_NAME_CUT])
        i += 1
        if not f_out:
            continue
        dot = f_out.find(b".")
        ext = f_out[dot + 1:][:3] if dot >= 0 else b""
        if trimmed(ext.upper()).startswith(b"IN"):
            continue
        break
    if i >= len(lines):
        return None
    if trimmed(lines[i][:10].upper()).startswith(b"Y"):
        return None  # console mode: no station list
    i += 1
    if i >= len(lines):
        return None
    name = as_path(lines[i][:ANGCONV_NAME_CUT].rstrip(b" "))
    if name and os.path.exists(os.path.join(folder.encode(), name)):
        return os.path.join(folder.encode(), name)
    return None


def primary_key(program, seed, probe_folder):
    """The key of the seed file that its own answers make the program read, or
    None (angconv typing its entries: the answers are the input)."""
    clear_folder(probe_folder)
    seed.files.make(probe_folder)
    path = chosen_input(program, seed.answers, probe_folder)
    key = None
    if path is not None:
        real = os.path.realpath(path)
        for e in seed.files.entries:
            if e[0] == "file" and os.path.realpath(os.path.join(probe_folder, e[1])) == os.fsdecode(real):
                key = e[2]
    clear_folder(probe_folder)
    return key


# ---------------------------------------------------------------------------
# Mutations.

TOKENS = [b"nan", b"NaN", b"-nan", b"inf", b"-Infinity", b"-1e30", b"1e30", b"1e38", b"-3.5e38",
          b"1e-45", b"0", b"-0", b"1", b"-1", b"90", b"-90", b"180", b"70.0001", b"5e7", b"1e9",
          b"3*", b"3*1e30", b"2*", b"*", b"/", b",,", b",", b" ", b"\t", b"\r", b"\0", b"\x1b",
          b"\x1b[2J", b"STOP", b"\nSTOP\n", b"stop", b"\n", b"!", b"|", b"1e", b"1.5E", b"1d999",
          b"2147483647", b"2147483648", b"-2147483649", b"Y", b"y", b"N", b"12/20/19", b"\xff",
          b"\xc3\xa9", b"'", b"\"", b"10", b"11"]
NUMBER = re.compile(rb"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eEdD][-+]?\d+)?")


def token(rng):
    r = rng.random()
    if r < 0.06:  # a run of a few KB
        n = rng.randint(1000, 5000)
        return rng.choice([b"1" * n, b"9" * n + b"e-9", b"0." + b"0" * n + b"1", b" " * n])
    return rng.choice(TOKENS)


def split_lines(data):
    return data.splitlines(keepends=True)


def mutate_once(rng, data, donors):
    """One mutation of `data`; `donors` are other inputs of the same program."""
    op = rng.random()
    if op < 0.12 and data:  # byte flip
        i = rng.randrange(len(data))
        b = data[i] ^ (1 << rng.randrange(8)) if rng.random() < 0.5 else rng.randrange(256)
        return data[:i] + bytes([b]) + data[i + 1:]
    if op < 0.32:  # a token put in, often where a line or a word begins
        if data and rng.random() < 0.5:
            starts = [m.end() for m in re.finditer(rb"[\n ,]", data)] or [0]
            i = rng.choice(starts)
        else:
            i = rng.randint(0, len(data))
        return data[:i] + token(rng) + data[i:]
    if op < 0.52:  # a token in place of a number
        numbers = list(NUMBER.finditer(data))
        if numbers:
            m = rng.choice(numbers)
            return data[:m.start()] + token(rng) + data[m.end():]
        return data + token(rng)
    lines = split_lines(data)
    if op < 0.60 and lines:  # line deleted
        del lines[rng.randrange(len(lines))]
    elif op < 0.68 and lines:  # line duplicated, now and then many times
        i = rng.randrange(len(lines))
        lines[i:i] = [lines[i]] * (rng.randint(1, 3) if rng.random() < 0.9 else rng.randint(10, 300))
    elif op < 0.72 and len(lines) > 1:  # two lines swapped
        i, j = rng.randrange(len(lines)), rng.randrange(len(lines))
        lines[i], lines[j] = lines[j], lines[i]
    elif op < 0.76:  # truncated, often mid-line
        return data[:rng.randint(0, len(data))]
    elif op < 0.90:  # a line of another input of the program, put in or in place of one
        donor_lines = split_lines(rng.choice(donors)) if donors else []
        if donor_lines:
            line = rng.choice(donor_lines)
            i = rng.randint(0, len(lines))
            if lines and i < len(lines) and rng.random() < 0.5:
                lines[i] = line
            else:
                lines.insert(i, line)
    elif op < 0.95:  # CR line ends, or no line end after the last line
        if rng.random() < 0.5:
            return data.replace(b"\n", b"\r\n")
        return data.rstrip(b"\n")
    elif op < 0.96:  # a line longer than a free-form read takes
        i = rng.randint(0, len(lines))
        lines.insert(i, b"1 " * (OVER_LONG_LINE // 2) + b"1\n")
    return b"".join(lines)


def mutate(rng, data, donors):
    for _ in range(1 + min(7, int(rng.expovariate(0.7)))):
        new = mutate_once(rng, data, donors)
        if len(new) <= MAX_FILE:
            data = new
    return data


def make_input(rng, program, seeds, primaries, donors):
    """The input of one run: (origin, files, answers)."""
    k = rng.randrange(len(seeds))
    seed = seeds[k]
    files, answers = seed.files.copy(), seed.answers
    keys = files.file_keys()
    for _ in range(1 + (rng.random() < 0.2)):
        r = rng.random()
        primary = primaries[k]
        if primary is None and (program == "angconv" or not keys):
            # angconv typing its entries: the answers are the input; keep the first two.
            if r < 0.9:
                lines = answers.split(b"\n")
                head, tail = b"\n".join(lines[:2]) + b"\n", b"\n".join(lines[2:])
                answers = head + mutate(rng, tail, donors)
            else:
                answers = mutate(rng, answers, donors)
        elif r < 0.08:
            answers = mutate(rng, answers, donors)
        elif keys:
            key = primary if primary is not None and r < 0.92 else rng.choice(keys)
            files.contents[key] = mutate(rng, files.contents[key], donors)
    return seed.origin, files, answers


def run_input(seed, program, run, seeds, primaries, donors):
    rng = random.Random(f"{seed}:{program}:{run}")
    return make_input(rng, program, seeds, primaries, donors)


# ---------------------------------------------------------------------------
# One run and its judgement.

class run_timeout(Exception):
    pass


def on_alarm(signum, frame):
    raise run_timeout()


def clear_folder(folder):
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        else:
            os.unlink(path)


def regular_files(folder):
    """relative path -> (inode, size) of every regular file below `folder`."""
    found = {}
    for top, dirs, files in os.walk(folder):
        for name in files:
            path = os.path.join(top, name)
            st = os.lstat(path)
            if stat.S_ISREG(st.st_mode):
                found[os.path.relpath(path, folder)] = (st.st_ino, st.st_size)
    return found


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


def last_byte(path):
    with open(path, "rb") as f:
        f.seek(-1, os.SEEK_END)
        return f.read(1)


def execute(binary, program, files, answers, folder, answers_path, stderr_path):
    """Run `binary` on one input in `folder` (emptied first); the list of what
    it broke (empty when nothing), the exit status and the peak RSS in MB."""
    clear_folder(folder)
    files.make(folder)
    with open(answers_path, "wb") as f:
        f.write(answers)
    before = regular_files(folder)
    before_bytes = {rel: read_file(os.path.join(folder, rel)) for rel in before}
    control = chosen_input(program, answers, folder)
    control_rel = None
    if control is not None:
        real = os.path.realpath(os.fsdecode(control))
        for rel in before:
            if os.path.realpath(os.path.join(folder, rel)) == real:
                control_rel = rel

    env = dict(os.environ, **SANITIZER_ENV)
    with open(answers_path, "rb") as stdin, open(stderr_path, "wb") as stderr:
        proc = subprocess.Popen([binary], cwd=folder, stdin=stdin, stdout=subprocess.DEVNULL,
                                stderr=stderr, env=env, start_new_session=True, close_fds=True)
    timed_out = False
    signal.signal(signal.SIGALRM, on_alarm)
    signal.setitimer(signal.ITIMER_REAL, RUN_TIMEOUT_S)
    try:
        _, wstatus, usage = os.wait4(proc.pid, 0)
    except run_timeout:
        timed_out = True
        os.killpg(proc.pid, signal.SIGKILL)
        _, wstatus, usage = os.wait4(proc.pid, 0)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
    proc.returncode = os.waitstatus_to_exitcode(wstatus)  # reaped here, not by Popen
    peak_mb = usage.ru_maxrss / 1024.0

    broken = []
    err = read_file(stderr_path)
    marker = next((m for m in SANITIZER_MARKERS if m in err), None)
    status = proc.returncode
    if marker is not None or status in (ASAN_EXIT, UBSAN_EXIT):
        line = next((l for l in err.splitlines() if marker is not None and marker in l), b"")
        broken.append(("sanitizer", "sanitizer report: " + line.decode("ascii", "replace").strip()))
    if timed_out:
        broken.append(("timeout", f"still running after {RUN_TIMEOUT_S:.0f} s"))
    elif os.WIFSIGNALED(wstatus):
        number = os.WTERMSIG(wstatus)
        name = signal.Signals(number).name if number in signal.valid_signals() else str(number)
        broken.append(("signal", f"killed by signal {name}"))
    elif status not in EXIT_TABLE and marker is None and status not in (ASAN_EXIT, UBSAN_EXIT):
        broken.append(("status", f"exit status {status}, not in the table {EXIT_TABLE}"))
    if peak_mb > RSS_LIMIT_MB:
        broken.append(("memory", f"peak RSS {peak_mb:.0f} MB, more than {RSS_LIMIT_MB} MB"))

    if read_file(answers_path) != answers:
        broken.append(("input", "the console answers changed"))
    if control_rel is not None:
        path = os.path.join(folder, control_rel)
        if not os.path.isfile(path) or read_file(path) != before_bytes[control_rel]:
            broken.append(("input", f"the file read as {'station list' if program == 'angconv' else 'control file'}, "
                                    f"{control_rel}, changed"))
    if not timed_out:
        for rel, (ino, size) in regular_files(folder).items():
            if rel == control_rel:
                continue
            if rel in before and before[rel] == (ino, size) and read_file(os.path.join(folder, rel)) == before_bytes[rel]:
                continue  # not written
            if size > 0 and last_byte(os.path.join(folder, rel)) != b"\n":
                broken.append(("partial-line", f"results file {rel} ends within a line"))
    return broken, status, peak_mb


# ---------------------------------------------------------------------------
# Workers, one process each; several per program.

def drop_privileges():
    """Root runs the programs as nobody: a mutated control file may name any path."""
    if os.geteuid() != 0:
        return
    try:
        user = pwd.getpwnam("nobody")
        uid, gid = user.pw_uid, user.pw_gid
    except KeyError:
        uid = gid = 65534
    os.setgroups([])
    os.setgid(gid)
    os.setuid(uid)


def worker(program, seeds, binary, scratch, seed, first_run, stride, deadline, only_run, out):
    """Runs first_run, first_run + stride, ... until the deadline (or only_run
    alone); sends each finding, then the counts, to `out`."""
    drop_privileges()
    folder = os.path.join(scratch, "run")
    os.mkdir(folder)
    primaries = [primary_key(program, s, folder) for s in seeds]
    donors = [c for s in seeds for c in s.files.contents.values()] + [s.answers for s in seeds]
    answers_path = os.path.join(scratch, "answers")
    stderr_path = os.path.join(scratch, "stderr")
    runs, statuses, peak, saved = 0, {}, 0.0, set()
    run = first_run if only_run is None else only_run
    while (only_run is not None and runs == 0) or (only_run is None and time.monotonic() < deadline):
        origin, files, answers = run_input(seed, program, run, seeds, primaries, donors)
        broken, status, peak_mb = execute(binary, program, files, answers, folder, answers_path, stderr_path)
        runs += 1
        statuses[status] = statuses.get(status, 0) + 1
        peak = max(peak, peak_mb)
        kinds = tuple(sorted({k for k, _ in broken}))
        if broken and (kinds not in saved or only_run is not None):
            # One artifact for each kind of finding a worker meets.
            saved.add(kinds)
            out.put(("finding", program, run, origin, files, answers, [w for _, w in broken],
                     read_file(stderr_path)[-20000:]))
        elif broken:
            out.put(("again", program, run, [w for _, w in broken]))
        run += stride
    out.put(("done", program, runs, statuses, peak))


# ---------------------------------------------------------------------------
# Artifacts and replay.

def save_artifact(artifacts, program, seed, run, origin, files, answers, what, stderr):
    folder = os.path.join(artifacts, f"{program}-{seed}-{run}")
    if os.path.exists(folder):
        shutil.rmtree(folder)
    os.makedirs(os.path.join(folder, "files"))
    files.make(os.path.join(folder, "files"))
    with open(os.path.join(folder, "stdin"), "wb") as f:
        f.write(answers)
    with open(os.path.join(folder, "program"), "w") as f:
        f.write(program + "\n")
    with open(os.path.join(folder, "finding.txt"), "w") as f:
        f.write(f"program {program}, seed {seed}, run {run}, from {origin}\n")
        for w in what:
            f.write(w + "\n")
        f.write("\nstandard error:\n" + stderr.decode("utf-8", "replace"))
    return folder


def scratch_folder(binary):
    """A folder for one worker, on memory-backed storage where there is some,
    with its own copy of the program (readable by whoever runs it)."""
    base = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
    scratch = tempfile.mkdtemp(prefix="program_fuzz_", dir=base)
    local = os.path.join(scratch, os.path.basename(binary))
    shutil.copy(binary, local)
    os.chmod(local, 0o755)
    os.chmod(scratch, 0o755)
    if os.geteuid() == 0:
        try:
            user = pwd.getpwnam("nobody")
            os.chown(scratch, user.pw_uid, user.pw_gid)
        except KeyError:
            os.chown(scratch, 65534, 65534)
    return scratch, local


def replay(build, artifact):
    with open(os.path.join(artifact, "program")) as f:
        program = f.read().strip()
    files = capture_layout(os.path.join(artifact, "files"))
    answers = read_file(os.path.join(artifact, "stdin"))
    binary = os.path.join(build, "programs", program, program)
    scratch, local = scratch_folder(binary)
    try:
        pid = os.fork()
        if pid == 0:
            drop_privileges()
            folder = os.path.join(scratch, "run")
            os.mkdir(folder)
            broken, status, peak_mb = execute(local, program, files, answers, folder,
                                              os.path.join(scratch, "answers"), os.path.join(scratch, "stderr"))
            sys.stdout.write(read_file(os.path.join(scratch, "stderr")).decode("utf-8", "replace"))
            print(f"{program}: exit status {status}, peak RSS {peak_mb:.0f} MB")
            for _, w in broken:
                print(f"FINDING: {w}")
            print("no finding" if not broken else f"{len(broken)} finding(s)")
            sys.stdout.flush()
            os._exit(1 if broken else 0)
        _, wstatus = os.waitpid(pid, 0)
        return os.waitstatus_to_exitcode(wstatus)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


# ---------------------------------------------------------------------------

def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build", help="build folder of the sanitize preset")
    ap.add_argument("seconds", nargs="?", type=float, default=30.0, help="time budget of each program")
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--jobs", type=int, default=max(1, min(4, (os.cpu_count() or 1) // 5)),
                    help="workers per program")
    ap.add_argument("--programs", default=",".join(PROGRAMS))
    ap.add_argument("--run", type=int, default=None, help="only this run (with --seed)")
    ap.add_argument("--replay", default=None, help="an artifact folder to run again")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    if args.replay is not None:
        return replay(build, os.path.abspath(args.replay))

    programs = [p for p in args.programs.split(",") if p]
    for p in programs:
        if p not in PROGRAMS:
            ap.error(f"no program {p}")
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 10 ** 9)
    if args.run is not None and args.seed is None:
        ap.error("--run needs --seed")
    jobs = 1 if args.run is not None else args.jobs
    artifacts = os.path.join(build, "program-fuzz-artifacts")
    if args.run is None:
        shutil.rmtree(artifacts, ignore_errors=True)
    os.makedirs(artifacts, exist_ok=True)
    print(f"program fuzz: seed {seed}, {args.seconds:.0f} s per program, {jobs} worker(s) each", flush=True)

    seeds = {p: load_seeds(p) for p in programs}
    # Ended from outside, the run still removes its scratch folders.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(2))
    ctx = multiprocessing.get_context("fork")
    out = ctx.Queue()
    deadline = time.monotonic() + args.seconds
    procs, scratches = [], []
    for p in programs:
        binary = os.path.join(build, "programs", p, p)
        if not os.access(binary, os.X_OK):
            print(f"{p}: no program {binary}; build the sanitize preset first")
            return 2
        for w in range(jobs):
            scratch, local = scratch_folder(binary)
            scratches.append(scratch)
            proc = ctx.Process(target=worker, args=(p, seeds[p], local, scratch, seed, w, jobs, deadline, args.run, out))
            proc.start()
            procs.append(proc)

    results = {p: {"runs": 0, "statuses": {}, "peak": 0.0, "findings": [], "again": 0} for p in programs}
    done = 0
    try:
        while done < len(procs):
            try:
                msg = out.get(timeout=5)
            except queue.Empty:
                if any(proc.exitcode not in (None, 0) for proc in procs):
                    print("program fuzz: a worker failed")
                    return 2
                continue
            kind, p = msg[0], msg[1]
            r = results[p]
            if kind == "done":
                done += 1
                r["runs"] += msg[2]
                for s, n in msg[3].items():
                    r["statuses"][s] = r["statuses"].get(s, 0) + n
                r["peak"] = max(r["peak"], msg[4])
            elif kind == "finding":
                _, _, run, origin, files, answers, what, stderr = msg
                folder = save_artifact(artifacts, p, seed, run, origin, files, answers, what, stderr)
                r["findings"].append((run, origin, what, folder))
            else:
                r["again"] += 1
        for proc in procs:
            proc.join()
    finally:
        for proc in procs:
            if proc.is_alive():
                proc.kill()
        for s in scratches:
            shutil.rmtree(s, ignore_errors=True)

    me = os.path.relpath(os.path.abspath(__file__))
    failed = 0
    for p in programs:
        r = results[p]
        statuses = ", ".join(f"{s}: {n}" for s, n in sorted(r["statuses"].items()))
        head = f"{p}: {r['runs']} runs (exit status {statuses}), peak RSS {r['peak']:.0f} MB"
        if not r["findings"]:
            print(f"{head}, no finding")
            continue
        failed += 1
        more = f", {r['again']} more failing run(s) of the same kinds" if r["again"] else ""
        print(f"{head}: FAILED{more}")
        for run, origin, what, folder in sorted(r["findings"]):
            print(f"  run {run} (from {origin}):")
            for w in what:
                print(f"    FINDING: {w}")
            print(f"    replay: {me} {os.path.relpath(build)} --replay {os.path.relpath(folder)}")
            print(f"        or: {me} {os.path.relpath(build)} --seed {seed} --programs {p} --run {run}")
    print(f"program_fuzz: {len(programs) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
