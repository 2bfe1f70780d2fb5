// The ship-combat screen of each layout, shown modally for one fight and closed by the combat
// itself (its close box does nothing unless CombatCloseAllowed is 1). When it has closed,
// PlayerShip field 1 = 0 means the player's ship was lost and EnemyShip field 1 = 0 that the enemy
// was destroyed or beaten in the boarding fight. Its controls come with the combat itself.
#pragma once

#include "platform/Form.h"
#include "shell/CloseLock.h"

class TForm15 : public Form {
public:
    TForm15();

protected:
    explicit TForm15(const std::string& name);

private:
    CloseLock closeLock_;
};

class TForm15_Big : public TForm15 {
public:
    TForm15_Big();
};

// Created once at start-up; null before.
extern TForm15* Form15;
extern TForm15_Big* Form15_Big;

// The combat screen of the layout in use, or null before start-up created it.
TForm15* CombatScreenInUse();
