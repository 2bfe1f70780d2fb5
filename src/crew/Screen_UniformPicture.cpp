#include "crew/Screen_UniformPicture.h"

#include "platform/Form.h"
#include "platform/Image.h"

#include <string>

namespace {
constexpr int PanelSize = 300;
constexpr int RibbonWidth = 36;
constexpr int RibbonHeight = 15;
constexpr Rect InsigniaSize{0, 0, 44, 28};
constexpr Rect WingsSize{0, 0, 46, 18};
constexpr Rect MedalSize{0, 0, 30, 44};
constexpr Rect AwardPlaceSize{0, 0, 130, 76};
} // namespace

void UniformPicture::Build(Form& form, Control& panel, Point uniformAt)
{
    origin_ = uniformAt;
    // Laid up and left of the panel's corner (the status screen's 3 pixels), the uniform is as much
    // larger, so that it still reaches the panel's far edges; its picture is drawn for that size.
    Image33 = form.AddImage("Image33", {uniformAt.x, uniformAt.y, PanelSize - uniformAt.x, PanelSize - uniformAt.y}, "", "", "", &panel);
    Image33->SetStretch(true);
    auto layer = [&](const char* name, const Rect& size) {
        Image* image = form.AddImage(name, size, "", "", "", &panel);
        image->SetStretch(true);
        image->Hide();
        return image;
    };
    AwardPlace = layer("AwardPlace", AwardPlaceSize);
    ShoulderRankPic = layer("ShoulderRankPic", InsigniaSize);
    CollarRankPic = layer("CollarRankPic", InsigniaSize);
    PilotWingsPicLeft = layer("PilotWingsPicLeft", WingsSize);
    PilotWingsPicMiddle = layer("PilotWingsPicMiddle", WingsSize);
    PilotWingsPicRight = layer("PilotWingsPicRight", WingsSize);
    for (size_t n = 0; n < RibbonPic.size(); ++n)
        RibbonPic[n] = layer(("RibbonPic" + std::to_string(n + 1)).c_str(), {0, 0, RibbonWidth, RibbonHeight});
    SilverStarMedal = layer("SilverStarMedal", MedalSize);
    GoldStarMedal = layer("GoldStarMedal", MedalSize);
    HonorMedal = layer("HonorMedal", MedalSize);
}

// The composition places the layers on a uniform whose corner lies 3 pixels outside the panel.
void UniformPicture::Apply(Image& image, const UniformLayer& layer) const
{
    constexpr int ComposedOrigin = -3;
    if (!layer.picture.empty()) image.SetPicture(layer.picture);
    image.SetBounds({layer.left + origin_.x - ComposedOrigin, layer.top + origin_.y - ComposedOrigin, image.Width(),
                     image.Height()});
    image.SetVisible(layer.visible);
}

void UniformPicture::Compose()
{
    const UniformLayers u = ComposeUniformLayers();
    Image33->SetPicture(u.uniform);
    Apply(*ShoulderRankPic, u.shoulder);
    Apply(*CollarRankPic, u.collar);
    Apply(*PilotWingsPicLeft, u.wings[0]);
    Apply(*PilotWingsPicMiddle, u.wings[1]);
    Apply(*PilotWingsPicRight, u.wings[2]);
    for (size_t n = 0; n < RibbonPic.size(); ++n) Apply(*RibbonPic[n], u.ribbons[n]);
    Apply(*SilverStarMedal, u.silverStar);
    Apply(*GoldStarMedal, u.goldStar);
    Apply(*HonorMedal, u.medalOfHonour);
    Apply(*AwardPlace, u.awardPlace);
}
