// Telling the form of a numeric field: the common form first, then the converter's rule.
#include "converter/NumberForm.h"

#include <charconv>

#include "console/values/CommonNumber.h"
#include "console/values/NumericValue.h"
#include "converter/RecordFields.h"

namespace converter {

namespace {

// What the converter's rule ignores inside a number, also after it.
bool onlyIgnored(std::string_view rest) {
    return rest.find_first_not_of(" \t\n") == rest.npos;
}

}  // namespace

NumberForm numberForm(std::string_view field, char* plain) {
    NumberForm form;
    if (char* end = console::putPlainNumber(field, plain)) {
        form.kind = NumberForm::Kind::Plain;
        form.plainEnd = end;
        return form;
    }
    const console::NumberScan scan = console::scanNumber(field);
    if (onlyIgnored(field.substr(scan.end))) {
        form.kind = NumberForm::Kind::Value;
        form.value = scan.value;
        return form;
    }
    form.text = withoutBlanksAround(field);
    return form;
}

char* putDecimal(double value, char* out) {
    return std::to_chars(out, out + 24, value).ptr;
}

}  // namespace converter
