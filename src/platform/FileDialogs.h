// The open and save dialogs: our own modal form with the files of one folder that match the
// filter, a name field, and the confirm and Cancel buttons. Enter confirms, Escape cancels, the
// arrows walk the list, a double click on a file chooses it. A missing folder shows an empty list.
#pragma once

#include <filesystem>
#include <string>

enum class FileDialogMode { Open, Save };

class FileDialog {
public:
    explicit FileDialog(FileDialogMode mode) : Mode(mode) {}

    FileDialogMode Mode;
    std::filesystem::path InitialDir;
    // One entry, "caption|pattern", the pattern being one or more "*.ext" joined by ";".
    std::string Filter;
    // Added, after a dot, to a name typed without an extension.
    std::string DefaultExt;
    // On opening the name shown in the field; after a confirmed dialog the chosen file's full path.
    std::string FileName;
    // The open dialog then insists on an existing file; the save dialog replaces without asking.
    bool FileMustExist = true;
    // The title bar's text; "Open" or "Save As" when empty.
    std::string Title;

    // Runs the dialog modally: true when the player confirmed a file, false on Cancel.
    bool Execute();
};

// Whether a file name matches a pattern of the filter ("*.vg2"; "*" and "?" as wildcards; several
// patterns joined by ";"), without regard to letter case.
bool MatchesFilter(const std::string& fileName, const std::string& patterns);
