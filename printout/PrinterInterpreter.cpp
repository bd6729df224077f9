// The carriage and paper feed: where each printed byte lands, and when a new sheet begins.
#include "printout/PrinterInterpreter.h"

#include <algorithm>
#include <optional>

namespace printout {
namespace {

class Carriage {
  public:
    Carriage() { result_.sheets.emplace_back(); }

    void feed(unsigned char byte) {
        switch (byte) {
            case control::carriageReturn:
                returnCarriage();
                break;
            case control::lineFeed:
                feedLine();
                break;
            case control::formFeed:
                feedForm();
                break;
            case control::expandedOn:
                setPitch({pitch_.condensed, true});
                break;
            case control::expandedOff:
                setPitch({pitch_.condensed, false});
                break;
            case control::condensedOn:
                setPitch({true, pitch_.expanded});
                break;
            case control::condensedOff:
                setPitch({false, pitch_.expanded});
                break;
            default:
                if (byte >= 32 && byte != 127) print(byte);
        }
    }

    Printout finish() {
        closeRun();
        auto& sheets = result_.sheets;
        while (sheets.size() > 1 && sheets.back().runs.empty())
            sheets.pop_back();
        if (sheets.back().runs.empty()) sheets.clear();
        return std::move(result_);
    }

  private:
    Sheet& sheet() { return result_.sheets.back(); }

    void print(unsigned char byte) {
        // Blanks only move the head, so a run starts at the first character that leaves ink.
        if (byte != ' ' && !run_) {
            run_ = sheet().runs.size();
            sheet().runs.push_back({line_, x_, pitch_, {}});
        }
        if (run_) sheet().runs[*run_].text.push_back(static_cast<char>(byte));
        x_ += pitch_.charWidth();
        result_.widestLine = std::max(result_.widestLine, x_);
    }

    void closeRun() {
        if (!run_) return;
        auto& text = sheet().runs[*run_].text;
        text.erase(text.find_last_not_of(' ') + 1);
        run_.reset();
    }

    void setPitch(Pitch pitch) {
        if (pitch == pitch_) return;
        closeRun();
        pitch_ = pitch;
    }

    void returnCarriage() {
        closeRun();
        x_ = 0;
    }

    // Expanded print lasts one line: moving the paper ends it.
    void feedLine() {
        closeRun();
        pitch_.expanded = false;
        if (++line_ == linesPerSheet) newSheet();
    }

    // At the top of a sheet nothing was printed on, the paper is already where a form feed
    // would bring it.
    void feedForm() {
        closeRun();
        pitch_.expanded = false;
        x_ = 0;
        if (line_ != 0 || !sheet().runs.empty()) newSheet();
    }

    void newSheet() {
        result_.sheets.emplace_back();
        line_ = 0;
    }

    Printout result_;
    std::optional<std::size_t> run_;
    int line_ = 0;
    std::int64_t x_ = 0;
    Pitch pitch_;
};

}  // namespace

Printout interpretPrinterBytes(std::string_view bytes) {
    Carriage carriage;
    for (char byte : bytes)
        carriage.feed(static_cast<unsigned char>(byte));
    return carriage.finish();
}

}  // namespace printout
