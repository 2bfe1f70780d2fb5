// vizizide5_icongen FOLDER: writes the game's icon into FOLDER/<N>x<N>/apps/vizizide5.png for each
// size a desktop's icon theme asks for.
#include "Icon.h"
#include "PngFile.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vizizide5_icongen FOLDER\n";
        return 2;
    }
    try {
        for (int size : Sizes) {
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            std::filesystem::create_directories(folder);
            WritePng(folder / "vizizide5.png", size, size, DrawIcon(size));
        }
    } catch (const std::exception& e) {
        std::cerr << "vizizide5_icongen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
