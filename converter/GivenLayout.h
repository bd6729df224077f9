// A layout read from a file (--layout without INPUT and OUTPUT), shown on the template
// screen as if its fields had been marked with the keys, so that a saved or guessed layout
// is corrected rather than marked again; the types and names it gives stay with the fields
// the user leaves as they are.
#pragma once

#include "converter/ConverterState.h"
#include "converter/LayoutFile.h"

namespace converter {

// Marks the fields of `given` on the template screen's cleared marking: every field but the
// last accepted, the last one being marked with all its columns, as far as the samples
// reach (a field that starts past the widest sample cannot be shown and is not marked).
void markGivenLayout(ConverterState& st, const FieldLayout& given);

// Gives field k of a finished marking the name and the type of the given field with the
// same columns, and returns true; false when there is none, or when the file leaves its type
// to the first record: the template screen then classifies the field. The last field marked
// runs to the end of the samples, so it matches by its start the last given field, or one
// that the samples cut short.
bool takeGivenType(FieldLayout& marked, int k, const LayoutFile& given);

}  // namespace converter
