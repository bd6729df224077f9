// Checking a record's characters as it is read.
#include "converter/RecordColumns.h"

#include <string>

namespace converter {

void failBadCharacter(std::int64_t number, std::size_t column, int fileNumber,
                      std::string_view fileName) {
    throw console::ConsoleError(
        console::err::BadCharacter, console::Operation::Read, {fileNumber, std::string(fileName)},
        "record " + std::to_string(number) + ", column " + std::to_string(column));
}

}  // namespace converter
