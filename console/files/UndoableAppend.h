// Appending to a host file so that a run that fails can take back everything it appended:
// the file's length is noted before the first byte, and undo() cuts the file back to it (a
// file that was not there is removed again), so that what stays is what runs that went
// through appended. Only a regular file is taken back; a device or a pipe has its bytes as
// they go.
#pragma once

#include <sys/types.h>

#include <string>

namespace console {

class UndoableAppend {
  public:
    // Notes what the file is now.
    explicit UndoableAppend(std::string path);
    // Leaves the file as it was noted, as far as it is still a regular file.
    void undo() const;

  private:
    std::string path_;
    bool undoable_ = false;
    bool existed_ = true;
    off_t length_ = 0;
};

}  // namespace console
