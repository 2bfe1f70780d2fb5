/*
 * Lays out a wide note with a small picture on the left, a text beside it and one button below. It
 * has no title, so its content carries only text and picture.
 */
#include "shell/Screen_Message6.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"

TFMessage6* FMessage6 = nullptr;

TFMessage6::TFMessage6()
    : MessageBoxForm("FMessage6", 470, 146, {.closeLock = &Message6CloseAllowed, .restoreOnClick = false})
{
    // A note without a title: its text starts at the top, where a band would lie empty.
    UseGlassGround(*this, TitleBand::None);
    AddFrame();
    Image1 = AddNotePicture();
    // The picture ends at 12 + 93 = 105; starting at 117 leaves a 12 pixel gap.
    LabelText = AddBodyText("LabelText", {117, 12, 341, 80});
    AddUnhighlightArea("Image2", {0, 0, 470, 146});
    Interface6 = AddButton("Interface6", {135, 98, 200, 38}, "ReputationScreen_06.jpg", "ReputationScreenHIGHLIGHT_06.jpg");
    Label2 = AddButtonCaption("Label2", Interface6->Bounds(), "Continue", 1);
    KeepHoverStateIn(Interface6->Tag);
}

BoxContent TFMessage6::Content() const
{
    return {.text = CaptionOf(LabelText), .picture = PictureOf(Image1)};
}
