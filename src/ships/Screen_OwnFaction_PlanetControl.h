// The own faction's management of one of its star systems, shown modally for ManagedSystem. Its
// least form: the title, the faction with its capital and the number of systems it owns, the
// system's name and class, closed by one button. The switches and the debts come with the
// own-faction screens.
#pragma once

#include "shell/MessageBoxBase.h"

class TForm45 : public MessageBoxForm {
public:
    TForm45();
    Label* Topic;        // "Manage space system"
    Label* FactionLabel; // faction, capital and the systems it owns
    Label* SystemLabel;  // the managed system's name and class
    BoxContent Content() const override;

    // RefreshSystemManagement: the labels from the state of ManagedSystem.
    void Refresh();
};

extern TForm45* Form45;
