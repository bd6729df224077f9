// STUB: to be written (printer file sink).
#include "console/FileSink.h"

namespace console {

FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}
void FileSink::write(std::string_view) {}
void FileSink::flush() {}

}  // namespace console
