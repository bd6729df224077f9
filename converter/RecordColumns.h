// The columns of a record read from the input: the characters of the run's encoding, where
// a record is never cut inside one, and no byte that stands for none is passed on.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "console/encodings/Encoding.h"
#include "console/values/ConsoleError.h"

namespace converter {

// Maps the columns of record number `number` of `file` into `columns`. Bytes that are no
// character of the encoding raise BadCharacter, a failure to read the file whose where()
// names the record and the column where they stand ("record 3, column 8").
void mapRecordColumns(const console::Encoding& encoding, std::string_view record,
                      std::int64_t number, const console::FileRef& file,
                      console::ColumnMap& columns);

}  // namespace converter
