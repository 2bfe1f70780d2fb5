// Opening a web address in the desktop's browser, and the other small services start-up asks of
// the desktop.
#pragma once

#include <string>

// Hands the address to the desktop's opener (xdg-open) without a shell and without waiting for it.
// False when it cannot be started or the address is not one to hand over (empty, starting with
// "-", or holding control characters).
bool OpenAddress(const std::string& address);

// The desktop's warning beep cannot be switched here; start-up's switch does nothing.
inline void SetWarningBeep(bool) {}
