# Writes a deterministic cell listing of rows x cols cells, one cell per line with CR LF:
# labels, numbers and formulas in the form address, colon, contents. With label set, every
# cell is a label whose contents (apostrophe included) are that many characters long, with
# no comma, which would end the item early.
BEGIN {
    words = "Quarterly figures for the northern region adjusted for returns and "
    while (length(filler) < 255) filler = filler words
    for (r = 1; r <= rows; r++)
        for (c = 1; c <= cols; c++) {
            col = c <= 26 ? sprintf("%c", 64 + c) : sprintf("%c%c", 64 + int((c - 1) / 26), 65 + (c - 1) % 26)
            k = (r + c) % 3
            if (label > 0) text = "'" substr(r "-" c " " filler, 1, label - 1)
            else if (k == 0) text = "'Label " r "-" c
            else if (k == 1) text = "(F2) " (r * c % 9973)
            else text = "+" col (r > 1 ? r - 1 : 1) "*1.05"
            printf "%s%d: %s\r\n", col, r, text
        }
}
