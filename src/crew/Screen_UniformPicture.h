// The uniform's pictures on a screen: the uniform picture and the insignia, wings, ribbon and
// medal pictures over it inside one panel, filled from ComposeUniformLayers. The status screen
// sets the uniform 3 pixels up and left of the panel's corner, the promotion screen at the
// corner; the layers keep their place on the uniform either way.
#pragma once

#include "crew/Uniform.h"
#include "platform/Geometry.h"

#include <array>

class Control;
class Form;
class Image;

class UniformPicture {
public:
    // Adds the pictures into `panel` (300 x 300) with the uniform's top left at `uniformAt`.
    void Build(Form& form, Control& panel, Point uniformAt);
    // Loads and places every layer for the captain as `Player` describes.
    void Compose();

    Image* Image33 = nullptr;  // the uniform
    Image* ShoulderRankPic = nullptr;
    Image* CollarRankPic = nullptr;
    Image* AwardPlace = nullptr;
    Image* PilotWingsPicLeft = nullptr;
    Image* PilotWingsPicMiddle = nullptr;
    Image* PilotWingsPicRight = nullptr;
    std::array<Image*, UniformRibbons> RibbonPic{};
    Image* SilverStarMedal = nullptr;
    Image* GoldStarMedal = nullptr;
    Image* HonorMedal = nullptr;

private:
    Point origin_;
    void Apply(Image& image, const UniformLayer& layer) const;
};
