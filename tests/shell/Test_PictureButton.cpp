#include "shell/Screen_PictureButton.h"

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScriptedEventSource.h"

#include <gtest/gtest.h>

namespace {
// A screen with one picture button whose caption lies inside the picture, and an area below it
// that takes the light away.
struct ButtonScreen {
    Form form{"Screen", 300, 200};
    int32_t hoverState = 0;
    HoverPictures hover{hoverState};
    int presses = 0;
    PictureButton button;

    explicit ButtonScreen(HoverPictures::PressOn pressOn)
    {
        hover.BindReset(*form.AddImage("Background", {0, 150, 300, 50}));
        button = AddPictureButton(form, hover, 1,
                                  {"Picture", "Caption", {50, 50, 200, 60}, "Continue",
                                   HoverPictures::Pair("plain.jpg", "lit.jpg"), {90, 65, 120, 30}},
                                  [this](Control&) { ++presses; }, pressOn);
    }
};
} // namespace

TEST(PictureButton, BothPictureAndCaptionLightTheButtonAndPressIt)
{
    struct Case {
        HoverPictures::PressOn pressOn;
        int pressesAfterRightClick;  // a click answers the left button only, a press any button
    };
    for (const Case c : {Case{HoverPictures::PressOn::Click, 0}, Case{HoverPictures::PressOn::MouseDown, 1}}) {
        ButtonScreen screen(c.pressOn);
        EXPECT_EQ(screen.button.picture->PictureName(), "plain.jpg");
        EXPECT_EQ(screen.button.caption->Caption(), "Continue");
        EXPECT_EQ(screen.button.caption->Bounds().x, 90) << "the caption keeps its own place";

        ScriptedEventSource script;
        script.MoveTo("Screen", "Caption")
            .Call([&] {
                EXPECT_EQ(screen.button.picture->PictureName(), "lit.jpg");
                EXPECT_EQ(screen.hoverState, 1);
            })
            .MoveTo("Screen", "Background")
            .Call([&] { EXPECT_EQ(screen.button.picture->PictureName(), "plain.jpg"); })
            .RightClick("Screen", "Caption")
            .Call([&] { EXPECT_EQ(screen.presses, c.pressesAfterRightClick); })
            .Click("Screen", "Picture")
            .Click("Screen", "Caption")
            .Call([&] { screen.form.Close(); });
        screen.form.ShowModal();
        EXPECT_EQ(screen.presses, c.pressesAfterRightClick + 2);
    }
}

TEST(PictureButton, AScreenCanRouteTheHoverThroughItsOwnRoutine)
{
    ButtonScreen screen(HoverPictures::PressOn::Click);
    int routed = 0;
    screen.hover.RouteHoverThrough([&](int number) {
        ++routed;
        screen.hover.Hover(number);
    });
    ScriptedEventSource script;
    script.MoveTo("Screen", "Picture").Call([&] {
        EXPECT_EQ(screen.button.picture->PictureName(), "lit.jpg");
        screen.form.Close();
    });
    screen.form.ShowModal();
    EXPECT_EQ(routed, 1);
}

// Leaving a lit button changes nothing: it stays lit over a control that is no button and beyond the
// screen, until the pointer moves over another button or the area that takes the light away.
TEST(PictureButton, ALitButtonStaysLitUntilAnotherButtonOrTheBackground)
{
    ButtonScreen screen(HoverPictures::PressOn::Click);
    Label* note = screen.form.AddLabel("Note", {0, 0, 40, 20}, "note");
    Image* other = screen.form.AddImage("Other", {260, 0, 40, 40});
    screen.hover.Add(2, other, "other.jpg", "other_lit.jpg");
    screen.hover.Bind(2, *other, [](Control&) {});
    screen.hover.Refresh();
    const auto lit = [&](int button) {
        EXPECT_EQ(screen.hoverState, button);
        EXPECT_EQ(screen.button.picture->PictureName(), button == 1 ? "lit.jpg" : "plain.jpg");
        EXPECT_EQ(other->PictureName(), button == 2 ? "other_lit.jpg" : "other.jpg");
    };
    ScriptedEventSource script;
    script.MoveTo("Screen", "Picture")
        .MoveTo(*note)
        .Call([&] { lit(1); })
        .MoveToPoint(screen.form.ScreenRect().x + screen.form.ScreenRect().w + 5, 1)
        .Call([&] { lit(1); })
        .MoveTo("Screen", "Other")
        .Call([&] { lit(2); })
        .MoveTo(*note)
        .Call([&] { lit(2); })
        .MoveTo("Screen", "Background")
        .Call([&] {
            lit(0);
            screen.form.Close();
        });
    screen.form.ShowModal();
}

// A disabled control takes no pointer, so the button lights through whichever of its controls is
// still enabled: a picture under a disabled caption (an action not offered now) lights as any
// other; a button disabled whole keeps its plain face, and the one lit before stays lit.
TEST(PictureButton, AButtonLightsThroughItsEnabledControls)
{
    const struct {
        const char* what;
        bool pictureEnabled;
        bool captionEnabled;
        bool lit;
    } cases[] = {
        {"caption disabled", true, false, true},
        {"both disabled", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonScreen screen(HoverPictures::PressOn::Click);
        Image* other = screen.form.AddImage("Other", {0, 0, 40, 40});
        screen.hover.Add(2, other, "other.jpg", "other_lit.jpg");
        screen.hover.Bind(2, *other, [](Control&) {});
        screen.button.picture->SetEnabled(c.pictureEnabled);
        screen.button.caption->SetEnabled(c.captionEnabled);
        ScriptedEventSource script;
        script.MoveTo("Screen", "Other")
            .MoveTo("Screen", "Caption")
            .Call([&] {
                EXPECT_EQ(screen.button.picture->PictureName(), c.lit ? "lit.jpg" : "plain.jpg");
                EXPECT_EQ(other->PictureName(), c.lit ? "other.jpg" : "other_lit.jpg");
                EXPECT_EQ(screen.hoverState, c.lit ? 1 : 2);
                screen.form.Close();
            });
        screen.form.ShowModal();
    }
}
