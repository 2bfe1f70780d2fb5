// A running game at a planet of the Federation for the shipyard and equipment tests: the test
// galaxy, every screen, sound off, message boxes answered and recorded.
#pragma once

#include "headless/BoxRecorder.h"
#include "platform/Form.h"
#include "platform/Screenshot.h"
#include "shell/ShellTestSupport.h"
#include "simulation/GalaxyFixture.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "support/Screenshots.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class ShipDealerTest : public ShellTest {
public:
    // Clicks on the screen, each one once the previous click's message boxes are answered: a click
    // queued while a box is up would go to the disabled screen.
    ShipDealerTest& Click(const std::string& form, const std::string& control)
    {
        idleSteps_.push_back([this, form, control] { script.Click(form, control); });
        return *this;
    }
    ShipDealerTest& Then(std::function<void()> action)
    {
        idleSteps_.push_back([this, action] { script.Call(action); });
        return *this;
    }

protected:
    BoxRecorder boxes{script};

    void SetUp() override
    {
        ShellTest::SetUp();
        script.SetIdlePolicy([this, answerBoxes = script.GetIdlePolicy()](ScriptedEventSource& source) {
            if (answerBoxes(source)) return true;
            if (idleSteps_.empty()) return false;
            idleSteps_.front()();
            idleSteps_.pop_front();
            return true;
        });
        SetUpTestGalaxy(20261212);
        PlaySoundEffects = 0;
        DockAt(Fac::Federation);
    }

    // The player's ship stands at a planet of that owner in a system of that owner.
    static void DockAt(int32_t owner)
    {
        PlayerShip[Ship::System] = 1;
        PlayerShip[Ship::Location] = 1;
        Locations[1][1][Loc::Owner] = owner;
        StarSystems[1][Sys::Owner] = owner;
    }

private:
    std::deque<std::function<void()>> idleSteps_;
};
