// libxlsxwriter prints lines of its own ("[ERROR] workbook_close(): ...") on the C library's
// standard error stream, beside the codes it returns. SLICEUP says what went wrong in its
// own form, from those codes and errno: while one of the library's calls runs, the stream
// it prints on is one that takes every byte and keeps none.
//
// The stream is the C library's variable `stderr`, which glibc lets a program set; the
// descriptor of standard error, and every line the program writes itself between the
// library's calls, stay as they are. Only the program's thread calls the library.
#pragma once

#include <cstdio>

namespace console {

class QuietLibrary {
  public:
    QuietLibrary() noexcept;
    ~QuietLibrary();
    QuietLibrary(const QuietLibrary&) = delete;
    QuietLibrary& operator=(const QuietLibrary&) = delete;

  private:
    std::FILE* saved_;
};

}  // namespace console
