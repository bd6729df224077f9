// The messages of the error codes, looked up in the one table.
#include "console/values/ErrorCode.h"

namespace console {

namespace {

const ErrorInfo* errorInfo(ErrorCode code) {
    for (const ErrorInfo& row : kErrors)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

std::string_view errorMessage(ErrorCode code) {
    const ErrorInfo* row = errorInfo(code);
    return row && !row->message.empty() ? row->message : "Unprintable error";
}

std::string_view plainMessage(ErrorCode code) {
    const ErrorInfo* row = errorInfo(code);
    return row && !row->plain.empty() ? row->plain : errorMessage(code);
}

}  // namespace console
