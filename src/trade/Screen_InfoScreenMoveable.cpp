#include "trade/Screen_InfoScreenMoveable.h"

TForm35* Form35 = nullptr;

TForm35::TForm35()
    : DescriptionWindow({.form = "Form35",
                         .caption = "Vizizide 5 - Info screen",
                         .clientWidth = 245,
                         .title = "Label45",
                         .picture = "Image2",
                         .faction = "Label46",
                         .nameBounds = {16, 266, 206, 19}})
{
}
