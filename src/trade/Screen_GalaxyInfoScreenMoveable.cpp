#include "trade/Screen_GalaxyInfoScreenMoveable.h"

TForm37* Form37 = nullptr;

TForm37::TForm37()
    : DescriptionWindow({.form = "Form37",
                         .caption = "Vizizide 5 - Galaxy system screen",
                         .clientWidth = 246,
                         .title = "Label1",
                         .picture = "Image5",
                         .faction = "Label2",
                         .nameBounds = {37, 266, 172, 19}})
{
}
