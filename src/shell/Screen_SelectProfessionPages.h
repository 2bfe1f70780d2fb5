// What the profession screen shows of each profession, for a human captain (factions 1..3) or one
// of the alien race (faction 4): button caption, logo pictures and the page. The start ship's class
// comes from the profession start table that the new-game set-up uses as well.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One name on the page and the item it explains: a combat skill id, an ability id as a negative
// number, or 0 for an empty label.
struct PageItem {
    const char* caption;
    int32_t id;
};

struct ProfessionPage {
    const char* title;
    const char* description;
    std::array<PageItem, 4> skills;
    std::array<PageItem, 3> abilities;
};

enum class LogoLook { Normal, MouseOver, Selected };

// The page of a profession 1..6; nullptr outside.
const ProfessionPage* GetProfessionPage(int32_t profession, bool alienRace);
// The caption of the profession's button; "" outside 1..6.
std::string GetProfessionButtonCaption(int32_t profession, bool alienRace);
// The logo picture of the profession in the stems of the captain's race; "" outside 1..6.
std::string GetProfessionLogo(int32_t profession, bool alienRace, LogoLook look);
// The start ship's name as the page writes it, for a faction 1..4; "" outside.
std::string GetStartShipCaption(int32_t profession, int32_t faction);
