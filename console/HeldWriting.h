// Screen writing that a program keeps back until somebody can see the screen.
#pragma once

namespace console {

class Console;

// A program that rewrites the same rows for every record (a progress display) may keep the
// writing back and have the console ask for it (Console::holdWriting) whenever the screen
// is about to be seen.
class HeldWriting {
  public:
    // Writes what is held, so that the screen holds what writing it at the time would have
    // left there, and leaves the cursor where it was. Meanwhile the console passes nothing
    // on to the backend.
    virtual void write(Console& con) = 0;

  protected:
    ~HeldWriting() = default;
};

}  // namespace console
