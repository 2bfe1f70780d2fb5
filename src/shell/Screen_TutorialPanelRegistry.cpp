/*
 * Keeps one process-wide list of the living registrations: constructing one adds its address,
 * destroying it removes that address, and HideTutorialPanels runs the callbacks in the order they
 * were added.
 */
#include "shell/Screen_TutorialPanelRegistry.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<const TutorialPanelRegistration*>& Registrations()
{
    static std::vector<const TutorialPanelRegistration*> registrations;
    return registrations;
}
} // namespace

TutorialPanelRegistration::TutorialPanelRegistration(std::function<void()> hide) : hide_(std::move(hide))
{
    Registrations().push_back(this);
}

TutorialPanelRegistration::~TutorialPanelRegistration()
{
    auto& registrations = Registrations();
    registrations.erase(std::remove(registrations.begin(), registrations.end(), this), registrations.end());
}

void HideTutorialPanels()
{
    // A callback must not create or destroy a registration, since that would change the list
    // during this loop.
    for (const TutorialPanelRegistration* registration : Registrations()) registration->Hide();
}
