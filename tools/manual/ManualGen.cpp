// Writes what the manual takes from the program, beside its typesetting: the screens rendered from a
// seeded new game with the places of their callouts, the pictures of the set it shows, the
// reference tables from the game's own tables and the facts of its data that the text states, as
// the marks of the manual's source ask.
//
//     vizizide5_manualgen SOURCE_FOLDER OUT_FOLDER     everything the marks ask for
//     vizizide5_manualgen --controls SCENE...          the controls a scene's screen shows, for writers
#include "manual/ManualFacts.h"
#include "manual/ManualMarks.h"
#include "manual/ManualPictures.h"
#include "manual/ManualScenes.h"
#include "manual/ManualTables.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// What a control shows of itself, for choosing callouts.
std::string ShownText(const Control& control)
{
    if (const auto* label = dynamic_cast<const Label*>(&control)) return "\"" + label->Caption() + "\"";
    if (const auto* button = dynamic_cast<const Button*>(&control)) return "\"" + button->Caption() + "\"";
    if (const auto* image = dynamic_cast<const Image*>(&control)) return image->PictureName();
    return "";
}

void ListControls(const std::vector<std::string>& scenes)
{
    ManualStage stage;
    stage.ShowScenes(scenes, [](const std::string& scene, const Form& form, const SceneShot& shot) {
        std::printf("%s (%s), the picture %dx%d:\n", scene.c_str(), form.Name.c_str(), shot.area.w, shot.area.h);
        std::vector<const Control*> pending(form.Controls().begin(), form.Controls().end());
        while (!pending.empty()) {
            const Control* control = pending.front();
            pending.erase(pending.begin());
            for (const Control* child : control->Children()) pending.push_back(child);
            if (!control->Showing()) continue;
            const Rect r = control->ScreenRect();
            std::printf("  %-28s %4d %4d %4dx%-4d %s %s\n", control->Name.c_str(), r.x - shot.area.x,
                        r.y - shot.area.y, r.w, r.h, ShownText(*control).c_str(), control->Hint.c_str());
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VIZIZIDE_DATA", VIZIZIDE_GAMEDATA_DIR, 0);
    try {
        if (argc >= 3 && std::strcmp(argv[1], "--controls") == 0) {
            ListControls(std::vector<std::string>(argv + 2, argv + argc));
            return 0;
        }
        if (argc != 3) {
            std::fprintf(stderr, "usage: %s SOURCE_FOLDER OUT_FOLDER\n       %s --controls SCENE...\n", argv[0], argv[0]);
            return 2;
        }
        const ManualMarks marks = ReadManualMarks(ManualSources(argv[1]));
        ManualStage stage;
        WriteManualTables(marks, argv[2]);
        WriteSetPictures(marks, argv[2]);
        WriteScreenPictures(stage, marks, argv[2]);
        // Last: the facts start new games of their own.
        WriteManualFacts(marks, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
