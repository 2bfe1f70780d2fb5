/*
 * Brings the message boxes, which outlive a single test, back to one known state and looks a box
 * up by its form name.
 */
#include "shell/MessageBoxTestSupport.h"

#include "platform/Application.h"
#include "platform/Label.h"
#include "state/Variables.h"

void MessageBoxTest::SetUp()
{
    Application::Instance().SetDesktopSize(1024, 768);
    CreateMessageBoxes();
    PlaySoundEffects = 0;
    Message2Answer = Message4Answer = Message10Answer = 0;
    for (uint8_t* lock : {&Message1CloseAllowed, &Message2CloseAllowed, &Message3CloseAllowed, &BlindMessage3CloseAllowed,
                          &Message4CloseAllowed, &Message5CloseAllowed, &Message6CloseAllowed, &Message7CloseAllowed,
                          &Message8CloseAllowed})
        *lock = 0;
    // A box keeps what the last test left in it; these would change how the next one answers.
    for (Form* form : Application::Instance().Forms())
        if (dynamic_cast<MessageBoxForm*>(form)) form->Hide();
    // A test may leave Label2 disabled, and the recorder would then answer 1.
    FMessage2->Label1->SetEnabled(true);
    FMessage2->Label2->SetEnabled(true);
}

MessageBoxForm& MessageBoxTest::Box(const std::string& name)
{
    auto* box = dynamic_cast<MessageBoxForm*>(Application::Instance().FindForm(name));
    // A form of another type ends here just as a null result does, since dynamic_cast gives null
    // for both.
    if (!box) throw std::logic_error("no message box named " + name);
    return *box;
}
