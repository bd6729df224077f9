// The columns of a record read from the input: the characters of the run's encoding, where
// a record is never cut inside one, and no byte that stands for none is passed on.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "console/encodings/Encoding.h"
#include "console/values/ConsoleError.h"

namespace converter {

[[noreturn]] void failBadCharacter(std::int64_t number, std::size_t column, int fileNumber,
                                   std::string_view fileName);

// Maps the columns of record number `number` of input file `fileNumber` (named `fileName`)
// into `columns`. Bytes that are no character of the encoding raise BadCharacter, a failure
// to read the file whose where() names the record and the column where they stand
// ("record 3, column 8"). Every record passes here: code page 437 takes no more than the
// map of its bytes.
inline void mapRecordColumns(const console::Encoding& encoding, std::string_view record,
                             std::int64_t number, int fileNumber, std::string_view fileName,
                             console::ColumnMap& columns) {
    if (const std::size_t column = encoding.mapColumns(record, columns))
        failBadCharacter(number, column, fileNumber, fileName);
}

}  // namespace converter
