// The panels and markers that only the tutorial shows, on whatever screen they live: each screen
// registers how its own are hidden, so that ending the tutorial hides them all without a list of
// screens. A registration lasts as long as the object that holds it.
#pragma once

#include <functional>

class TutorialPanelRegistration {
public:
    explicit TutorialPanelRegistration(std::function<void()> hide);
    ~TutorialPanelRegistration();
    TutorialPanelRegistration(const TutorialPanelRegistration&) = delete;
    TutorialPanelRegistration& operator=(const TutorialPanelRegistration&) = delete;

    void Hide() const { hide_(); }

private:
    std::function<void()> hide_;
};

// Hides every registered tutorial panel.
void HideTutorialPanels();
