// The game's icon for the desktop's menus and task bar: a ship setting out past a planet, on the dark
// glass tile of the screens' faces, drawn afresh at each size so that small ones stay sharp.
#pragma once

#include <cstdint>
#include <vector>

// A square picture of `size` pixels a side, rows of 0xAARRGGBB; the corners outside the tile are clear.
std::vector<uint32_t> DrawIcon(int size);
