#include "platform/Application.h"

int main(int argc, char** argv)
{
    return RunApplication(argc, argv);
}
