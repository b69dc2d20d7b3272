# The user's next move in a game played to the computer's win: of the free cells next to
# a white stone, the one that lies farthest from every black stone, so the computer's
# lines are never hindered. With no white stone yet, the cells next to 113 count.
# Input: one line of 225 digits (0 empty, 1 black, 2 white), cell 0 first.
# Output: the chosen cell, or -1 when no cell is free.
# Usage: awk [-v avoid="CELL CELL..."] -f choose_move.awk <<<"$board"
#   avoid: cells the game has refused on this very board (a double three is taken back,
#   leaving the board as it was), which would otherwise be chosen again and again.

function pick(board, whiteNear,    best, chosen, i, j, r, c, near, far, s, dr, dc, m) {
    best = -1; chosen = -1
    for (i = 0; i < 225; i++) {
        if (substr(board, i + 1, 1) != "0" || (i in avoided)) continue
        r = int(i / 15); c = i % 15; near = 0; far = 99
        for (j = 0; j < 225; j++) {
            s = substr(board, j + 1, 1)
            if (j == whiteNear) s = "2"
            if (s == "0") continue
            dr = int(j / 15) - r; dc = j % 15 - c
            dr = dr < 0 ? -dr : dr; dc = dc < 0 ? -dc : dc
            m = dr > dc ? dr : dc
            if (s == "2" && m == 1) near = 1
            if (s == "1" && m < far) far = m
        }
        if (near && far > best) { best = far; chosen = i }
    }
    return chosen
}

BEGIN { n = split(avoid, cells, " "); for (k = 1; k <= n; k++) avoided[cells[k]] = 1 }

{
    move = pick($0, -1)
    if (move < 0) move = pick($0, 113)
    print move
}
