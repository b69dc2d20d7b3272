# The board window's layout for the real-window scripts: the numbers of BoardLayout.h,
# which the C++ tests include, as shell variables of the same names.
while IFS= read -r line; do
    if [[ $line =~ ^inline\ constexpr\ int\ ([A-Za-z]+)\ =\ (-?[0-9]+)\; ]]; then
        printf -v "${BASH_REMATCH[1]}" '%s' "${BASH_REMATCH[2]}"
    fi
done <"$(dirname "${BASH_SOURCE[0]}")/BoardLayout.h"
unset line
[ -n "${WindowWidth:-}" ] && [ -n "${PoofSize:-}" ] || {
    echo "FAIL: no layout read from BoardLayout.h" >&2
    exit 1
}

# A cell's centre as "X Y".
cell_center() {
    echo $((BoardLeft + CellSize * ($1 % Columns) + CellSize / 2)) $((BoardTop + CellSize * ($1 / Columns) + CellSize / 2))
}
