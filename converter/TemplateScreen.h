// The template screen: the sample records, the choice of the template, and the marking
// editor that cuts the template into up to 26 fields.
#pragma once

#include "converter/ConverterState.h"
#include "converter/Session.h"

namespace converter {

// Draws the screen afresh (the marking cleared) and runs the marking editor; returns
// OutputFileScreen (Esc), FieldTypeScreen (marking done) or TemplateScreen (drawn anew).
ConverterStep templateScreen(Session& session);

// Gives every field its first setting from the template's own text: numeric when the
// text's numeric value is not 0, text otherwise. Code 6 for a number beyond the range. The
// template's columns are its characters (`columns`), or its bytes.
void classifyFields(FieldLayout& layout, std::string_view templateRecord,
                    const console::ColumnMap& columns);
void classifyFields(FieldLayout& layout, std::string_view templateRecord);
// The same for field k alone.
void classifyField(FieldLayout& layout, int k, std::string_view templateRecord,
                   const console::ColumnMap& columns);

}  // namespace converter
