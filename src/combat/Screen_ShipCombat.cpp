#include "combat/Screen_ShipCombat.h"

#include "shell/ScreenLayout.h"
#include "state/Variables.h"

TForm15* Form15 = nullptr;
TForm15_Big* Form15_Big = nullptr;

TForm15::TForm15() : TForm15("Form15") {}

TForm15::TForm15(const std::string& name) : Form(name, 1024, 768)
{
    OnCloseQuery = [this] { return FormCloseQuery(); };
    OnClose = [this] { FormClose(); };
}

bool TForm15::FormCloseQuery() { return CombatCloseAllowed == 1; }

void TForm15::FormClose() { CombatCloseAllowed = 0; }

TForm15_Big::TForm15_Big() : TForm15("Form15_Big") {}

TForm15* CombatScreenInUse() { return ScreenOfLayoutInUse(Form15, Form15_Big); }
