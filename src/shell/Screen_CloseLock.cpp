/*
 * Ties a form's close query to one shared byte and keeps a list of the living locks for
 * CloseLocked and AllowClose to search. A lock enters the list when constructed and leaves it when
 * destroyed, so a search meets no dead lock.
 */
#include "shell/Screen_CloseLock.h"

#include "platform/Form.h"

#include <algorithm>
#include <vector>

namespace {
// Every lock alive, so that a form's lock is found from the form alone.
std::vector<CloseLock*>& Locks()
{
    static std::vector<CloseLock*> locks;
    return locks;
}
} // namespace

CloseLock::CloseLock(Form& form, uint8_t& allowed, AfterClose afterClose) : form_(form), allowed_(allowed)
{
    form.OnCloseQuery = [this] { return !Locked(); };
    // With Keep, OnClose is left untouched and the byte stays at 1 after a close.
    if (afterClose == AfterClose::Shut) form.OnClose = [this] { allowed_ = 0; };
    Locks().push_back(this);
}

CloseLock::~CloseLock()
{
    auto& locks = Locks();
    locks.erase(std::remove(locks.begin(), locks.end(), this), locks.end());
}

CloseLock* CloseLock::Of(const Form& form)
{
    for (CloseLock* lock : Locks())
        if (&lock->form_ == &form) return lock;
    return nullptr;
}

bool CloseLocked(const Form& form)
{
    const CloseLock* lock = CloseLock::Of(form);
    return lock && lock->Locked();
}

void AllowClose(const Form& form)
{
    if (CloseLock* lock = CloseLock::Of(form)) lock->Allow();
}
