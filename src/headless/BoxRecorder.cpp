/*
 * Registers Respond as the script's idle policy. Each call takes the top modal form, gets a button
 * number from Answer and has the script click that button by its picture's name.
 */
#include "headless/BoxRecorder.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"
#include "shell/Screen_MessageBoxBase.h"

BoxRecorder::BoxRecorder(ScriptedEventSource& script) : script_(script)
{
    script_.SetIdlePolicy([this](ScriptedEventSource&) { return Respond(); });
}

// The policy captures this object's address, so it must be cleared before the object is gone.
BoxRecorder::~BoxRecorder() { script_.SetIdlePolicy(nullptr); }

bool BoxRecorder::Respond()
{
    auto* box = dynamic_cast<MessageBoxForm*>(Application::Instance().TopModalForm());
    if (!box) return false;
    // The answer was clicked and the box is still up in the same showing: it would wait forever.
    if (box == lastBox_ && box->ShowCount() == lastShow_)
        throw ScriptError(box->Name + " stayed up after its answer was clicked");
    lastBox_ = box;
    lastShow_ = box->ShowCount();

    int answer = 0;
    try {
        // Button 2 is asked about only when the box has more than one.
        answer = Answer({box->Name, box->Content(), box->ButtonCount(), box->ButtonAvailable(1),
                         box->ButtonCount() > 1 && box->ButtonAvailable(2)});
    } catch (const BoxAnswerError& e) {
        throw ScriptError(e.what());
    }
    script_.Click(box->Name, box->ButtonPicture(answer).Name);
    return true;
}
