// ShowTargetDescription: the travel screen's target, or the background story, in the info window,
// and the target in the galaxy system window while that one is open alone.
#include "travel/TravelRedrawService.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_Layout.h"
#include "state/Variables.h"
#include "trade/Screen_GalaxyInfoScreenMoveable.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "travel/TargetDescription.h"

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

void ShowTargetDescription()
{
    if (Form35 == nullptr || Form37 == nullptr) return;
    if (InfoWindowShowsStory == 1) {
        ShowStory(*Form35);
        return;
    }
    Form35->Title->SetCaption("Target description:");
    if (SelectedLocation == 0) {
        // Nothing selected yet: the first location (always the system's sun) becomes the target.
        SelectedLocation = 1;
        PlaceSelectionCursor();
    }
    TargetText target;
    if (!DescribeSelectedTarget(target)) return;
    Form35->ShowTarget(target);
    if (Form37->Visible() && !Form35->Visible()) Form37->ShowTarget(target);
}
