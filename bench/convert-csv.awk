# The same conversion as sliceup --csv with eight fields of ten columns (text, text, number,
# text, text, number, text, text) and numbered lines, for the benchmark's records (ASCII,
# numbers written plainly already): a header row of the names, text fields without the
# blanks around them, between double quotes with each quote doubled when they hold a comma
# or a quote, numeric fields without their blanks, a zero value as a lone 0.
BEGIN { RS = "\r\n"; ORS = "\r\n"; q = "\""; print "a,b,c,d,e,f,g,h,record" }
function trimmed(s) { sub(/^ +/, "", s); sub(/ +$/, "", s); return s }
function text(s) {
    s = trimmed(s)
    if (s ~ /[,"]/) { gsub(/"/, "\"\"", s); s = q s q }
    return s
}
function number(s) { s = trimmed(s); return s + 0 == 0 ? "0" : s }
{
    n++
    print text(substr($0, 1, 10)) "," text(substr($0, 11, 10)) "," number(substr($0, 21, 10)) \
        "," text(substr($0, 31, 10)) "," text(substr($0, 41, 10)) "," number(substr($0, 51, 10)) \
        "," text(substr($0, 61, 10)) "," text(substr($0, 71, 10)) "," n
}
