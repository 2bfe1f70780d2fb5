/*
 * Checks that a CloseLock refuses the window's own close until the screen opens it, and what it
 * leaves in the screen's flag afterwards. Script steps are queued first and played while ShowModal
 * runs. CloseLocked, AllowClose and CloseLock::Of find the lock through the form alone, which is
 * why the last test also covers a form without one.
 */
#include "shell/Screen_CloseLock.h"

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A screen whose "Continue" is the only way out, as the new-captain screens and the boxes have.
struct LockedScreen {
    // The order of the members matters: the lock is built from the form and the flag, and the
    // button is added to the form. In reverse, the lock is destroyed before both.
    Form form{"Locked", 200, 100};
    uint8_t allowed = 0;
    CloseLock lock;
    Image* continueButton = form.AddImage("Continue", {10, 10, 60, 20});

    explicit LockedScreen(CloseLock::AfterClose afterClose) : lock(form, allowed, afterClose)
    {
        // The handler keeps this, so the struct must stay where it was built. Allow comes before
        // Close, which would otherwise be refused.
        continueButton->OnClick = [this](Control&) {
            lock.Allow();
            form.Close();
        };
    }
};
} // namespace

TEST(CloseLock, TheWindowsCloseIsRefusedUntilTheScreenOpensItsLock)
{
    struct Case {
        CloseLock::AfterClose afterClose;
        // Keep leaves the flag at 1 after the close; Shut puts it back to 0, so the screen is
        // locked again.
        uint8_t lockAfterClosing;
    };
    for (const Case c : {Case{CloseLock::AfterClose::Keep, 1}, Case{CloseLock::AfterClose::Shut, 0}}) {
        LockedScreen screen(c.afterClose);
        ScriptedEventSource script;
        // The refused close leaves the form modal for the check that follows; the click on
        // Continue is what ends ShowModal.
        script.CloseWindow()
            .Call([&] {
                EXPECT_TRUE(screen.form.Visible() && screen.form.Modal());
                EXPECT_TRUE(CloseLocked(screen.form));
            })
            .Click("Locked", "Continue");
        screen.form.ShowModal();
        EXPECT_FALSE(screen.form.Visible());
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(screen.allowed, c.lockAfterClosing);
    }
}

TEST(CloseLock, ClosingInOrderOpensTheLockOfWhateverScreenIsUp)
{
    LockedScreen screen(CloseLock::AfterClose::Shut);
    ScriptedEventSource script;
    script.Call([&] {
        AllowClose(screen.form);
        EXPECT_FALSE(CloseLocked(screen.form));
        screen.form.Close();
    });
    screen.form.ShowModal();
    EXPECT_FALSE(screen.form.Visible());
    EXPECT_EQ(screen.allowed, 0);
}

TEST(CloseLock, AFormWithoutALockIsNeverLocked)
{
    Form plain("Plain", 100, 100);
    // Without a lock there is nothing to open, and the call must simply do no harm.
    AllowClose(plain);
    EXPECT_FALSE(CloseLocked(plain));

    uint8_t allowed = 0;
    // Held by pointer so that the lock can be destroyed while its form lives on.
    auto lock = std::make_unique<CloseLock>(plain, allowed, CloseLock::AfterClose::Keep);
    EXPECT_TRUE(CloseLocked(plain));
    lock.reset();
    EXPECT_FALSE(CloseLocked(plain)) << "a lock that is gone is no longer found";
    EXPECT_EQ(CloseLock::Of(plain), nullptr);
}
