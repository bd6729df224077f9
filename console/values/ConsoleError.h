// The failure every console operation raises instead of returning: an error code, what was
// being done and the file it concerns, the statement number of the failing program
// statement (0 when the program sets none) and, for the report of a run that fails with no
// handler, a few words on what was being done.
#pragma once

#include <exception>
#include <string>

#include "console/values/ErrorCode.h"

namespace console {

// What a failing operation was doing. A caller that must tell failures apart (which file
// of a run to name) asks this, never the words of where().
enum class Operation {
    Open,     // opening a file for reading or writing, the checks before it included
    Read,     // reading a file or testing it for its end
    Write,    // writing to a file
    Close,    // closing a file, which writes what is still held back
    List,     // looking at a drive's folder: a listing, or finding a name in it
    Print,    // handing pages to the printer (which is opened for the first one)
    Draw,     // a point or a path on the graphics screen
    Compute,  // a value of the program's own (a number from a text, part of a text): no file
};

// The file a failure concerns: its file number (0 when it has none, or none yet) and the
// name it was given by, as far as the failing operation knows them.
struct FileRef {
    int number = 0;
    std::string name;  // a drive name, a host path, a listing pattern, a drive, or empty
};

class ConsoleError : public std::exception {
  public:
    ConsoleError(ErrorCode code, Operation operation, FileRef file = {}, std::string where = {})
        : code_(code), operation_(operation), file_(std::move(file)), where_(std::move(where)) {}
    ErrorCode code() const { return code_; }
    Operation operation() const { return operation_; }
    const FileRef& file() const { return file_; }
    int statement() const { return statement_; }
    void setStatement(int statement) { statement_ = statement; }
    const std::string& where() const { return where_; }
    // The code's message. The table's messages are literals, so the view ends at their end.
    const char* what() const noexcept override { return errorMessage(code_).data(); }

  private:
    ErrorCode code_;
    Operation operation_;
    FileRef file_;
    int statement_ = 0;
    std::string where_;
};

// Thrown by endRun() to leave the program; carries the process exit status.
struct EndOfRun {
    int status = 0;
};

// Thrown where the run is asked to end in the middle of the program (its break key typed
// while it waits on the host, or a terminating signal): the console then ends the run as
// endRun() does, with this exit status.
struct EndRequested {
    int status = 0;
};

}  // namespace console
