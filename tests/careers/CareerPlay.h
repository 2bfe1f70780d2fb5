// A fixture for whole careers played through the real screens from the start menu: every screen,
// a recorder that answers the message boxes, and a list of the player's steps, each played once
// the game waits for the player again (the boxes answered, no flight under way).
#pragma once

#include "headless/BoxRecorder.h"
#include "combat/CombatScreenService.h"
#include "shell/ShellTestSupport.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

class Control;

// The travel screen's icons (1..7) that the careers use.
inline constexpr int TravelIconTravel = 1;
inline constexpr int TravelIconTrade = 3;
inline constexpr int TravelIconMissions = 4;
inline constexpr int TravelIconOptions = 7;

class CareerPlay : public ShellTest {
public:
    CareerPlay& Click(const std::string& form, const std::string& control);
    CareerPlay& Click(Control& control);
    CareerPlay& DoubleClick(const std::string& form, const std::string& control);
    CareerPlay& Then(std::function<void()> action);

protected:
    BoxRecorder boxes{script};

    void SetUp() override;
    // Encounters decided in place of the combat screen, while a career puts a stand-in here.
    std::optional<EncounterStandIn> encounters;

    // Brings back the combat screens that a stand-in for the encounters took the place of.
    void TearDown() override;
    // The faction, name, profession and story screens of a new captain without a story.
    void NewCaptain(const std::string& flag, int profession);
    // The same with the background story of that row of the story list (0 none).
    void NewCaptain(const std::string& flag, int profession, int storyRow);

private:
    std::deque<std::function<void()>> steps_;
};
