// Reading a printer file (or standard input) whole, within a bound that keeps a device or an
// endless stream from filling the memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "console/files/FileIdentity.h"

namespace printout {

constexpr const char* standardInputName = "-";

// Far beyond any listing the programs print (some 130,000 pages), and a size whose drawing
// still fits in the memory of a small machine.
constexpr std::size_t maxInputBytes = std::size_t{1} << 30;

struct PrinterFileInput {
    std::string bytes;
    std::optional<console::FileIdentity> file;  // set when the input is a regular file
};

// How the input is named in messages: its name, or "standard input" for "-".
std::string inputLabel(const std::string& name);

// Throws ConversionFailure when the input cannot be read, is a directory, is larger than
// maxInputBytes, or shows itself binary data before its end.
PrinterFileInput readPrinterFile(const std::string& name);

}  // namespace printout
