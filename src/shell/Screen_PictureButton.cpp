/*
 * Builds a button from an image and a caption label, registers the image with the screen's hover
 * pictures under the given number, and binds both controls to that number and to the same press
 * handler.
 */
#include "shell/Screen_PictureButton.h"

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_Look.h"

PictureButton AddPictureButton(Form& form, HoverPictures& hover, int number, const PictureButtonLayout& layout,
                               std::function<void(Control&)> press, HoverPictures::PressOn pressOn)
{
    PictureButton button;
    // Asking for the picture with false gives the unlit file, so the button starts plain until the
    // hover pictures change it.
    button.picture = form.AddImage(layout.pictureName, layout.bounds, layout.pictures(false),
                                   ScreenLook::UnnamedPlaceholder, "", layout.parent);
    // A face larger than its button (one that both layouts share) is shrunk to fit it, never cut.
    button.picture->SetProportional(true);
    button.caption = AddButtonCaption(form, layout.captionName, layout.captionBounds.Empty() ? layout.bounds : layout.captionBounds,
                                      layout.caption, layout.parent);
    hover.Add(number, button.picture, layout.pictures);
    for (Control* control : {static_cast<Control*>(button.picture), static_cast<Control*>(button.caption)})
        hover.Bind(number, *control, press, pressOn);
    return button;
}
