// The save and load dialogs in the game's own look: the saved games of the user's folder with the
// time each was saved, newest first, a name field, and the confirming and Cancel buttons. The
// arrows walk the list, typing goes to the name field, Enter takes the typed or selected game, a
// double click takes a game at once, and Escape cancels. Saving over a game asks first.
#pragma once

#include "platform/Form.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_HoverPictures.h"
#include "state/SavedGameList.h"

#include <cstdint>
#include <filesystem>
#include <vector>

class Edit;
class Image;
class Label;
class ListBox;

class TSavedGameDialog : public Form {
public:
    TSavedGameDialog();

    Label* Title;        // "Save game" or "Load game"
    Label* FolderLabel;  // where the games are
    ListBox* FileList;   // the games' names, with when each was saved
    Label* NoGames;      // over the empty list
    Edit* FileName;
    Label* Status;       // why the name was not taken
    Image* OkButton;
    Label* OkCaption;    // "Save" or "Load"
    Image* CancelButton;

    // Runs the dialog modally in `folder` (which may not exist when loading); true with the chosen
    // file's full path when the player confirmed one.
    bool Choose(FileDialogKind kind, const std::filesystem::path& folder, std::filesystem::path& chosen);

private:
    int32_t hoverState_ = 0;
    HoverPictures hover_{hoverState_};
    FileDialogKind kind_ = FileDialogKind::Open;
    std::filesystem::path folder_;
    std::vector<SavedGameEntry> games_;
    std::filesystem::path chosen_;
    bool confirmed_ = false;

    void AddList();
    void AddButtons();
    void ListGames();
    void TakeSelected();
    void MoveSelection(int rows);
    void Confirm();
    void Cancel();
    void FormKeyDown(int& key, unsigned shift);
};

// Created once at start-up.
extern TSavedGameDialog* SavedGameDialog;
