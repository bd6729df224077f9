// Ctrl-Z, the byte that ends a DOS text file: the bytes after it are padding, not part of the
// file. Files are read up to it, and nothing that cuts a text into pieces (a character of
// several bytes, a listing's item) may take it inside a piece.
#pragma once

namespace console {

inline constexpr unsigned char kCtrlZ = 0x1A;

}  // namespace console
