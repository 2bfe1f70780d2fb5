/*
 * Turns coordinates and picture names of the normal layout into those of the layout described by a
 * ScreenLayout. The functions only read the description and return new values, so one description
 * can serve a whole screen.
 */
#include "shell/Screen_Layout.h"

#include "platform/Form.h"
#include "state/IntMath.h"
#include "state/Variables.h"

#include <algorithm>

int32_t ScreenLayout::Scale(int32_t normal) const
{
    return Percent(normal, scalePercent);
}

Point ScreenLayout::Scale(Point normal) const
{
    return {Scale(normal.x), Scale(normal.y)};
}

Rect ScreenLayout::Scale(const Rect& normal) const
{
    return {Scale(normal.x), Scale(normal.y), Scale(normal.w), Scale(normal.h)};
}

Rect ScreenLayout::Place(std::string_view control, const Rect& normal) const
{
    // A rectangle found here is returned as it stands, so it must already be in this layout's own
    // coordinates.
    auto own = std::find_if(places.begin(), places.end(),
                            [control](const ControlPlace& place) { return control == place.control; });
    return own != places.end() ? own->bounds : Scale(normal);
}

std::string ScreenLayout::Prefixed(std::string_view picture) const
{
    return std::string(picturePrefix).append(picture);
}

std::string ScreenLayout::Suffixed(std::string_view stem, std::string_view ending) const
{
    return std::string(stem).append(pictureSuffix).append(ending);
}

std::string ScreenLayout::Renamed(std::string_view picture) const
{
    // The first matching ending wins, so a longer ending must stand before a shorter one it
    // contains. Renaming ".jpg" to "_L.jpg" turns "Bar.jpg" into "Bar" plus "_L.jpg".
    for (const PictureRename& rename : renames) {
        const std::string_view ending = rename.normalEnding;
        if (picture.ends_with(ending))
            return std::string(picture.substr(0, picture.size() - ending.size())).append(rename.layoutEnding);
    }
    return std::string(picture);
}

bool LargeLayoutInUse()
{
    return LargeLayout == 1;
}

bool AnyLayoutVisible(const Form& normal, const Form& large)
{
    return normal.Visible() || large.Visible();
}
