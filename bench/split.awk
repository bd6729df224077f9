# The least work any reader of a cell listing must do: split every line at its first
# colon and count the cells.
BEGIN { RS = "\r\n" }
{ i = index($0, ":"); if (i) { address = substr($0, 1, i - 1); text = substr($0, i); cells++ } }
END { print cells }
