// Opening a web address or a document with the desktop's opener, and the other small services
// start-up asks of the desktop.
#pragma once

#include <chrono>
#include <string>

// Hands the address to the desktop's opener (xdg-open) without a shell and without waiting for it.
// False when it cannot be started or the address is not one to hand over (empty, starting with
// "-", or holding control characters).
bool OpenAddress(const std::string& address);

// How the opener took a document: opened, or why not, in words for the player.
struct OpenerOutcome {
    bool opened = false;
    std::string failure;
};
// Hands the document to the desktop's opener, as OpenAddress does, and waits up to `patience` for
// it: an opener that is not installed, or that ends with a failure within that time, is reported.
// One still at work by then is taken to have opened it and is left running on its own. For a
// program that ends right after, which leaves no child behind.
OpenerOutcome OpenDocument(const std::string& path, std::chrono::milliseconds patience);

// The desktop's warning beep cannot be switched here; start-up's switch does nothing.
inline void SetWarningBeep(bool) {}
