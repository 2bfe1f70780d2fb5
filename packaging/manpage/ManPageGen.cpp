// vizizide5_manpage FILE: writes the manual page vizizide5(6) from the program's own usage, the
// lines that `vizizide5 --help` prints, so that the page and the help always agree.
#include "files/ProgramVersion.h"
#include "manual/GroffText.h"
#include "shell/CommandLine.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// Text for the page: safe for groff, with the dashes of options as minus signs, which is how a
// reader types them (a plain "-" may be set as a hyphen and copied as one).
std::string ManText(const std::string& text)
{
    std::string out;
    const std::string safe = GroffText(text);
    for (size_t i = 0; i < safe.size(); ++i) {
        const bool optionDash = safe[i] == '-' && (i == 0 || safe[i - 1] == ' ' || safe[i - 1] == '[' ||
                                                    safe[i - 1] == '-' || safe[i - 1] == '(');
        out += optionDash ? "\\-" : std::string(1, safe[i]);
    }
    return out;
}

void WriteEntries(std::ostream& out, const char* section, const std::vector<UsageEntry>& entries, const char* font)
{
    out << ".SH " << section << "\n";
    for (const UsageEntry& entry : entries)
        out << ".TP\n" << font << " \"" << ManText(entry.name) << "\"\n" << ManText(entry.text) << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vizizide5_manpage FILE\n";
        return 2;
    }
    const ProgramUsage& usage = Usage();
    std::ofstream out(argv[1]);
    out << ".\\\" Written by vizizide5_manpage from the program's usage; edit src/shell/CommandLine.cpp instead.\n"
        << ".TH VIZIZIDE5 6 \"\" \"Vizizide 5 " << ProgramVersion() << "\" \"Games\"\n"
        << ".\\\" File and folder names are not hyphenated.\n.nh\n"
        << ".SH NAME\n" << usage.program << " \\- " << ManText(usage.summary) << "\n"
        << ".SH SYNOPSIS\n.B " << usage.program << "\n" << ManText(usage.synopsis) << "\n"
        << ".SH DESCRIPTION\n" << ManText(usage.description) << "\n";
    WriteEntries(out, "OPTIONS", usage.options, ".B");
    WriteEntries(out, "ENVIRONMENT", usage.environment, ".B");
    WriteEntries(out, "FILES", usage.files, ".I");
    WriteEntries(out, "\"EXIT STATUS\"", usage.exitStatus, ".B");
    out << ".SH \"SEE ALSO\"\nThe Captain's Manual, " << ManText("Vizizide5_Manual.pdf") << " in the data folder, which\n"
        << ".B \\-\\-manual\nopens.\n";
    if (!out) {
        std::cerr << "vizizide5_manpage: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
