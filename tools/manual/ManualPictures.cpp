#include "manual/ManualPictures.h"

#include "manual/ManualScenes.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Sharp enough for the words on the screens when printed, at a fifth of the lossless size.
constexpr int JpegQuality = 92;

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
    const Rect screen = control->ScreenRect();
    return {screen.x - area.x, screen.y - area.y, screen.w, screen.h};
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
        places << ".\\\" The callouts of the picture " << scene << ".jpg, in its pixels: number, left, top, width, height.\n"
               << ".SHOT-SIZE " << shot.area.w << " " << shot.area.h << "\n";
        int number = 0;
        for (const ControlMark& callout : byScene.at(scene)->callouts) {
            const Rect r = CalloutRect(callout, form, shot.area);
            places << ".SHOT-MARK " << ++number << " " << r.x << " " << r.y << " " << r.w << " " << r.h << "\n";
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
    cover << ".\\\" The cover: its picture, and the logotype when the picture set has it (name, width, height).\n";
    const PicturePtr picture = WriteSetPicture(marks.coverPicture, out);
    cover << ".COVER-PICTURE " << marks.coverPicture.name << " " << picture->Width() << " " << picture->Height() << "\n";
    if (const PicturePtr logotype = LoadPicture(marks.coverLogotype.name)) {
        WriteJpeg(*logotype, out / "pictures" / marks.coverLogotype.name);
        cover << ".COVER-LOGOTYPE " << marks.coverLogotype.name << " " << logotype->Width() << " "
              << logotype->Height() << "\n";
    }
}
