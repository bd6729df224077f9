// Starting a helper thread that takes no signals: they stay with the program's own thread,
// whose handlers put the terminal right before the program ends.
#pragma once

#include <functional>
#include <thread>

namespace console {

std::thread startQuietThread(std::function<void()> body);

}  // namespace console
