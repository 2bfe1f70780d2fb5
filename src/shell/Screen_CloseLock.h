// The close lock of a screen that only its own buttons may close (a box's answer, "Continue" on a
// new-captain screen, the end of a fight or a flight). The lock is a byte the screen's buttons and
// the rules set: while it is 0 the screen's close query refuses every other way of closing (the
// window's close box, Alt+F4, a Close() from elsewhere); at 1 the next close goes through.
//
// A form holds its CloseLock as a member. Code that must end the program in order whatever screen
// is up asks CloseLocked about the top form and opens its lock with AllowClose.
#pragma once

#include <cstdint>

class Form;

class CloseLock {
public:
    // What closing the form does to the lock: some screens shut it again, others leave it open.
    enum class AfterClose { Keep, Shut };

    CloseLock(Form& form, uint8_t& allowed, AfterClose afterClose);
    ~CloseLock();
    CloseLock(const CloseLock&) = delete;
    CloseLock& operator=(const CloseLock&) = delete;

    bool Locked() const { return allowed_ == 0; }
    void Allow() { allowed_ = 1; }

    // The lock of the form, or nullptr when it has none.
    static CloseLock* Of(const Form& form);

private:
    const Form& form_;
    uint8_t& allowed_;
};

// Whether a close request to the form is refused by its lock right now (false without a lock).
bool CloseLocked(const Form& form);
// Opens the form's lock so that its next close goes through; nothing for a form without a lock.
void AllowClose(const Form& form);
