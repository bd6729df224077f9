// The field type screen: every field of the layout on one line, toggled between numeric
// (bright), text (dull) and omitted ("* Omit *") by its letter.
#pragma once

#include "converter/ConverterState.h"
#include "converter/Session.h"

namespace converter {

// Returns NumberingQuestion (Enter) or TemplateScreen (Esc).
ConverterStep fieldTypeScreen(Session& session);

// The field a key names by its code: a capital A..Z is field 1..26, any other code above
// 64 counts from 65 the same way, and a code up to 64 is its own field number (so Ctrl
// with a letter names that letter's field and every other character names none).
int fieldNumberOfCode(int code);

}  // namespace converter
