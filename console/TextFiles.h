// Sequential text files by file number: DOS text lines in, items and lines out, one
// Ctrl-Z byte at the end of every output file, and the directory listing's entries.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/After.h"
#include "console/DriveSet.h"

namespace console {

class TextFile;  // an open input or output file (TextFile.h)

class TextFiles {
public:
    explicit TextFiles(const DriveSet& drives);
    ~TextFiles();
    TextFiles(const TextFiles&) = delete;
    TextFiles& operator=(const TextFiles&) = delete;

    void openInput(int number, std::string_view name);
    void openOutput(int number, std::string_view name);
    bool atEnd(int number);
    std::string readLine(int number);
    void readLine(int number, std::string& line);  // the same, reusing the caller's text
    int readChar(int number);                       // 0..255; raises 62 at the end
    void unreadChar(int number);
    void writeItem(int number, std::string_view text, After after);
    void endLine(int number);
    void tabTo(int number, int column);
    void closeAll();

    // The 12-character entries ("NAME    .EXT") of the files matching a pattern such as
    // "A:*.*", in name order; raises 53 when none matches.
    std::vector<std::string> listEntries(std::string_view pattern) const;

private:
    TextFile& file(int number);
    const DriveSet& drives_;
    std::map<int, std::unique_ptr<TextFile>> open_;
};

}  // namespace console
