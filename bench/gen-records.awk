# Writes N deterministic fixed-width records of 80 columns with CR LF line ends:
# a text (1-20), a number (21-30), a text (31-50), a number that is often zero (51-60)
# and a text with some double quotes (61-80). With letters=1 the town of every record
# (31-50) has a letter beyond ASCII, in UTF-8: two bytes, one column, so its field is padded
# with one blank less and every record is still 80 characters wide.
BEGIN {
    split("ALPHA BRAVO CHARLIE DELTA ECHO FOXTROT", word, " ")
    if (letters) split("MÜNCHEN ZÜRICH ÅRHUS SÃO_PAULO", town, " ")
    else split("SPRINGFIELD SHELBYVILLE OGDENVILLE HAVERBROOK", town, " ")
    townWidth = letters ? 21 : 20
    for (i = 1; i <= n; i++) {
        name = sprintf("ITEM%06d %-9s", i - 1, word[i % 6 + 1])
        amount = sprintf("%10.2f", (i * 37 % 100000) / 100 + 1)
        city = town[i % 4 + 1] " " (i % 97)
        gsub(/_/, " ", city)
        city = sprintf("%-" townWidth "s", city)
        if (i % 5 == 0) qty = sprintf("%10s", "0")
        else if (i % 7 == 0) qty = sprintf("%10s", "0.00")
        else qty = sprintf("%10d", i % 1000 + 1)
        if (i % 3 == 0) note = sprintf("%-20s", "\"RUSH\" ORDER " (i % 10))
        else note = sprintf("%-20s", "STANDARD " (i % 1000))
        printf "%s%s%s%s%s\r\n", name, amount, city, qty, note
    }
}
