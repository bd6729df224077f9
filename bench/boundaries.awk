# How a guessed layout's boundaries match the true ones of a file of records: reads the
# records and prints "found F of T, W more" for the field starts given (counted from 0).
# A start is found when a guess stands at it, or later with only columns between that are
# blank in every record (the blanks before a right-aligned value belong to either field);
# a guessed start that matches none is one more.
#   mawk -v truth="0 20 30" -v guess="0 4 24 30" -f boundaries.awk FILE
BEGIN {
    nt = split(truth, t, " ")
    ng = split(guess, g, " ")
}
{
    sub(/\r$/, "")
    for (c = 1; c <= length($0); c++)
        if (substr($0, c, 1) != " ") filled[c - 1] = 1
}
function blankBetween(from, to,    c) {
    for (c = from; c < to; c++)
        if (c in filled) return 0
    return 1
}
END {
    found = 0
    for (i = 1; i <= nt; i++) {
        next_t = i < nt ? t[i + 1] : 1e9
        for (j = 1; j <= ng; j++) {
            if (g[j] + 0 >= t[i] + 0 && g[j] + 0 < next_t && blankBetween(t[i], g[j]) && !(j in used)) {
                used[j] = 1
                found++
                break
            }
        }
    }
    printf "found %d of %d, %d more\n", found, nt, ng - found
}
