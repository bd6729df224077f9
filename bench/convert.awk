# The same conversion as SLICEUP with five fields (text 1-20, number 21-30, text 31-50,
# number 51-60, text 61-80) and numbered lines: quotes become apostrophes, text fields
# go between double quotes, numeric fields between blanks, a zero value as a lone 0.
BEGIN { RS = "\r\n"; ORS = "\r\n"; q = "\"" }
{
    n++
    gsub(/"/, "'")
    b = substr($0, 21, 10); d = substr($0, 51, 10)
    if (b + 0 == 0) b = "0"
    if (d + 0 == 0) d = "0"
    print q substr($0, 1, 20) q " " b " " q substr($0, 31, 20) q " " d " " q substr($0, 61, 20) q "  " n
}
END { printf "\032" }
