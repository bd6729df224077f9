// SLICEUP's three help screens. Each shows its fixed text above the status line and
// returns once a key has been pressed on its last page; none changes the state.
#pragma once

#include "converter/Session.h"

namespace converter {

void showFileHelp(Session& session);       // help screen 1 (two pages), the file screens
void showTemplateHelp(Session& session);   // help screen 2, the template screen
void showFieldTypeHelp(Session& session);  // help screen 3, the field type screen

}  // namespace converter
