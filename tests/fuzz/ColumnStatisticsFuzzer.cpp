// The column counters of the layout guess on any lines: reading a record's kinds as bits
// counts exactly what reading its characters in turn counts, record after record, whether
// the columns are bytes or UTF-8 characters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/encodings/Encoding.h"
#include "converter/ColumnStatistics.h"
#include "tests/fuzz/FuzzCheck.h"

using converter::ColumnStatistics;
using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    static const console::Encoding kSets[] = {console::Encoding(),
                                              console::Encoding::named("utf-8")};
    for (const console::Encoding& encoding : kSets) {
        ColumnStatistics byKinds;
        ColumnStatistics plainly;
        for (std::string_view rest = text; !rest.empty();) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
            console::ColumnMap columns;
            if (encoding.mapColumns(line, columns) != 0) continue;
            byKinds.add(line, columns);
            plainly.addPlainly(line, columns);
            require(byKinds == plainly, "the kinds as bits count as the characters in turn");
        }
    }
    return 0;
}
