// The galaxy map's space: its background picture with each faction's territory laid over it as a
// soft tint around the systems it owns, and the wormhole links between systems as faint lanes.
// It lies over the background picture and lets the mouse through to it; the territory is worked
// out again only when an owner changes.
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

private:
    std::string backgroundPicture_;
    std::vector<uint32_t> drawnFor_;  // the tints of the systems the picture shows
    PicturePtr composed_;
};
