// Choosing the line builder of the run's output form.
#include "converter/RecordLine.h"

#include "converter/CsvLine.h"
#include "converter/LayoutFile.h"
#include "converter/OutputLine.h"

namespace converter {

int buildRecordLine(Session& session) {
    ConverterState& st = session.state;
    if (st.typesFromFirstRecord != 0)
        classifyFromFirstRecord(st.fieldLayout, st.typesFromFirstRecord, st.recordText);
    const bool numbered = st.numberLines != kFalse;
    if (session.options.outputForm == OutputForm::Csv)
        return buildCsvLine(st.recordText, st.fieldLayout, numbered, st.recordCount, st.outputLine);
    return buildOutputLine(st.recordText, st.fieldLayout, numbered, st.recordCount, st.outputLine);
}

}  // namespace converter
