// A cursor ring of the galaxy map. The control covers the cursor's whole square, which takes its
// clicks; the ring drawn in it is a flat ellipse round the blip that ends above the system's name,
// so that it crosses no name or price.
#pragma once

#include "platform/Control.h"

class GalaxyMapRing : public Control {
public:
    GalaxyMapRing(Form& owner, std::string name, Color colour);

    // Where the ring is drawn inside a control at `bounds`.
    static Rect RingIn(const Rect& bounds);

    void Paint(Canvas& canvas, const Rect& screen) override;

private:
    Color colour_;
};
