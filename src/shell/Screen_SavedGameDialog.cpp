/*
 * Runs one reusable form as both the save and the load dialog. The constructor builds the controls
 * once; each call to Choose then sets the mode, folder and captions, lists the games afresh and
 * runs the form modally. List clicks and arrow keys copy a row's name into the name field, and
 * Confirm turns that field into a path, checks it and either explains a refusal or closes. The
 * result travels back through confirmed_ and chosen_, which Choose reads after the modal run.
 */
#include "shell/Screen_SavedGameDialog.h"

#include "audio/SoundService.h"
#include "files/ReplacementNames.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_PictureButton.h"
#include "state/SaveGame.h"
#include "state/Variables.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace fs = std::filesystem;

TSavedGameDialog* SavedGameDialog = nullptr;

namespace {

constexpr int DialogWidth = 600, DialogHeight = 480;
// The margin of 30 on both sides leaves 600 - 60 = 540 for the list, the folder line and the
// status line.
constexpr int Margin = 30, InnerWidth = DialogWidth - 2 * Margin;
// The rows are stacked by hand: the list ends at 98 + 230 = 328, the name row runs from 342 to
// 370, the status from 376 to 412, and the buttons start at 418. A taller row needs the ones below
// it moved.
constexpr Rect ListBounds{Margin, 98, InnerWidth, 230};
constexpr int NameTop = 342, NameHeight = 28, NameCaptionWidth = 74;
constexpr int ButtonTop = 418, ButtonWidth = 130, ButtonHeight = 46, ButtonGap = 10;
// Numbers of the buttons among the hover pictures. They must differ from each other and from 0,
// the state in which nothing is lit.
constexpr int OkItem = 1, CancelItem = 2;
// A refusal is said in a warm red.
constexpr Color StatusColor{255, 140, 110};
constexpr Color QuietColor{150, 160, 180};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

TSavedGameDialog::TSavedGameDialog() : Form("SavedGameDialog", DialogWidth, DialogHeight)
{
    using namespace ScreenLook;
    SetCaption("Vizizide 5");
    SetColor(PanelColor);
    SetStayOnTop(true);
    // The background picture takes the highlight away once the mouse leaves a button for it.
    hover_.BindReset(*AddImage("Interface1", {0, 0, DialogWidth, DialogHeight}, "SavedGames_01.jpg",
                               UnnamedPlaceholder));
    Title = AddScreenText(*this, "Title", {0, 14, DialogWidth, 32}, "", TitlePoints + 2, FontBold, TitleColor,
                          TextAlign::Centre);
    FolderLabel = AddScreenText(*this, "FolderLabel", {Margin, 50, InnerWidth, 20}, "", TextPoints, FontNormal,
                                QuietColor, TextAlign::Centre);
    AddList();

    AddScreenText(*this, "NameCaption", {Margin, NameTop, NameCaptionWidth, NameHeight}, "Name:", HeadingPoints,
                  FontBold, TitleColor)
        ->SetLayout(VerticalAlign::Centre);
    FileName = AddEdit("FileName", {Margin + NameCaptionWidth, NameTop, InnerWidth - NameCaptionWidth, NameHeight});
    FileName->SetFontSize(TextPoints + 2);
    UseGlassField(*FileName);
    Status = AddScreenText(*this, "Status", {Margin, NameTop + NameHeight + 6, InnerWidth, 36}, "", TextPoints,
                           FontBold, StatusColor);
    AddScreenText(*this, "FileType", {Margin, ButtonTop, 250, ButtonHeight},
                  std::string(SavedGameFilterCaption) + " (" + SavedGamePattern + ")", TextPoints - 1, FontNormal,
                  QuietColor)
        ->SetLayout(VerticalAlign::Centre);
    AddButtons();
    OnKeyDown = [this](int& key, unsigned shift) { FormKeyDown(key, shift); };
}

void TSavedGameDialog::AddList()
{
    using namespace ScreenLook;
    AddScreenText(*this, "GameHeading", {ListBounds.x + 4, ListBounds.y - 22, 300, 20}, "Saved game", HeadingPoints,
                  FontBold, TitleColor);
    AddScreenText(*this, "TimeHeading", {ListBounds.x + ListBounds.w - 304, ListBounds.y - 22, 300, 20}, "Saved on",
                  HeadingPoints, FontBold, TitleColor, TextAlign::Right);
    FileList = AddListBox("FileList", ListBounds);
    FileList->SetFontSize(TextPoints + 2);
    UseGlassField(*FileList);
    FileList->OnClick = [this](Control&) {
        TakeSelected();
        SetFocus(FileName);  // typing goes on into the name
    };
    // The name is taken first, so that Confirm finds the field equal to the selected row and uses
    // that row's own path.
    FileList->OnDblClick = [this](Control&) {
        TakeSelected();
        Confirm();
    };
    hover_.BindReset(*FileList);
    NoGames = AddScreenText(*this, "NoGames", {ListBounds.x, ListBounds.y + ListBounds.h / 2 - 12, ListBounds.w, 24},
                            "No saved games yet.", TextPoints + 1, FontItalic, QuietColor, TextAlign::Centre);
    // The label lies over the list, so it lets the mouse through to it.
    NoGames->SetPassesMouse(true);
}

void TSavedGameDialog::AddButtons()
{
    const HoverPictures::PictureFor face = HoverPictures::Pair("SavedGames_02.jpg", "SavedGamesON_02.jpg");
    // Buttons are placed from the right edge: Cancel at 600 - 30 - 130 = 440, and the confirming
    // button at 440 - 10 - 130 = 300.
    const int cancelLeft = DialogWidth - Margin - ButtonWidth;
    // The caption starts empty because Choose sets it for each run. The sound is played in the
    // press handler and not in Confirm, so a double click on the list confirms without it.
    const PictureButton ok = AddPictureButton(
        *this, hover_, OkItem,
        {"OkButton", "OkCaption", {cancelLeft - ButtonGap - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight}, "",
         face},
        [this](Control&) {
            PlayButtonSound();
            Confirm();
        });
    OkButton = ok.picture;
    OkCaption = ok.caption;
    const PictureButton cancel = AddPictureButton(
        *this, hover_, CancelItem, {"CancelButton", "CancelCaption", {cancelLeft, ButtonTop, ButtonWidth, ButtonHeight},
                                    "Cancel", face},
        [this](Control&) { Cancel(); });
    CancelButton = cancel.picture;
    AddEnterControl(*OkButton);
    AddEscapeControl(*CancelButton);
}

bool TSavedGameDialog::Choose(FileDialogKind kind, const fs::path& folder, fs::path& chosen)
{
    kind_ = kind;
    folder_ = folder;
    // Cleared before the run, so that closing by any way other than a successful Confirm returns
    // false and leaves the caller's path untouched.
    confirmed_ = false;
    const bool saving = kind == FileDialogKind::Save;
    Title->SetCaption(saving ? "Save game" : "Load game");
    OkCaption->SetCaption(saving ? "Save" : "Load");
    FolderLabel->SetCaption("In " + folder.string());
    Status->SetCaption("");
    ListGames();
    // Saving offers the captain's name, selected, so that typing replaces it; a slash, which no
    // file name holds, becomes a dash.
    std::string offered = saving ? PlayerName : "";
    std::replace(offered.begin(), offered.end(), '/', '-');
    FileName->SetText(offered);
    FileName->SelectAll();
    SetFocus(FileName);
    // The form is kept between runs, and a button lit when it last closed would otherwise still be
    // lit.
    hover_.Reset();
    ShowModal();
    if (!confirmed_) return false;
    chosen = chosen_;
    return true;
}

// Row i of the list, its note and games_[i] belong together. Confirm looks up games_ by the list's
// index, so the list must not be sorted or filtered on its own.
void TSavedGameDialog::ListGames()
{
    games_ = ListSavedGames(folder_);
    std::vector<std::string> names, times;
    // One reading of the clock serves all rows, so their times are described from the same moment.
    const std::time_t now = std::time(nullptr);
    for (const SavedGameEntry& game : games_) {
        names.push_back(game.name);
        times.push_back(DescribeSaveTime(game.savedAt, now));
    }
    FileList->SetItems(std::move(names));
    FileList->SetNotes(std::move(times));
    NoGames->SetVisible(games_.empty());
}

void TSavedGameDialog::TakeSelected()
{
    // With no row selected the index is negative, and whatever the player typed stays.
    if (FileList->ItemIndex() >= 0) FileName->SetText(FileList->SelectedItem());
}

void TSavedGameDialog::MoveSelection(int rows)
{
    // An empty list would give the clamp below an upper bound of -1 under a lower bound of 0,
    // which std::clamp does not allow.
    if (games_.empty()) return;
    // Moves stop at the ends instead of wrapping. With 8 games, row 5 and a page of 10, the sum 15
    // becomes 7; from an index of -1, one step down gives row 0.
    FileList->SetItemIndex(std::clamp(FileList->ItemIndex() + rows, 0, FileList->Count() - 1));
    TakeSelected();
}

void TSavedGameDialog::FormKeyDown(int& key, unsigned)
{
    // A page is one row less than fits, so one row stays in sight as a guide: a height of 230 with
    // rows of 20 gives 11 - 1 = 10. The lower limit of 1 keeps the page keys moving in a very
    // short list.
    const int page = std::max(1, FileList->Height() / FileList->ItemHeight() - 1);
    switch (key) {
    case Keys::Up: MoveSelection(-1); break;
    case Keys::Down: MoveSelection(1); break;
    case Keys::PageUp: MoveSelection(-page); break;
    case Keys::PageDown: MoveSelection(page); break;
    // Other keys leave here with their value unchanged, so that typing still works.
    default: return;
    }
    // Zero marks the key as used up.
    key = 0;
}

// Each refusal returns with the dialog still open and confirmed_ still false, so the player can
// correct the name and try again.
void TSavedGameDialog::Confirm()
{
    // A row can stay selected while the player edits the name. It counts only as long as the field
    // still equals its name; after that the path is made from the text.
    const int selected = FileList->ItemIndex();
    // The row taken as it is: its file, whatever dots its name holds.
    const bool rowTaken = selected >= 0 && FileName->Text() == games_[size_t(selected)].name;
    const bool saving = kind_ == FileDialogKind::Save;
    const fs::path path = rowTaken ? games_[size_t(selected)].path
                          : saving ? SavedGamePathFor(folder_, FileName->Text())
                                   : SavedGameToOpenFor(folder_, FileName->Text());
    // An empty path means that the text gave no usable file name.
    if (path.empty()) {
        Status->SetCaption(saving ? "Type a name for the saved game." : "Choose a saved game.");
        return;
    }
    // With an error code the file queries do not throw; a query that fails answers false.
    std::error_code ec;
    const std::string name = path.filename().string();
    // Only a newly typed name for saving is held to this. A listed game can still be replaced, and
    // loading is not affected.
    if (saving && !rowTaken && name.find(TemporaryNameMark) != std::string::npos) {
        Status->SetCaption(std::string("A saved game's name cannot hold \"") + TemporaryNameMark + "\".");
        return;
    }
    if (fs::is_directory(path, ec)) {
        Status->SetCaption(Quoted(name) + " is a folder.");
        return;
    }
    const bool exists = fs::is_regular_file(path, ec);
    if (!exists && fs::exists(path, ec)) {  // a pipe or a device is neither read nor replaced
        Status->SetCaption(Quoted(name) + " is not a regular file.");
        return;
    }
    // A missing file is the ordinary case when saving and an error only when loading.
    if (!saving && !exists) {
        Status->SetCaption("There is no saved game " + Quoted(name) + ". Check the name and try again.");
        return;
    }
    // Asked last, so the player is not questioned about a target that would be refused anyway.
    // Answering no leaves the dialog open for another name.
    if (saving && exists &&
        !ShellScreens().AskYesNo("Replace saved game?", "A saved game named " + Quoted(path.stem().string()) +
                                                            " already exists. Do you want to replace it?"))
        return;
    // Both are set before closing, because Choose reads them as soon as the modal run returns.
    chosen_ = path;
    confirmed_ = true;
    Close();
}

void TSavedGameDialog::Cancel()
{
    PlayButtonSound();
    Close();
}
