// The new files of outputs not yet in their place (written beside their target, renamed
// over it when complete). A run ended by a signal removes them on its way out, so that an
// interrupted run leaves nothing behind (SignalCleanup.h).
#pragma once

#include <cstddef>
#include <string>

namespace console::new_files {

// A path this long (with its end byte) is not kept: no host takes it either.
inline constexpr std::size_t kLongestPath = 4096;

void remember(const std::string& path);
void forget(const std::string& path);
// Removes every file remembered; safe to call from a signal handler.
void removeAll() noexcept;

}  // namespace console::new_files
