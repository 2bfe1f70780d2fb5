// The galaxy map's space: its background picture with each faction's territory laid over it as a
// soft tint around the systems it owns, and the wormhole links between systems as faint lanes.
// It lies over the background picture and lets the mouse through to it; the territory is worked
// out again only when an owner changes, and then only around the systems that changed, over the
// background picture held from the first time.
#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

#include <cstdint>
#include <vector>

class GalaxyMapSpace : public Control {
public:
    struct System {
        Point centre;  // of its star on the map
        Color tint;    // its owner's colour; black for no owner
    };
    struct Lane {
        Point from, to;
    };

    GalaxyMapSpace(Form& owner, std::string name, std::string backgroundPicture);

    // Composes the map again when the systems' owners differ from those it was drawn for.
    void Show(const std::vector<System>& systems, const std::vector<Lane>& lanes);

    void Paint(Canvas& canvas, const Rect& screen) override;
    // Once composed, the map covers its whole area: what lies beneath is not drawn.
    bool Opaque() const override { return composed_ != nullptr; }

private:
    std::string backgroundPicture_;
    // The background picture, held from the first composition for the next: the picture cache may
    // let it go, and decoding it again would cost more than the territory. Covered by the map, it is
    // not drawn, so it keeps its pixels.
    PicturePtr background_;
    std::vector<uint32_t> drawnFor_;  // the tints of the systems the picture shows
    std::vector<Lane> drawnLanes_;
    PicturePtr composed_;
};

// Lays each owner's territory over the map's pixels (width x height, the systems' places in them):
// every point belongs to its nearest system, tinted by its owner and fading with the distance, with
// a brighter seam where two owners' territories meet.
void LightTerritory(uint32_t* pixels, int width, int height, const std::vector<GalaxyMapSpace::System>& systems);
// The same after owners changed, over pixels lit before: only where a system marked `changed` (by
// its place among the systems) can decide a point is the map copied from `background` (the
// picture's pixels, width x height) and lit again. Answers which tiles were, row by row, each a
// square whose side TerritoryTilesAcross divides the width by.
std::vector<bool> RelightTerritory(uint32_t* pixels, const uint32_t* background, int width, int height,
                                   const std::vector<GalaxyMapSpace::System>& systems, const std::vector<bool>& changed);
int TerritoryTilesAcross(int width);
