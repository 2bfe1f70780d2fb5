#include "manual/ManualPictures.h"

#include "manual/CalloutPlaces.h"
#include "manual/ManualScenes.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/Edit.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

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

// The control a callout names, or an error when the screen pictured does not show it.
const Control& CalloutControl(const ControlMark& callout, const Form& shown)
{
    const Form* form = Application::Instance().FindForm(callout.form);
    const Control* control = form ? form->FindControl(callout.control) : nullptr;
    if (!control)
        throw std::runtime_error(callout.place.Describe() + ": the program has no control " + callout.form + "." +
                                 callout.control);
    if (!control->Showing())
        throw std::runtime_error(callout.place.Describe() + ": " + callout.form + "." + callout.control +
                                 " is not on the screen pictured (" + shown.Name + ")");
    return *control;
}

// What the screen shows, in the picture (each line of a label as far as its letters reach, a
// button's caption centred on it), with the control that prints each of its words.
struct ShownPlaces {
    ShownOnScreen screen;
    std::vector<const Control*> wordsOf;
};

std::vector<Control*> ShowingControls(const Form& form)
{
    std::vector<Control*> showing, pending(form.Controls().begin(), form.Controls().end());
    while (!pending.empty()) {
        Control* control = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), control->Children().begin(), control->Children().end());
        if (control->Showing()) showing.push_back(control);
    }
    return showing;
}

bool Encloses(const Rect& outer, const Rect& inner)
{
    return outer.Intersect(inner) == inner && outer != inner;
}

ShownPlaces ShownWordsAndControls(const Form& form, const Rect& area)
{
    ShownPlaces shown;
    const std::vector<Control*> showing = ShowingControls(form);
    const auto addWords = [&](const Control* control, const Rect& words) {
        shown.screen.words.push_back(InPicture(words, area));
        shown.wordsOf.push_back(control);
    };
    for (Control* control : showing) {
        const Rect box = control->ScreenRect();
        if (auto* label = dynamic_cast<Label*>(control)) {
            for (const Rect& line : label->PrintedLines()) addWords(label, line);
            shown.screen.labels.push_back(InPicture(box, area));
        } else if (const auto* button = dynamic_cast<const Button*>(control)) {
            shown.screen.seen.push_back(InPicture(box, area));
            const TextSize text = MeasureText(button->Caption(), button->PixelSize(), button->FontStyles());
            const int w = std::min(text.width, box.w), h = std::min(text.height, box.h);
            if (!button->Caption().empty()) addWords(button, {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h});
        } else if (dynamic_cast<const Edit*>(control) || dynamic_cast<const ListBox*>(control)) {
            shown.screen.seen.push_back(InPicture(box, area));
        } else if (const auto* image = dynamic_cast<const Image*>(control); image && !image->PictureName().empty()) {
            // A picture that other controls lie on is the ground they are drawn on.
            const bool ground = std::any_of(showing.begin(), showing.end(), [&](const Control* other) {
                return other != control && Encloses(box, other->ScreenRect());
            });
            if (!ground) shown.screen.seen.push_back(InPicture(box, area));
        }
    }
    return shown;
}

// The outline drawn round a control, a little outside it so that its lines cross none of its letters,
// but on no side reaching to another control's letters: rows of labels that touch keep their
// letters clear of each other's outlines. Within the picture.
Rect Outline(const Control& control, const Rect& area, const ShownPlaces& shown)
{
    const Rect inPicture = InPicture(control.ScreenRect(), area);
    constexpr int Clearance = 3;
    // Between an outline and the letters of another control, for the width of its line.
    constexpr int LineRoom = 1;
    const int controlRight = inPicture.x + inPicture.w, controlBottom = inPicture.y + inPicture.h;
    int left = inPicture.x - Clearance, top = inPicture.y - Clearance;
    int right = controlRight + Clearance, bottom = controlBottom + Clearance;
    for (size_t i = 0; i < shown.wordsOf.size(); ++i) {
        if (shown.wordsOf[i] == &control) continue;
        const Rect& w = shown.screen.words[i];
        const int wRight = w.x + w.w, wBottom = w.y + w.h;
        if (w.x < right && wRight > left) {  // above or below the control
            if (w.y < inPicture.y) top = std::max(top, std::min(inPicture.y, wBottom + LineRoom));
            if (wBottom > controlBottom) bottom = std::min(bottom, std::max(controlBottom, w.y - LineRoom));
        }
        if (w.y < bottom && wBottom > top) {  // left or right of it
            if (w.x < inPicture.x) left = std::max(left, std::min(inPicture.x, wRight + LineRoom));
            if (wRight > controlRight) right = std::min(right, std::max(controlRight, w.x - LineRoom));
        }
    }
    return Rect{left, top, right - left, bottom - top}.Intersect({0, 0, area.w, area.h});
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

// The picture and the free page beside it, in the picture's pixels: the margins left and right of
// it, and below it half a disc's height, which the caption under the picture makes way for.
Rect DiscRoom(const Rect& area, int discSize)
{
    const int margin = int(long(LineLength - PrintedWidth(area)) / 2 * area.w / PrintedWidth(area));
    return {-margin, 0, area.w + 2 * margin, area.h + discSize / 2};
}

} // namespace

ScreenCallouts PlaceScreenCallouts(const ScreenMark& screen, const Form& form, const Rect& area)
{
    ScreenCallouts callouts;
    const ShownPlaces shown = ShownWordsAndControls(form, area);
    for (const ControlMark& callout : screen.callouts)
        callouts.outlines.push_back(Outline(CalloutControl(callout, form), area, shown));
    callouts.discSize = DiscPixels(area);
    callouts.room = DiscRoom(area, callouts.discSize);
    callouts.shown = shown.screen;
    callouts.discs = PlaceCalloutDiscs(callouts.outlines, shown.screen, callouts.room, callouts.discSize);
    return callouts;
}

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
        const ScreenCallouts callouts = PlaceScreenCallouts(*byScene.at(scene), form, shot.area);
        // How far the discs reach below the picture, which the caption under it makes way for.
        int below = 0;
        for (const CalloutDisc& disc : callouts.discs)
            below = std::max(below, disc.centre.y + callouts.discSize / 2 - shot.area.h);
        std::ofstream places = OpenText(out / "marks" / (scene + ".ms"));
        places << ".\\\" The callouts of the picture " << scene << ".jpg, in its pixels: its size and how far the discs "
                  "reach below it; then number, the control's left, top, width and height, the centre of its disc.\n"
               << ".SHOT-SIZE " << shot.area.w << " " << shot.area.h << " " << below << "\n";
        for (size_t i = 0; i < callouts.outlines.size(); ++i) {
            const Rect& r = callouts.outlines[i];
            places << ".SHOT-MARK " << i + 1 << " " << r.x << " " << r.y << " " << r.w << " " << r.h << " "
                   << callouts.discs[i].centre.x << " " << callouts.discs[i].centre.y << "\n";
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
