/*
 * Runs a modal form for picking one file name in a folder and does the wildcard matching that
 * decides which files it lists. Execute lends the form a local string and blocks in ShowModal;
 * Confirm fills that string and sets a flag before closing, while Cancel and Escape just close. A
 * pick in the list goes through the name field, so picked and typed names pass the same checks.
 */
#include "platform/FileDialogs.h"

#include "files/Folders.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace fs = std::filesystem;

namespace {
const Color DialogBack{236, 236, 236};
const Color ErrorText{190, 0, 0};
constexpr int DialogFontSize = 9;

char Lower(char c)
{
    // tolower is undefined for negative values, which the bytes of a non-ASCII name can be where
    // char is signed.
    return char(std::tolower(static_cast<unsigned char>(c)));
}

// Walks name and pattern in step. At a star it tries the rest of the pattern on each remaining
// tail of the name: "*.vg2" on "a.vg2" fails at "a.vg2", then matches at ".vg2".
bool Wildcard(const char* name, const char* pattern)
{
    for (; *pattern; ++pattern, ++name) {
        if (*pattern == '*') {
            for (const char* rest = name;; ++rest) {
                if (Wildcard(rest, pattern + 1)) return true;
                // Tested after the try, so that the star's remainder also meets the empty tail;
                // that is how "*" matches a name to its end.
                if (!*rest) return false;
            }
        }
        if (!*name || (*pattern != '?' && Lower(*pattern) != Lower(*name))) return false;
    }
    // The name must be used up too: "*.vg" does not match "a.vg2", as the "2" is left over.
    return !*name;
}

// The files of the folder that match, sorted as a person reads them.
std::vector<std::string> MatchingFiles(const fs::path& folder, const std::string& patterns)
{
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list; an error further on keeps
    // the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, which ends the loop: an entry whose type cannot be read is merely
        // skipped.
        std::error_code typeError;
        std::string name = it->path().filename().string();
        if (it->is_regular_file(typeError) && MatchesFilter(name, patterns)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return LowerCaseName(a) < LowerCaseName(b); });
    return names;
}

// The file of that name in its folder, matched without regard to letter case as the player expects
// of a name typed from memory; the path itself when there is none or it exists as written.
fs::path ExistingIgnoringCase(const fs::path& path)
{
    std::error_code ec;
    // The exact spelling goes first, since a case-sensitive file system may hold both "A.vg2" and
    // "a.vg2".
    if (fs::exists(path, ec)) return path;
    std::string wanted = LowerCaseName(path.filename().string());
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (LowerCaseName(it->path().filename().string()) == wanted) return it->path();
    return path;
}

// Keeps references to the dialog and the result string, so both must outlive the form.
class FileDialogForm : public Form {
public:
    FileDialogForm(const FileDialog& dialog, std::string& chosen);

    bool Confirmed() const { return confirmed_; }

private:
    const FileDialog& dialog_;
    std::string& chosen_;
    fs::path folder_;
    std::string patterns_;
    bool confirmed_ = false;
    ListBox* fileList_;
    Edit* fileName_;
    Label* status_;

    void Confirm();
    void TakeSelected();
    void FormKeyDown(int& key, unsigned shift);
};

FileDialogForm::FileDialogForm(const FileDialog& dialog, std::string& chosen)
    : Form(dialog.Mode == FileDialogMode::Open ? "OpenDialog" : "SaveDialog", 470, 316),
      dialog_(dialog), chosen_(chosen), folder_(dialog.InitialDir)
{
    bool opening = dialog.Mode == FileDialogMode::Open;
    size_t bar = dialog.Filter.find('|');
    std::string caption = dialog.Filter.substr(0, bar);
    // "Pictures|*.bmp;*.png" splits at 8 into the caption "Pictures" and the patterns
    // "*.bmp;*.png". Without a bar the whole filter is the caption and every file matches.
    patterns_ = bar == std::string::npos ? "*" : dialog.Filter.substr(bar + 1);

    SetBorder(FormBorder::TitleBar);
    SetCaption(!dialog.Title.empty() ? dialog.Title : opening ? "Open" : "Save As");
    SetColor(DialogBack);
    SetStayOnTop(true);

    auto text = [this](const std::string& name, const Rect& r, const std::string& caption) {
        Label* label = AddLabel(name, r, caption);
        label->SetFontSize(DialogFontSize);
        label->SetLayout(VerticalAlign::Centre);
        return label;
    };
    text("FolderLabel", {12, 8, 446, 20}, "Look in: " + folder_.string());
    fileList_ = AddListBox("FileList", {12, 32, 446, 170});
    fileList_->SetFontSize(DialogFontSize);
    fileList_->SetItems(MatchingFiles(folder_, patterns_));
    text("FileNameLabel", {12, 212, 90, 24}, "File name:");
    fileName_ = AddEdit("FileName", {104, 212, 246, 24}, dialog.FileName);
    fileName_->SetFontSize(DialogFontSize);
    text("FileTypeLabel", {12, 242, 90, 24}, "Files of type:");
    text("FileType", {104, 242, 246, 24}, caption + " (" + patterns_ + ")");
    status_ = text("Status", {12, 276, 338, 32}, "");
    status_->SetWordWrap(true);
    status_->SetFontColor(ErrorText);
    Button* ok = AddButton("OK", {366, 212, 92, 26}, opening ? "&Open" : "&Save");
    Button* cancel = AddButton("Cancel", {366, 244, 92, 26}, "Cancel");
    for (Button* b : {ok, cancel}) b->SetFontSize(DialogFontSize);

    fileList_->OnClick = [this](Control&) { TakeSelected(); };
    fileList_->OnDblClick = [this](Control&) {
        TakeSelected();
        Confirm();
    };
    ok->OnClick = [this](Control&) { Confirm(); };
    cancel->OnClick = [this](Control&) { Close(); };
    OnKeyDown = [this](int& key, unsigned shift) { FormKeyDown(key, shift); };
    SetFocus(fileName_);
}

void FileDialogForm::TakeSelected()
{
    // With nothing selected, the typed name stays.
    if (fileList_->ItemIndex() >= 0) fileName_->SetText(fileList_->SelectedItem());
}

void FileDialogForm::FormKeyDown(int& key, unsigned)
{
    switch (key) {
    case Keys::Return:
        Confirm();
        break;
    case Keys::Escape:
        Close();
        break;
    case Keys::Up:
    case Keys::Down:
        // An empty list would give clamp an upper bound of -1, below its lower bound, which is
        // undefined.
        if (fileList_->Count() == 0) break;
        // Stops at both ends: in a list of five, Down at index 4 gives 5, cut back to 4. From -1
        // either arrow lands on 0.
        fileList_->SetItemIndex(
            std::clamp(fileList_->ItemIndex() + (key == Keys::Up ? -1 : 1), 0, fileList_->Count() - 1));
        TakeSelected();
        break;
    default:
        return;
    }
    // Reached only for the keys handled above, even an arrow on an empty list; other keys return
    // unchanged.
    key = 0;
}

void FileDialogForm::Confirm()
{
    std::string typed = fileName_->Text();
    // A name of spaces only is erased whole here; the next line then computes npos + 1, which is
    // 0, and erases nothing.
    typed.erase(0, typed.find_first_not_of(' '));
    typed.erase(typed.find_last_not_of(' ') + 1);
    if (typed.empty()) return;
    fs::path path = folder_ / typed;  // a typed absolute path stands as it is
    // Done before the lookup, which compares whole names: "map" with the extension "vg2" is
    // searched for as "map.vg2", while "map.txt" stays as typed.
    if (!dialog_.DefaultExt.empty() && !path.has_extension()) path += "." + dialog_.DefaultExt;
    path = ExistingIgnoringCase(path);
    std::error_code ec;
    // Applies to saving as well, and follows the lookup because that may have turned the name into
    // a folder's.
    if (fs::is_directory(path, ec)) {
        status_->SetCaption(path.filename().string() + " is a folder.");
        return;
    }
    if (dialog_.Mode == FileDialogMode::Open && dialog_.FileMustExist && !fs::is_regular_file(path, ec)) {
        status_->SetCaption(path.filename().string() + "\nFile not found. Check the file name and try again.");
        return;
    }
    chosen_ = path.string();
    confirmed_ = true;
    Close();
}
} // namespace

bool MatchesFilter(const std::string& fileName, const std::string& patterns)
{
    size_t start = 0;
    // With "*.bmp; *.png" the start goes 0, 6, 13 and passes the size of 12, ending the loop.
    // Empty patterns, as after a closing ";", match nothing.
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string pattern = patterns.substr(start, end - start);
        pattern.erase(0, pattern.find_first_not_of(' '));
        if (!pattern.empty() && Wildcard(fileName.c_str(), pattern.c_str())) return true;
        start = end + 1;
    }
    return false;
}

bool FileDialog::Execute()
{
    std::string chosen;
    FileDialogForm form(*this, chosen);
    form.ShowModal();
    // A cancelled dialog leaves FileName as the caller set it.
    if (!form.Confirmed()) return false;
    FileName = chosen;
    return true;
}
