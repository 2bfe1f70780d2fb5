#include "shell/Screen_Startup.h"

int main()
{
    return ProgramMain();
}
