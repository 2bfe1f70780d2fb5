// The census of the windows' grounds: no window, and no box a window shows (a pop-up, a message
// on a screen), stands on one flat colour over most of what shows of its ground. A slab of one
// colour is a panel that covers the window's ground, or a box given a colour where the other
// windows have glass. What shows of a ground is its area less the pictures, the fields and the
// boxes over it; texts lie on it. A black frame that a picture fills whole is no ground.
#include "travel/TravelScreenTestSupport.h"

#include "crew/Screen_Message9.h"
#include "crew/Screen_PersonalStatus.h"
#include "crew/Screen_Promotion.h"
#include "ships/Screen_ShipEquipment.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "platform/Shape.h"
#include "simulation/NewCaptain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Levels a channel may wander over a flat colour (a picture's noise), as in the pictures' census.
constexpr int FlatSpread = 3;
// Past this share of what shows of its ground, one colour is the ground: the glass's gradient and
// the dark of a window's sky stay well under it.
constexpr double MostOfTheGround = 2.0 / 3.0;
// A ground that shows less of itself than this share of its area is a frame for what lies on it.
constexpr double LeastGroundShown = 0.25;
// A box smaller than this is a plate or a slot, not a window's box.
constexpr int LeastBoxWidth = 150, LeastBoxHeight = 80;

// Where the ground of a window or box shows: true for each pixel of `area` (on the desktop).
struct GroundMask {
    Rect area;
    std::vector<bool> shows;

    explicit GroundMask(const Rect& r) : area(r), shows(size_t(r.w) * size_t(r.h), true) {}
    void Cover(const Rect& r)
    {
        const Rect c = r.Intersect(area);
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) shows[size_t(y - area.y) * size_t(area.w) + size_t(x - area.x)] = false;
    }
};

struct FlatGround {
    double shown = 0;  // the share of the area where the ground shows
    double flat = 0;   // the share of that where it is its commonest colour
    Color colour{};
};

bool Near(uint32_t a, uint32_t b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > FlatSpread) return false;
    return true;
}

// `shot` shows the desktop from `origin` on.
FlatGround MeasureGround(const Picture& shot, Point origin, const GroundMask& mask)
{
    std::map<uint32_t, int> counts;
    int shown = 0;
    for (int y = 0; y < mask.area.h; ++y)
        for (int x = 0; x < mask.area.w; ++x) {
            const int sx = mask.area.x - origin.x + x, sy = mask.area.y - origin.y + y;
            if (!mask.shows[size_t(y) * size_t(mask.area.w) + size_t(x)] || sx < 0 || sy < 0 || sx >= shot.Width() ||
                sy >= shot.Height())
                continue;
            ++counts[shot.Pixels()[size_t(sy) * size_t(shot.Width()) + size_t(sx)] & 0xFFFFFF];
            ++shown;
        }
    FlatGround ground;
    if (shown == 0) return ground;
    uint32_t commonest = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) most = count, commonest = colour;
    int flat = 0;
    for (const auto& [colour, count] : counts)
        if (Near(colour, commonest)) flat += count;
    ground.shown = double(shown) / double(mask.area.w * mask.area.h);
    ground.flat = double(flat) / double(shown);
    ground.colour = {uint8_t(commonest >> 16), uint8_t(commonest >> 8), uint8_t(commonest)};
    return ground;
}

bool IsBox(const Control& control)
{
    if (control.Width() < LeastBoxWidth || control.Height() < LeastBoxHeight) return false;
    if (const auto* panel = dynamic_cast<const Panel*>(&control)) return !panel->Clear();
    const auto* shape = dynamic_cast<const Shape*>(&control);
    return shape && shape->Kind() == ShapeKind::Rectangle && !shape->BrushClear();
}

// The travel screen's own description panel, which the game keeps hidden: the info window shows
// the description.
bool NeverShown(const Form& form, const Control& box)
{
    return (form.Name == "Form2" || form.Name == "Form2_Big") && box.Name == "TargetDescriptionPanel";
}

// A black frame of a picture: a panel that one picture of its own lies over whole.
bool FramesOnePicture(const Control& panel)
{
    const Rect whole = panel.ScreenRect();
    for (const Control* child : panel.Children()) {
        const auto* image = dynamic_cast<const Image*>(child);
        if (image && !image->PictureName().empty() && image->ScreenRect().Intersect(whole) == whole) return true;
    }
    return false;
}

// What covers the ground of a window or box: its pictures, its fields and the boxes in it.
void CoverWhatLiesOn(GroundMask& mask, const std::vector<Control*>& controls)
{
    for (const Control* control : controls) {
        if (!control->Visible()) continue;
        const auto* image = dynamic_cast<const Image*>(control);
        const bool field = dynamic_cast<const TextControl*>(control) && !dynamic_cast<const Label*>(control);
        if ((image && !image->PictureName().empty()) || field || IsBox(*control)) {
            mask.Cover(control->ScreenRect());
            continue;
        }
        CoverWhatLiesOn(mask, control->Children());
    }
}

class WindowGrounds : public TravelScreenTest {
protected:
    // The pictures the game lays into frames before it shows their screens.
    static void FillTheFrames()
    {
        RefreshPersonalStatus();
        RefreshEquipmentScreen();
        Form42->Uniform.Compose();
        FMessage9->Uniform.Compose();
    }

    // The window or box `what` of `form`, drawn as the desktop shows it now.
    static void ExpectGroundNotFlat(const Form& form, const Control* what)
    {
        const Rect area = what ? what->ScreenRect().Intersect(form.ClientScreenRect()) : form.ClientScreenRect();
        GroundMask mask(area);
        CoverWhatLiesOn(mask, what ? what->Children() : form.Controls());
        const PicturePtr shot = CaptureForm(form);
        ASSERT_TRUE(shot) << form.Name;
        const Rect outer = form.ScreenRect();
        const FlatGround ground = MeasureGround(*shot, {outer.x, outer.y}, mask);
        if (ground.shown < LeastGroundShown) return;
        EXPECT_LE(ground.flat, MostOfTheGround)
            << form.Name << (what ? "." + what->Name : std::string()) << ": " << int(ground.flat * 100)
            << "% of its ground shows one flat colour (" << int(ground.colour.r) << ", " << int(ground.colour.g) << ", "
            << int(ground.colour.b) << ")";
    }

    // Each box of the form shown in turn, with what it lies in, as its screen shows it.
    static void ExpectBoxesNotFlat(const Form& form, const std::vector<Control*>& controls)
    {
        for (Control* control : controls) {
            if (IsBox(*control) && !FramesOnePicture(*control) && !NeverShown(form, *control)) {
                std::vector<std::pair<Control*, bool>> shown;
                for (Control* c = control; c; c = c->Parent()) shown.push_back({c, c->Visible()});
                for (const auto& [c, visible] : shown) c->Show();
                ExpectGroundNotFlat(form, control);
                for (const auto& [c, visible] : shown) c->SetVisible(visible);
            }
            ExpectBoxesNotFlat(form, control->Children());
        }
    }
};

TEST_F(WindowGrounds, NoWindowOrBoxStandsOnOneFlatColour)
{
    StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({.name = "Aldo Brenner"}).Ok());
    FillTheFrames();
    Application& app = Application::Instance();
    const Rect desktop{0, 0, app.DesktopWidth(), app.DesktopHeight()};
    const std::vector<Form*> forms = app.Forms();
    for (Form* form : forms) form->Hide();
    for (Form* form : forms) {
        // The background's sky, and the screens of the other layout, which do not fit this desktop.
        if (form->CoversDesktop() || form->ScreenRect().Intersect(desktop) != form->ScreenRect()) continue;
        form->Show();
        ExpectGroundNotFlat(*form, nullptr);
        ExpectBoxesNotFlat(*form, form->Controls());
        form->Hide();
    }
}

} // namespace
