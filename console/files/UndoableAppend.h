// Appending to a host file so that a run that fails can take back everything it appended:
// the file's length is noted once the run holds the file alone (its lock), and undo() cuts
// the file back to it, or removes a file that the run made and nobody else printed into,
// so that what stays is what runs that went through appended. A signal that ends the run
// does the same (undoAllNoted(), from its handler). Only a regular file is taken back; a
// device or a pipe has its bytes as they go.
#pragma once

#include <string>

#include "console/files/WriteGate.h"

namespace console {

class UndoableAppend {
  public:
    // Notes what `fd`, open for appending to the file at `path`, holds now, and whether
    // the run `made` that file. The caller holds the file's lock, until after undo().
    UndoableAppend(int fd, const std::string& path, bool made);
    // Forgets the file: nothing is taken back any more, by a signal either.
    ~UndoableAppend();
    UndoableAppend(const UndoableAppend&) = delete;
    UndoableAppend& operator=(const UndoableAppend&) = delete;

    // Leaves the file as it was noted; then forgets it.
    void undo();
    // The writes of the thread that appends go through this gate, so that a signal can
    // stop them before it takes the file back.
    WriteGate* gate();

    // Takes back every file still noted, after the writes under way: safe in a signal
    // handler, which then ends the process.
    static void undoAllNoted() noexcept;

  private:
    int slot_ = -1;  // -1: nothing to take back (not a regular file, or no room in the table)
};

}  // namespace console
