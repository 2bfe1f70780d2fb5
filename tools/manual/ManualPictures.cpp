#include "manual/ManualPictures.h"

#include "manual/CalloutPlaces.h"
#include "manual/ManualScenes.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/Label.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Sharp enough for the words on the screens when printed, at a fifth of the lossless size.
constexpr int JpegQuality = 92;
// As manual.tmac prints a screen: centred on a line this long, at most this wide and high, in
// thousandths of an inch, with numbered discs of this size.
constexpr int LineLength = 6470;
constexpr int ShotWidest = 5900;
constexpr int ShotHighest = 4700;
constexpr int CalloutDiscSize = 200;

void WriteJpeg(const Picture& picture, const fs::path& file)
{
    const std::vector<uint8_t> bytes = EncodeJpeg(picture, JpegQuality);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::ofstream OpenText(const fs::path& file)
{
    std::ofstream out(file);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return out;
}

Rect InPicture(const Rect& screen, const Rect& area)
{
    return {screen.x - area.x, screen.y - area.y, screen.w, screen.h};
}

// The control's rectangle within the picture, or an error when the screen does not show it.
Rect CalloutRect(const ControlMark& callout, const Form& shown, const Rect& area)
{
    const Form* form = Application::Instance().FindForm(callout.form);
    const Control* control = form ? form->FindControl(callout.control) : nullptr;
    if (!control)
        throw std::runtime_error(callout.place.Describe() + ": the program has no control " + callout.form + "." +
                                 callout.control);
    if (!control->Showing())
        throw std::runtime_error(callout.place.Describe() + ": " + callout.form + "." + callout.control +
                                 " is not on the screen pictured (" + shown.Name + ")");
    return InPicture(control->ScreenRect(), area);
}

// What the callouts' discs keep clear of on the screen: where it prints words (each line of a label
// as far as its letters reach, a button's caption centred on it) and the labels and buttons
// themselves, which are drawn as buttons too.
struct ShownPlaces {
    std::vector<Rect> words;
    std::vector<Rect> controls;
};

ShownPlaces ShownWordsAndButtons(const Form& form, const Rect& area)
{
    ShownPlaces shown;
    std::vector<Control*> pending(form.Controls().begin(), form.Controls().end());
    while (!pending.empty()) {
        Control* control = pending.back();
        pending.pop_back();
        for (Control* child : control->Children()) pending.push_back(child);
        if (!control->Showing()) continue;
        if (auto* label = dynamic_cast<Label*>(control)) {
            for (const Rect& line : label->PrintedLines()) shown.words.push_back(InPicture(line, area));
            shown.controls.push_back(InPicture(label->ScreenRect(), area));
        } else if (const auto* button = dynamic_cast<const Button*>(control)) {
            const Rect box = button->ScreenRect();
            shown.controls.push_back(InPicture(box, area));
            const TextSize text = MeasureText(button->Caption(), button->PixelSize(), button->FontStyles());
            const int w = std::min(text.width, box.w), h = std::min(text.height, box.h);
            if (!button->Caption().empty())
                shown.words.push_back(InPicture({box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h}, area));
        }
    }
    return shown;
}

// The outline drawn round a control, a little outside it so that its lines cross none of its letters,
// within the picture.
Rect Outline(const Rect& control, const Rect& area)
{
    constexpr int Clearance = 3;
    const Rect grown{control.x - Clearance, control.y - Clearance, control.w + 2 * Clearance, control.h + 2 * Clearance};
    return grown.Intersect({0, 0, area.w, area.h});
}

// How wide the manual prints the picture, in thousandths of an inch.
int PrintedWidth(const Rect& area)
{
    const bool heightBound = long(area.h) * ShotWidest > long(area.w) * ShotHighest;
    return heightBound ? int(long(ShotHighest) * area.w / area.h) : ShotWidest;
}

// The discs' size in the picture's pixels at the size the manual prints it.
int DiscPixels(const Rect& area)
{
    return int(long(CalloutDiscSize) * area.w / PrintedWidth(area));
}

// The picture and the free page left and right of it, in the picture's pixels.
Rect DiscRoom(const Rect& area)
{
    const int margin = int(long(LineLength - PrintedWidth(area)) / 2 * area.w / PrintedWidth(area));
    return {-margin, 0, area.w + 2 * margin, area.h};
}

} // namespace

void WriteScreenPictures(ManualStage& stage, const ManualMarks& marks, const fs::path& out)
{
    fs::create_directories(out / "pictures");
    fs::create_directories(out / "marks");
    std::map<std::string, const ScreenMark*> byScene;
    std::vector<std::string> wanted;
    for (const ScreenMark& screen : marks.screens) {
        if (!byScene.emplace(screen.scene, &screen).second)
            throw std::runtime_error(screen.place.Describe() + ": the screen " + screen.scene + " is pictured twice");
        wanted.push_back(screen.scene);
    }
    stage.ShowScenes(wanted, [&](const std::string& scene, const Form& form, const SceneShot& shot) {
        WriteJpeg(*shot.picture, out / "pictures" / (scene + ".jpg"));
        std::ofstream places = OpenText(out / "marks" / (scene + ".ms"));
        places << ".\\\" The callouts of the picture " << scene << ".jpg, in its pixels: number, the control's left, "
                  "top, width and height, the centre of its disc.\n"
               << ".SHOT-SIZE " << shot.area.w << " " << shot.area.h << "\n";
        std::vector<Rect> controls;
        for (const ControlMark& callout : byScene.at(scene)->callouts)
            controls.push_back(Outline(CalloutRect(callout, form, shot.area), shot.area));
        const ShownPlaces shown = ShownWordsAndButtons(form, shot.area);
        const std::vector<CalloutDisc> discs =
            PlaceCalloutDiscs(controls, shown.words, DiscRoom(shot.area), DiscPixels(shot.area), shown.controls);
        for (size_t i = 0; i < controls.size(); ++i) {
            const Rect& r = controls[i];
            places << ".SHOT-MARK " << i + 1 << " " << r.x << " " << r.y << " " << r.w << " " << r.h << " "
                   << discs[i].centre.x << " " << discs[i].centre.y << "\n";
        }
    });
}

namespace {

// Writes a picture of the set that the manual shows; an error when the set lacks it.
PicturePtr WriteSetPicture(const NamedMark& mark, const fs::path& out)
{
    const PicturePtr picture = LoadPicture(mark.name);
    if (!picture) throw std::runtime_error(mark.place.Describe() + ": the picture set has no " + mark.name);
    WriteJpeg(*picture, out / "pictures" / mark.name);
    return picture;
}

} // namespace

void WriteSetPictures(const ManualMarks& marks, const fs::path& out)
{
    fs::create_directories(out / "pictures");
    for (const NamedMark& mark : marks.pictures) WriteSetPicture(mark, out);
    std::ofstream cover = OpenText(out / "cover.ms");
    cover << ".\\\" The cover: its picture, and the logotype when the picture set has it (name, width, height), whose\n"
             ".\\\" ground the cover takes.\n";
    const PicturePtr picture = WriteSetPicture(marks.coverPicture, out);
    cover << ".COVER-PICTURE " << marks.coverPicture.name << " " << picture->Width() << " " << picture->Height() << "\n";
    if (const PicturePtr logotype = LoadPicture(marks.coverLogotype.name)) {
        WriteJpeg(*logotype, out / "pictures" / marks.coverLogotype.name);
        const Color ground = logotype->At(0, 0);
        cover << ".defcolor cover-ground rgb " << ground.r / 255.0 << " " << ground.g / 255.0 << " " << ground.b / 255.0
              << "\n.COVER-LOGOTYPE " << marks.coverLogotype.name << " " << logotype->Width() << " "
              << logotype->Height() << "\n";
    }
}
