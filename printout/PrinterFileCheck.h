// Tells printer output apart from files that are not: empty files, binary data, no text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "printout/Printout.h"

namespace printout {

// Widest sheet we make; PDF readers refuse pages beyond 200 inches.
constexpr int widestPrintableInches = 199;

// The bytes that are neither text nor printer control.
std::size_t foreignByteCount(std::string_view bytes);

// Whether `foreign` such bytes in a file of `size` bytes make it binary data rather than text.
bool isBinaryData(std::size_t foreign, std::size_t size);

// Why the bytes are not printer output, or nothing when they are.
std::optional<std::string> whyNotPrinterOutput(std::string_view bytes);

// Why the printed result of `bytes` cannot be made into pages, or nothing when it can.
std::optional<std::string> whyNotPrintable(const Printout& printout, std::string_view bytes);

}  // namespace printout
