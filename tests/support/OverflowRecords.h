// The record of texts that leave their controls, written while the tests run: every process of the
// run appends its lines to one file under the test output folder, and one test at the end reads
// the file back and fails on any line in it.
#pragma once

#include <string>
#include <vector>

// The file: overflow.txt in the test output folder.
std::string OverflowRecordFile();
// From now on every text that does not fit its control is appended to the file, once per process:
// one line "screen<TAB>control<TAB>text", written in one piece so that processes writing at the
// same time never mix their lines.
void RecordTextOverflows();
// While it lives, the texts that leave their controls are also kept in `lines` (as record lines),
// for a walk of the screens that fails at once; afterwards the report is the run's record again.
class CollectedOverflows {
public:
    CollectedOverflows();
    ~CollectedOverflows();
    CollectedOverflows(const CollectedOverflows&) = delete;
    CollectedOverflows& operator=(const CollectedOverflows&) = delete;
    std::vector<std::string> lines;
};

// One record line; tabs and line breaks inside the text are written as "\t" and "\n".
std::string OverflowRecordLine(const std::string& form, const std::string& control, const std::string& text);
