// The progress display while a batch is collected: the listing's name, the rows the batch
// covers, a framed dot map with one dot per stored cell, and a status line.
#pragma once

#include "console/Console.h"
#include "console/HeldWriting.h"
#include "lister/CellBatch.h"
#include "lister/GridlogState.h"

namespace lister {

void showProgressScreen(console::Console& con, GridlogState& state);
void showCellStored(console::Console& con, GridlogState& state, CellPlace place);

// While it lives (the collecting loop) the dots and the count of stored cells are held back
// and written when the screen can be seen, as writing them for every cell leaves them; what
// it holds is written when it goes, also when a failure ends the loop.
class HeldProgress final : public console::HeldWriting {
  public:
    HeldProgress(console::Console& con, GridlogState& state);
    ~HeldProgress();
    HeldProgress(const HeldProgress&) = delete;
    HeldProgress& operator=(const HeldProgress&) = delete;
    void write(console::Console& con) override;

  private:
    console::Console& con_;
    GridlogState& state_;
};

}  // namespace lister
