// Screen writing that a program keeps back until somebody can see the screen, and the hold
// that keeps it back.
#pragma once

#include "console/Console.h"

namespace console {

// A program that rewrites the same places for every record (a progress display) may keep
// that writing back while a WritingHold holds it, and write it only when it is asked to.
class HeldWriting {
  public:
    // Writes what is held, so that the screen holds what writing it at the time would have
    // left there. It may move the cursor and set the colours: the console puts both back
    // afterwards. Meanwhile the console passes nothing on to the backend.
    virtual void write(Console& con) = 0;

  protected:
    ~HeldWriting() = default;
};

// Holds a program's writing back while it lives. Every call that hands the screen to the
// backend (a showing, a key poll, a wait for a key or on the host) has it written first, and
// so does the end of the run, so that whoever looks sees what writing it at the time would
// have left. When the hold goes it writes what is still held, also when an error ends the
// program's work. One hold at a time.
class WritingHold {
  public:
    WritingHold(Console& con, HeldWriting& writing) : con_(con) { con_.held_ = &writing; }
    ~WritingHold() {
        con_.writeHeld();
        con_.held_ = nullptr;
    }
    WritingHold(const WritingHold&) = delete;
    WritingHold& operator=(const WritingHold&) = delete;

    // What is held changed: this counts as a change of the screen, and when changes are
    // passed on to the backend what is held is written first.
    void heldChanged() { con_.screenChanged(); }
    // Writes what is held now: before the program writes in its places itself.
    void writeHeld() { con_.writeHeld(); }

  private:
    Console& con_;
};

}  // namespace console
