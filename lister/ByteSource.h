// Where the listing's bytes come from: file 1 through the console, or a text in tests.
#pragma once

namespace lister {

class ByteSource {
  public:
    static constexpr int kEnd = -1;  // no byte left, or a Ctrl-Z

    virtual ~ByteSource() = default;
    // The next byte (0..255), or kEnd at the end of the listing.
    virtual int take() = 0;
    // Gives back the byte just taken, so that the next take() returns it again. Only one
    // byte, and never the end.
    virtual void giveBack() = 0;
    virtual bool atEnd() = 0;
};

}  // namespace lister
