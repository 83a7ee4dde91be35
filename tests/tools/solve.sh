#!/usr/bin/env bash
# The built tesk-solve as a user runs it: its answers, exit statuses and messages, its JSON, and
# its solutions checked as tilings by tiling.py, which knows the pentominoes on its own.
# Usage: solve.sh PATH_TO_TESK_SOLVE
set -euo pipefail

solve=${1:?usage: solve.sh PATH_TO_TESK_SOLVE}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run [--stdin FILE] ARGUMENTS...: sets $status; the output is in $work/out and $work/err.
run() {
    local input=/dev/null
    if [ "$1" = --stdin ]; then
        input=$2
        shift 2
    fi
    status=0
    "$solve" "$@" <"$input" >"$work/out" 2>"$work/err" || status=$?
}

# expect STATUS WHAT
expect() {
    [ "$status" -eq "$1" ] || fail "$2: exit status $status, not $1 ($(head -c 300 "$work/err"))"
}

# field EXPRESSION: the expression over the JSON report r in $work/out, printed.
field() {
    python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
v = eval("(" + sys.argv[2] + ")")
print(*v) if isinstance(v, tuple) else print(v)' "$work/out" "$1"
}

# bad_input WHAT FRAGMENT: exit status 2, nothing on stdout, one line on stderr that starts with
# the program's name and holds the fragment.
bad_input() {
    expect 2 "$1"
    [ ! -s "$work/out" ] || fail "$1: wrote to stdout on bad input"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$1: the message is not one line: $(cat "$work/err")"
    grep -q '^tesk-solve: ' "$work/err" || fail "$1: the message does not start with the name"
    grep -qF -- "$2" "$work/err" || fail "$1: the message lacks \"$2\": $(cat "$work/err")"
}

# tiling BOARD PIECES [SOLUTIONS [--partial]]: the grids in SOLUTIONS ($work/out by default)
# are solutions of BOARD; prints how many.
tiling() {
    python3 "$here/tiling.py" "$1" "$2" "${3:-$work/out}" "${@:4}" || fail "not a tiling of $1"
}

# The classic rectangle, counted on one thread and on several.
run --puzzle "6 x 10" --count
expect 0 "count 6 x 10"
grep -qx 'solutions: 9356' "$work/out" || fail "6 x 10: not 9356 solutions: $(cat "$work/out")"
grep -qx 'distinct: 2339' "$work/out" || fail "6 x 10: not 2339 distinct: $(cat "$work/out")"
run --puzzle "6 x 10" --count --threads 4 --json
expect 0 "count 6 x 10 on four threads"
[ "$(field 'r["all"], r["distinct"], r["threads"]')" = "9356 2339 4" ] ||
    fail "6 x 10 on four threads: $(cat "$work/out")"

# Names in either language, blanks, case and accents not significant, item names and unique
# beginnings.
while IFS='|' read -r name item; do
    run --puzzle "$name" --exists --json
    expect 0 "--puzzle \"$name\""
    grep -qF "\"item\": \"$item\"" "$work/out" ||
        fail "--puzzle \"$name\" is not $item: $(grep item "$work/out")"
done <<'NAMES'
6x10|N6x10
6 X 10|N6x10
n6x10|N6x10
5x6(2)|N5x62
cross(2)|Cross2
CROIX (2)|Cross2
cross|Cross1
Croix(1)|Cross1
rond|Circle1
Circle|Circle1
  carre |Carre1
Carré|Carre1
CARRÉ|Carre1
Carré|Carre1
SQUARE|Carre1
Rond|Circle1
Ellipse|Ellipse1
x pentamino|Xpentamino1
tri|Triangle1
NAMES

# Unknown and ambiguous names: the message lists every puzzle.
while IFS='|' read -r name fragment; do
    run --puzzle "$name"
    bad_input "--puzzle \"$name\"" "$fragment"
    for caption in "the puzzles are: 5 x 6 (1), 5 x 6 (2), 6 x 10," "Circle / Rond" \
        "Cross (2) / Croix (2)" ", Triangle"; do
        grep -qF "$caption" "$work/err" || fail "--puzzle \"$name\": no \"$caption\" in the list"
    done
done <<'NAMES'
hexagon|no puzzle is called "hexagon"
8x8|"8x8" could be 8 x 8 (1), 8 x 8 (2), 8 x 8 (3) or 8 x 8 (4)
croix|could be Cross, Cross (2) or Cross (3)
NAMES

# A board of one's own on standard input, with a blocked cell and a placed piece.
printf 'IIIII#\n......\n......\n......\n......\n......\n' >"$work/six.txt"
run --stdin "$work/six.txt" --board -
expect 0 "first solution of a board on stdin"
[ "$(tiling "$work/six.txt" UVTLYNIXPWFZ)" = 1 ] || fail "--first printed no single solution"
run --board "$work/six.txt" --all --pieces uvlpnf
expect 0 "every solution with six pieces"
[ "$(tiling "$work/six.txt" UVLPNF)" = 48 ] || fail "--all --pieces uvlpnf: not 48 solutions"

# No solution: exit status 1, in every mode.
printf '.....\n' >"$work/line.txt"
run --stdin "$work/line.txt" --board - --pieces X
expect 1 "--first without a solution"
[ ! -s "$work/out" ] || fail "--first without a solution printed $(cat "$work/out")"
[ "$(cat "$work/err")" = "tesk-solve: no solution" ] || fail "no solution: $(cat "$work/err")"
run --board "$work/line.txt" --pieces X --exists
expect 1 "--exists without a solution"
[ "$(cat "$work/out")" = no ] || fail "--exists without a solution: $(cat "$work/out")"
run --board "$work/line.txt" --pieces X --count
expect 1 "--count without a solution"
[ "$(cat "$work/out")" = "$(printf 'solutions: 0\ndistinct: 0')" ] ||
    fail "--count without a solution: $(cat "$work/out")"
run --board "$work/line.txt" --pieces I --exists
expect 0 "--exists with a solution"
[ "$(cat "$work/out")" = yes ] || fail "--exists with a solution: $(cat "$work/out")"
run --board "$work/line.txt" --pieces X --all --json
expect 1 "--all --json without a solution"
[ "$(field 'r["solvable"], r["all"], len(r["solutions"])')" = "False 0 0" ] ||
    fail "--all --json without a solution: $(cat "$work/out")"

# What the tool answers on input that is no board, on a board that no choice of pieces tiles,
# and on bad options: the exit status and the whole message, one line, after "tesk-solve: "
# ("..." at its end: the message starts so). INPUT is standard input as printf %b writes it, or
# <FILE; the arguments are words as the shell reads them; $work stands for the work folder.
head -c 3000000 /dev/zero | tr '\0' . >"$work/dots.txt"
mkdir "$work/folder"
while IFS='|' read -r want input arguments message; do
    if [[ $input == '<'* ]]; then
        stdin=${input#<}
    else
        printf '%b' "$input" >"$work/input.txt"
        stdin=$work/input.txt
    fi
    words=()
    eval "words=($arguments)"
    run --stdin "$stdin" "${words[@]}"
    message=${message//\$work/$work}
    what="$arguments on \"$input\""
    expect "$want" "$what"
    [ "$want" -ne 2 ] || [ ! -s "$work/out" ] || fail "$what: wrote to stdout on bad input"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: the message is not one line: $(cat -v "$work/err")"
    line=$(cat "$work/err")
    if [[ $message == *... ]]; then
        [[ $line == "tesk-solve: ${message%...}"* ]] || fail "$what: the message is $line"
    else
        [ "$line" = "tesk-solve: $message" ] || fail "$what: the message is $line"
    fi
    # With --json, a refusal is an object on standard output too, and the same line on stderr.
    [ "$want" -eq 2 ] || continue
    run --stdin "$stdin" --json "${words[@]}"
    expect 2 "--json $what"
    [ "$(cat "$work/err")" = "$line" ] || fail "--json $what: the message is $(cat "$work/err")"
    [ "tesk-solve: $(field 'r["error"]')" = "$line" ] ||
        fail "--json $what: the output is $(cat "$work/out")"
done <<'CASES'
2|.....\n..?..\n|--board -|standard input: bad character '?' at row 2, column 3 (use '.', '#' or a pentomino letter)
2|.....\n..\0..\n|--board -|standard input: not a text board: bad character '\0' at row 2, column 3 (use '.', '#' or a pentomino letter)
2|..\x1b[2J...\n|--board -|standard input: bad character '\x1b' at row 1, column 3 (use '.', '#' or a pentomino letter)
2|.\t...\n|--board -|standard input: bad character '\t' at row 1, column 2 (use '.', '#' or a pentomino letter)
2|\xef\xbb\xbf.....\n..?..\n|--board -|standard input: bad character '?' at row 2, column 3 (use '.', '#' or a pentomino letter)
2|........\n..é..\n|--board -|standard input: bad character 'é' at row 2, column 3 (use '.', '#' or a pentomino letter)
2|.....\n.\xe9...\n|--board -|standard input: bad character '\xe9' at row 2, column 2 (use '.', '#' or a pentomino letter)
2|\x89PNG\r\n\x1a\n\0\0\0\rIHDR|--board -|standard input: not a text board: bad character '\x89' at row 1, column 1 (use '.', '#' or a pentomino letter)
2|</dev/zero|--board -|standard input: not a text board: bad character '\0' at row 1, column 1 (use '.', '#' or a pentomino letter)
2||--board /dev/zero|/dev/zero: not a text board: bad character '\0' at row 1, column 1 (use '.', '#' or a pentomino letter)
2|IIIII\r.....\r|--board -|standard input: bad character '\r' at row 1, column 6: a line ends with a lone carriage return (\r): use LF or CRLF line ends
2|IIIII \n|--board -|standard input: row 1, column 6: a blank (' ') at the end of the row
2||--board "$work/dots.txt"|$work/dots.txt: more than 1283 bytes, more than a board of 20 x 30 cells takes
2|.....\n...\n|--board -|standard input: row 2 has 3 cells, row 1 has 5
2|UUUUU\n.....\n|--board -|standard input: the squares placed as U do not form a U
2|XXXXX\n.....\n|--board -|standard input: the squares placed as X do not form an X
2|I....\n.....\n|--board -|standard input: the board has 1 square of I; a placed piece has 5
2|\n\r\n|--board -|standard input: the board is empty
2|; nothing to play\n####\n####\n|--board - --count|standard input: line 2, column 1: every cell of the board is blocked
2|.....\n|--board - --pieces UVq|--pieces: 'q' is not a pentomino letter (UVTLYNIXPWFZ)
2|.....\n|--board - --pieces Ué|--pieces: 'é' is not a pentomino letter (UVTLYNIXPWFZ)
2||--board /nonexistent/board.txt|cannot read /nonexistent/board.txt: No such file or directory
2||--board $'/nonexistent/\xff\x1b.txt'|cannot read /nonexistent/\xff\x1b.txt: No such file or directory
2||--board "$work/folder"|cannot read $work/folder: Is a directory
1|.......\n|--board -|no solution: standard input: the board has 7 free cells, not a multiple of 5
1|.\n|--board - --count|no solution: standard input: the board has 1 free cell, not a multiple of 5
1|..........\n|--board - --pieces X|no solution: standard input: the board has 10 free cells but the 1 piece available covers at most 5
1|.....\n|--board - --pieces ''|no solution: standard input: the board has 5 free cells but no piece is available
1||--puzzle 6x10 --pieces UVT|no solution: 6 x 10: the board has 60 free cells but the 3 pieces available cover at most 15
1|.....\n|--board - --pieces X|no solution
2||--puzzle $'x\x1b[2J'|no puzzle is called "x\x1b[2J"; the puzzles are: 5 x 6 (1), ...
2||--puzzle 6x10 --frobnicate|unknown option --frobnicate (see --help)
2||--puzzle 6x10 $'--\x9b31m'|unknown option --\x9b31m (see --help)
2||--puzzle 6x10 $'--\xc2\x9b31m'|unknown option --\u009b31m (see --help)
2||--puzzle 6x10 stray|unexpected argument "stray" (see --help)
2||--puzzle|--puzzle needs NAME
2||--puzzle 6x10 --distinct|--distinct goes with --all
2||--puzzle 6x10 --all --numbered|--numbered goes with --all --distinct
2||--puzzle 6x10 --threads 2|--threads goes with --count or --all
2||--puzzle 6x10 --count --threads many|--threads takes a whole number from 1 to 256, not "many"
2||--puzzle 6x10 --count --first|--count and --first ask for two answers; give one
2||--puzzle 6x10 --board -|give --puzzle or --board, not both
2|||give a board: --puzzle NAME or --board FILE (see --help)
CASES

# A huge value is repeated cut short; standard input has one name.
long=$(head -c 100000 /dev/zero | tr '\0' x)
sixty=${long:0:60}
run --puzzle "$long"
bad_input "a 100 KB puzzle name" "no puzzle is called \"$sixty…\"; the puzzles are:"
[ "$(wc -c <"$work/err")" -lt 1000 ] || fail "a 100 KB puzzle name: $(wc -c <"$work/err") bytes of message"
run --puzzle "6x10" "--$long"
bad_input "a 100 KB option" "unknown option --${long:0:58}… (see --help)"
status=0
"$solve" --board - <&- >"$work/out" 2>"$work/err" || status=$?
bad_input "a closed standard input" "tesk-solve: cannot read standard input: "

# Random bytes: the first that is no cell, and its place; or, where a line happens to start as a
# comment or a pieces line, the fault in it and its line and column. The character shown may be
# a quote itself.
head -c 300 /dev/urandom >"$work/random.bin"
run --board "$work/random.bin"
expect 2 "random bytes"
grep -qE "^tesk-solve: $work/random.bin: (not a text board: |bad character '.+' at row [0-9]+( \(line [0-9]+\))?, column [0-9]+ \(use|line [0-9]+, column [0-9]+: )" \
    "$work/err" || fail "random bytes: $(cat -v "$work/err")"

# A byte order mark and Windows line ends are no cells.
printf '\xef\xbb\xbfIIIII\r\n' >"$work/bom.txt"
run --board "$work/bom.txt" --hint
expect 0 "a board after a byte order mark"
# Blank lines take no room of the grid's, and the pieces key may be capitalised: the game opens
# these, and so does the tool.
{
    printf '..........\r\n%.0s' 1 2 3 4 5 6
    printf '\r\n%.0s' $(seq 650)
} >"$work/blank-lines.tesk"
run --board "$work/blank-lines.tesk" --exists
expect 0 "a 6 x 10 board and 650 blank lines with CRLF ends"
printf '.....\nPieces: UVT\n' >"$work/capitalised.tesk"
run --board "$work/capitalised.tesk" --json
expect 1 "a capitalised pieces key"
[ "$(field 'r["pieces"]')" = UVT ] || fail "a capitalised pieces key: $(cat "$work/out") $(cat "$work/err")"

# A board that cannot be tiled answers as one without a tiling, in every mode, and says why.
printf '.......\n' >"$work/seven.txt"
run --board "$work/seven.txt" --count
[ "$(cat "$work/out")" = "$(printf 'solutions: 0\ndistinct: 0')" ] ||
    fail "--count on 7 free cells: $(cat "$work/out")"
run --board "$work/seven.txt" --exists
[ "$(cat "$work/out")" = no ] || fail "--exists on 7 free cells: $(cat "$work/out")"
run --board "$work/seven.txt" --all --distinct --json
expect 1 "--all --distinct --json on 7 free cells"
[ "$(field 'r["solvable"], r["all"], r["distinct"], r["solutions"], r["symmetries"], r["reason"]')" = \
    "False 0 0 [] None the board has 7 free cells, not a multiple of 5" ] ||
    fail "--json on 7 free cells: $(cat "$work/out")"

# The JSON is UTF-8 whatever the file name: a byte that is not UTF-8 is U+FFFD, a control
# character escaped.
odd="$work/$(printf 'caf\xe9\x1b').txt"
printf 'IIIII\n' >"$odd"
run --board "$odd" --json
expect 0 "--json with a file name that is not UTF-8"
python3 -c 'import json, sys
text = open(sys.argv[1], "rb").read().decode("utf-8")
sys.exit(json.loads(text)["board"] != sys.argv[2] + "/caf\ufffd\x1b.txt" or "\x1b" in text)' \
    "$work/out" "$work" || fail "--json with a file name that is not UTF-8: $(cat -v "$work/out")"

# One solution per class of the board's symmetries: as many as the solver counts up to them,
# each a tiling, for boards with 8, 4 and 2 symmetries, a board whose cells in play sit off
# centre in its grid, and one with a placed piece.
printf '#########\n#......##\n#......##\n#......##\n#......##\n#......##\n#########\n' \
    >"$work/margin.txt"
printf '...I...\n...I...\n...I...\n...I...\n...I...\n' >"$work/split.txt"
for board in "--puzzle Cross(2)" "--puzzle Square" "--puzzle 5x6(1)" "--puzzle Cross" \
    "--board $work/margin.txt" "--board $work/split.txt"; do
    # shellcheck disable=SC2086 # the board option is two words
    run $board --count
    counts=$(cut -d' ' -f2 "$work/out" | tr '\n' ' ')
    # shellcheck disable=SC2086
    run $board --all --distinct --json
    expect 0 "$board --all --distinct"
    listed=$(python3 "$here/tiling.py" --report "$work/out") || fail "$board: not tilings"
    # As many listed as distinct, and all and distinct as the solver counts them.
    read -r shown all distinct <<<"$listed"
    [ "$shown $all $distinct " = "$distinct $counts" ] ||
        fail "$board: --all --distinct listed $shown, found $all and $distinct; --count $counts"
done
# The text lists the same solutions as the JSON, separated by blank lines.
cp "$work/out" "$work/split.json"
run --board "$work/split.txt" --all --distinct
python3 -c 'import json, sys
grids = ["\n".join(s) + "\n" for s in json.load(open(sys.argv[1]))["solutions"]]
sys.exit(open(sys.argv[2]).read() != "\n".join(grids))' "$work/split.json" "$work/out" ||
    fail "--all prints other grids than --all --json"

# Numbered: each solution the smallest of its images as text (rows read row by row), in the
# order of those texts, so that a number names the same solution everywhere. The images are
# worked out here from the grids alone; the first solutions are pinned as the numbers' meaning.
for board in "--puzzle 6x10" "--puzzle 3x20" "--puzzle Cross(2)" "--board $work/split.txt"; do
    # shellcheck disable=SC2086
    run $board --all --distinct --numbered --json
    expect 0 "$board --numbered"
    python3 "$here/tiling.py" --report "$work/out" >/dev/null || fail "$board --numbered: not tilings"
    python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
board = r["grid"]
def images(g):
    rows, cols = len(g), len(g[0])
    out = [g, g[::-1], [row[::-1] for row in g], [row[::-1] for row in g[::-1]]]
    if rows == cols:
        t = ["".join(g[r][c] for r in range(rows)) for c in range(cols)]
        out += [t, t[::-1], [row[::-1] for row in t], [row[::-1] for row in t[::-1]]]
    return out
keeps = [m for m in range(len(images(board))) if images(board)[m] == board]
names = ["".join(s) for s in r["solutions"]]
for s, name in zip(r["solutions"], names):
    if name != min("".join(images(s)[m]) for m in keeps):
        sys.exit("not the smallest image: " + name)
if names != sorted(set(names)) or not r["numbered"] or len(names) != r["distinct"]:
    sys.exit("not in the order of their names")' "$work/out" || fail "$board --numbered: wrong order"
done
run --puzzle 3x20 --all --distinct --numbered
[ "$(cat "$work/out")" = "$(printf 'solution 1\nUUXIIIIINNNFTWYYYYZV\nUXXXPPLNNFFFTWWYZZZV\nUUXPPPLLLLFTTTWWZVVV\n\nsolution 2\nUUXIIIIIZWWTTTFLLLLV\nUXXXPPZZZYWWTFFFNNLV\nUUXPPPZYYYYWTFNNNVVV')" ] ||
    fail "3 x 20 numbered: $(cat "$work/out")"
run --puzzle 6x10 --all --distinct --numbered
[ "$(head -n 7 "$work/out")" = "$(printf 'solution 1\nFFIIIIILZZ\nVFFYLLLLZN\nVFYYYYXZZN\nVVVTWXXXNN\nPPPTWWXUNU\nPPTTTWWUUU')" ] ||
    fail "6 x 10 solution 1: $(head -n 7 "$work/out")"
grep -qx 'solution 2339' "$work/out" || fail "6 x 10 numbered: no solution 2339"

# A lopsided board (an 8 x 8 with four cells blocked in its bottom row) counts the same in all
# eight orientations: the search may choose its direction, never its answer.
printf '........\n%.0s' 1 2 3 4 5 6 7 >"$work/lopsided.txt"
printf '#..##..#\n' >>"$work/lopsided.txt"
counts=$(python3 -c 'import sys
grid = open(sys.argv[1]).read().split()
for turn in range(4):
    for g in (grid, [row[::-1] for row in grid]):
        print(" ".join(g))
    grid = ["".join(row[c] for row in reversed(grid)) for c in range(len(grid[0]))]' \
    "$work/lopsided.txt" | while read -r -a rows; do
    printf '%s\n' "${rows[@]}" >"$work/turned.txt"
    "$solve" --board "$work/turned.txt" --count --threads 8 | head -n 1
done | sort | uniq -c)
[[ $counts =~ ^\ *8\ solutions:\ [1-9][0-9]*$ ]] ||
    fail "the lopsided board in eight orientations: $counts"

# A full board needs no hint: it is shown as it stands, and it is solved.
printf 'IIIII\n' >"$work/full.txt"
run --board "$work/full.txt" --hint
expect 0 "--hint on a full board"
[ "$(cat "$work/out")" = IIIII ] || fail "--hint on a full board: $(cat "$work/out")"

# A hint: the piece's letter and cells, then the board with it.
run --puzzle "6 x 10" --hint
expect 0 "--hint"
head -n 1 "$work/out" | grep -qE '^[A-Z]( [0-9]+,[0-9]+){5}$' ||
    fail "--hint: first line $(head -n 1 "$work/out")"
python3 -c 'import sys
lines = open(sys.argv[1]).read().split("\n")
letter, *cells = lines[0].split()
at = {(r, c) for r in range(6) for c in range(10) if lines[1 + r][c] == letter}
sys.exit(at != {tuple(int(n) - 1 for n in cell.split(",")) for cell in cells})' "$work/out" ||
    fail "--hint: the cells named are not the piece on the board"
tail -n +2 "$work/out" >"$work/hinted.txt"
printf '..........\n%.0s' 1 2 3 4 5 6 >"$work/empty.txt"
[ "$(tiling "$work/empty.txt" UVTLYNIXPWFZ "$work/hinted.txt" --partial)" = 1 ] ||
    fail "--hint: the board with the piece is not one grid"
letter=$(head -c 1 "$work/out")
run --puzzle "6 x 10" --hint --json
[ "$(field 'r["hint"]["piece"], len(r["hint"]["cells"]), len(r["hint"]["grid"])')" = \
    "$letter 5 6" ] || fail "--hint --json: $(cat "$work/out")"

# Every mode's JSON parses and says what was asked.
for mode in --first --all --count --exists --hint; do
    run --puzzle "5 x 6 (1)" $mode --json
    expect 0 "$mode --json"
    summary='r["mode"], r["puzzle"], r["item"], r["solvable"], r["pieces"], len(r["grid"]),
               r["elapsed_ms"] >= 0'
    [ "$(field "$summary")" = "${mode#--} 5 x 6 (1) N5x6 True UVNXPF 5 True" ] ||
        fail "$mode --json: $(cat "$work/out")"
done
run --board "$work/six.txt" --first --json
[ "$(field 'r["board"], r["rows"], r["columns"], len(r["solutions"])')" = "$work/six.txt 6 6 1" ] ||
    fail "--board --json: $(cat "$work/out")"

# The help names every option and every puzzle.
run --help
expect 0 "--help"
[ ! -s "$work/err" ] || fail "--help wrote to stderr"
for word in --puzzle --board --pieces --first --all --distinct --numbered --count --threads --exists \
    --hint --challenge --left given: --json --help "Exit status" "Circle / Rond" Triangle; do
    grep -qF -- "$word" "$work/out" || fail "--help does not mention $word"
done

# A board file as the game writes it: comments, and a pieces line that the solver honours unless
# --pieces says otherwise.
printf '; a board of my own\nIIIII#\n......\n......\n......\n......\n......\npieces: IUVLPNF\n' \
    >"$work/own.tesk"
run --board "$work/own.tesk" --all
expect 0 "--all on a file with a pieces line"
[ "$(tiling "$work/six.txt" IUVLPNF)" = 48 ] || fail "the pieces line is not honoured"
run --board "$work/own.tesk" --count --pieces UVTLYNIXPWFZ
expect 0 "--pieces over the pieces line"
run --board "$work/own.tesk" --count --pieces UVT
expect 1 "--pieces wins over the pieces line"
printf '.....\npieces: UQ\n' >"$work/badpieces.tesk"
run --board "$work/badpieces.tesk"
bad_input "a bad pieces line" \
    "badpieces.tesk: line 2, column 10: 'Q' is not a pentomino letter (UVTLYNIXPWFZ)"

# Challenges: the game file the game saves (the fixture, which the game's own test saves too),
# one way to finish it, the pieces the level leaves, the same for the same number.
run --challenge 48213 --puzzle 6x10 --left 5
expect 0 "--challenge"
cmp -s "$work/out" "$here/challenge_6x10_5_48213.tesk" ||
    fail "--challenge is not the game's file: $(cat "$work/out")"
cp "$work/out" "$work/challenge.tesk"
run --board "$work/challenge.tesk" --count
[ "$(head -1 "$work/out")" = "solutions: 1" ] || fail "a challenge with other than one finish"
run --board "$work/challenge.tesk" --all
grep -v '^;\|^pieces:\|^given:' "$work/challenge.tesk" >"$work/challenge.grid"
[ "$(tiling "$work/challenge.grid" UVTLYNIXPWFZ)" = 1 ] ||
    fail "--board does not read the given pieces as placed"
run --challenge 48213 --puzzle 6x10 --left 5 --json
expect 0 "--challenge --json"
python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
assert r["mode"] == "challenge" and r["challenge"] == 48213 and r["left"] == 5, r
assert r["made"] and r["given"] == "UTLNIXW" and r["difficulty"] > 0, r
assert r["file"] == open(sys.argv[2]).read(), r["file"]' "$work/out" "$work/challenge.tesk" ||
    fail "--challenge --json: $(cat "$work/out")"
# Each level of the game on a board of one's own, read from a file, its placed pieces left out.
for left in 1 3 5; do
    run --challenge 7 --board "$work/own.tesk" --left $left
    expect 0 "--challenge --board --left $left"
    given=$(sed -n 's/^given: //p' "$work/out")
    [ ${#given} -eq $((7 - left)) ] || fail "--left $left gives $given"
    cp "$work/out" "$work/own-challenge.tesk"
    run --board "$work/own-challenge.tesk" --count
    [ "$(head -1 "$work/out")" = "solutions: 1" ] || fail "own board, --left $left: $(cat "$work/out")"
done
printf '..........\npieces: IL\n' >"$work/none.tesk"
run --challenge 1 --board "$work/none.tesk" --left 1
expect 1 "--challenge on a board without a tiling"
[ ! -s "$work/out" ] || fail "--challenge without a challenge wrote $(cat "$work/out")"
grep -qF "no challenge: $work/none.tesk: no challenge 1 with one way to finish leaves 1 piece" \
    "$work/err" || fail "--challenge without a challenge: $(cat "$work/err")"
run --challenge 1 --puzzle "5 x 6 (1)" --left 6 --json
expect 1 "--challenge leaving every piece"
[ "$(field 'r["made"], r["reason"]')" = \
    "False the board takes 6 pieces; a challenge leaves from 1 to 5 to place" ] ||
    fail "--challenge leaving every piece: $(cat "$work/out")"
run --challenge 5 --puzzle 6x10
bad_input "--challenge without --left" "--challenge needs --left K"
run --left 3 --puzzle 6x10
bad_input "--left without --challenge" "--left goes with --challenge"
run --challenge 0 --left 3 --puzzle 6x10
bad_input "challenge 0" "--challenge takes a whole number from 1 to 99999"
run --challenge 5 --left 12 --puzzle 6x10
bad_input "--left 12" "--left takes a whole number from 1 to 11"
run --challenge 5 --left 3 --count --puzzle 6x10
bad_input "--challenge and --count" "ask for two answers"

# Output that cannot be written is no answer: one line and exit status 2, in every mode, to a
# full device and to a closed standard output.
for mode in "" --all "--all --distinct" "--all --distinct --numbered" --count "--count --json" \
    --exists --hint "--hint --json" "--all --json" --help "--challenge 3 --left 4"; do
    for target in full closed; do
        status=0
        if [ $target = full ]; then
            # shellcheck disable=SC2086 # the mode is words
            "$solve" --puzzle 6x10 $mode >/dev/full 2>"$work/err" || status=$?
        else
            # shellcheck disable=SC2086
            "$solve" --puzzle 6x10 $mode >&- 2>"$work/err" || status=$?
        fi
        expect 2 "--puzzle 6x10 $mode to a $target output"
        [ "$(wc -l <"$work/err")" -eq 1 ] &&
            grep -qE '^tesk-solve: cannot write the output: .+' "$work/err" ||
            fail "--puzzle 6x10 $mode to a $target output: $(cat "$work/err")"
    done
done
# A long listing stops writing at the first write that fails.
if command -v strace >/dev/null; then
    strace -f -e trace=write -o "$work/trace" "$solve" --puzzle 6x10 --all >/dev/full 2>/dev/null || true
    [ "$(grep -c '^[0-9]* *write(1,' "$work/trace")" -le 2 ] ||
        fail "--all to a full device: $(grep -c 'write(1,' "$work/trace") writes"
fi

# Memory refused: one line and exit status 2, not a signal. The limit (virtual memory, in KiB)
# is the first of a falling list under which the 8 x 8 count on one thread fails.
if [ "${TESK_SANITIZED:-0}" = 1 ]; then
    echo "SKIP: no memory limit under the sanitizers" >&2
else
    refused=""
    for limit in 60000 40000 30000 25000 20000 15000 10000; do
        status=0
        (
            ulimit -v $limit
            exec "$solve" --puzzle "8x8 (1)" --count --threads 1 --json
        ) >"$work/out" 2>"$work/err" || status=$?
        [ "$status" -eq 0 ] && continue
        refused=$limit
        expect 2 "the 8 x 8 count under ulimit -v $limit"
        [ "$(wc -l <"$work/err")" -eq 1 ] &&
            [ "$(cat "$work/err")" = "tesk-solve: not enough memory to count the solutions" ] ||
            fail "the 8 x 8 count under ulimit -v $limit: $(cat "$work/err")"
        [ "$(field 'r["error"]')" = "not enough memory to count the solutions" ] ||
            fail "the 8 x 8 count under ulimit -v $limit: $(cat "$work/out")"
        break
    done
    [ -n "$refused" ] || echo "SKIP: the 8 x 8 count did not fail under ulimit -v 10000" >&2
fi

[ "$failures" -eq 0 ] || exit 1
echo "tesk-solve answers as it should"
