// The failure every console operation raises instead of returning: an error code, the
// statement number of the failing program statement (0 when the program sets none) and,
// for the report of a run that fails with no handler, a few words on what was being done.
#pragma once

#include <exception>
#include <string>

#include "console/values/ErrorCode.h"

namespace console {

class ConsoleError : public std::exception {
  public:
    ConsoleError(ErrorCode code, std::string where = {}) : code_(code), where_(std::move(where)) {}
    ErrorCode code() const { return code_; }
    int statement() const { return statement_; }
    void setStatement(int statement) { statement_ = statement; }
    const std::string& where() const { return where_; }
    const char* what() const noexcept override { return "console error"; }

  private:
    ErrorCode code_;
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
