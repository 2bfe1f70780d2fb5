/*
 * Chooses between story and target by InfoWindowShowsStory. For a target it first makes sure
 * something is selected, then builds the text once and hands it to the windows.
 */
#include "travel/Screen_TargetDescriptionWindows.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_Layout.h"
#include "state/Variables.h"
#include "trade/Screen_GalaxyInfoScreenMoveable.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "travel/TargetDescription.h"
#include "travel/TravelScreenService.h"

namespace {

void ShowStory(TForm35& info)
{
    const StoryText story = DescribeBackgroundStory(LargeLayoutInUse());
    info.Title->SetCaption("Background story");
    info.PlaceName->SetCaption(story.title);
    info.FactionLine->SetCaption(story.previously);
    info.ClassLine->SetCaption(story.next);
    info.Description->SetCaption(story.text);
    info.Picture->SetPicture(story.picture);
}

} // namespace

void ShowTargetDescription(TForm35& info, TForm37& galaxyInfo)
{
    if (InfoWindowShowsStory == 1) {
        ShowStory(info);
        return;
    }
    info.Title->SetCaption("Target description:");
    // Spawns are selected as negative numbers, -1 for Spawn1, so only 0 means that nothing is
    // selected.
    if (SelectedLocation == 0) {
        // Nothing selected yet: the first location (always the system's sun) becomes the target.
        SelectedLocation = 1;
        TravelScreens().PlaceSelectionCursor();
    }
    TargetText target;
    // A target that cannot be described leaves the target text in both windows as it was.
    if (!DescribeSelectedTarget(target)) return;
    info.ShowTarget(target);
    if (galaxyInfo.Visible() && !info.Visible()) galaxyInfo.ShowTarget(target);
}
