// Checking a record's characters as it is read.
#include "converter/RecordColumns.h"

#include <string>

namespace converter {

void mapRecordColumns(const console::Encoding& encoding, std::string_view record,
                      std::int64_t number, const console::FileRef& file,
                      console::ColumnMap& columns) {
    const std::size_t column = encoding.mapColumns(record, columns);
    if (column == 0) return;
    throw console::ConsoleError(
        console::err::BadCharacter, console::Operation::Read, file,
        "record " + std::to_string(number) + ", column " + std::to_string(column));
}

}  // namespace converter
