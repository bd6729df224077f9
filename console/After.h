// What follows an item of a line: nothing, a zone advance, or the end of the line.
#pragma once

namespace console {

enum class After { Stay, Zone, EndLine };

}  // namespace console
