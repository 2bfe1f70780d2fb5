// The screens the manual pictures, each opened as the game opens it in one seeded new game on a
// desktop of the normal layout, headless, and captured while it shows.
#pragma once

#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Form;

// The scenes the generator can show, in the order it opens them (the fights last, since they
// change the captain's ship).
const std::vector<std::string>& ManualSceneNames();

// Starts the seeded new game the stage shows: again, after whatever started games of its own.
void StartManualGame();

// What a scene looks like: the picture and the desktop area it was taken from.
struct SceneShot {
    PicturePtr picture;
    Rect area;
};

// One run of the program for the manual: start-up, the captain's new game and the screens opened
// in turn. `shoot` is called once for each scene asked for while its screen shows, with the form
// its callouts name.
class ManualStage {
public:
    ManualStage();
    ~ManualStage();
    ManualStage(const ManualStage&) = delete;
    ManualStage& operator=(const ManualStage&) = delete;

    using Shooter = std::function<void(const std::string& scene, const Form& form, const SceneShot& shot)>;
    // Opens every scene of `wanted` in the generator's order. An unknown scene, or one whose
    // screen never showed, is an error.
    void ShowScenes(const std::vector<std::string>& wanted, const Shooter& shoot);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
