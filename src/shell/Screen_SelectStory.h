// The story selection screen, the last step of a new captain: the background stories whose data
// files are present, or none (the classic sandbox game). The choice goes into Player[69]. The
// screen has no close lock; closed another way, it leaves Player[69] as it was.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>

class Image;
class Label;
class ListBox;
class Memo;

inline constexpr int StoryListRows = 21;
// The story number of each row of the list; row 0 is always 0, no story.
extern int32_t StoryListEntries[StoryListRows];

class TForm47 : public Form {
public:
    TForm47();

    Image* Interface1;  // the header picture
    Image* Interface2;  // the background, which takes the button's highlight away
    Label* Label1;      // "Choose a background story:"
    ListBox* ListBox1;
    // The requirements of the story shown: faction, profession, gender, portrait.
    Label* Label3;
    Label* Label5;
    Label* Label7;
    Label* Label9;
    Memo* Memo1;        // the story's description
    Image* Button;      // "Continue"
    Label* Label12;

    void ListBox1MouseDown(Control&, MouseButton, int x, int y);
    void ButtonMouseDown(Control&);  // "Continue"

    // Shows the requirements and description of story 0..5.
    void ShowStoryInfo(int32_t story);
    // The story in the selected row; a list without a selection reads as row 0.
    int32_t SelectedStory() const;
    void ResetButton();

private:
    int32_t buttonHighlighted_ = 0;
    HoverPictures hover_{buttonHighlighted_};
};

extern TForm47* Form47;

// Fills the list with "None (Classic sandbox mode)" and every story whose file can be opened,
// selects row 0 and shows its information.
void FillStoryList();
