// Choosing the line builder of the run's output form.
#include "converter/RecordLine.h"

#include "converter/CsvLine.h"
#include "converter/LayoutFile.h"

namespace converter {

int RecordLines::build() {
    ConverterState& st = session_.state;
    if (st.typesFromFirstRecord != 0)
        classifyFromFirstRecord(st.fieldLayout, st.typesFromFirstRecord, st.recordText);
    const bool numbered = st.numberLines != kFalse;
    if (session_.options.outputForm == OutputForm::Csv)
        return buildCsvLine(st.recordText, st.fieldLayout, numbered, st.recordCount, st.outputLine);
    // Made on the first record only, once the step above has had its chance to settle the field
    // types, and reused for the records after it. Made any earlier, it would start from unsettled
    // types.
    if (!importForm_) importForm_.emplace(st.fieldLayout, numbered);
    return importForm_->build(st.recordText, st.recordCount, st.outputLine);
}

}  // namespace converter
