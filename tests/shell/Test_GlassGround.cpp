// The windows that stand on the glass lay its picture, drawn for their size, under their controls.
#include "shell/ShellTestSupport.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Picture.h"

#include <string>

TEST_F(ShellTest, EveryWindowOnTheGlassFindsTheGroundOfItsSize)
{
    std::string missing;
    int grounds = 0;
    for (const Form* form : Application::Instance().Forms()) {
        if (form->GroundPicture().empty()) continue;
        ++grounds;
        const PicturePtr ground = LoadPicture(form->GroundPicture());
        if (!ground || ground->Width() != form->ClientWidth() || ground->Height() != form->ClientHeight())
            missing += "\n  " + form->Name + ": " + form->GroundPicture();
    }
    EXPECT_GT(grounds, 20) << "the screens were not created";
    EXPECT_TRUE(missing.empty()) << "these windows stand on flat glass:" << missing;
}
