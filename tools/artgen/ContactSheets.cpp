/*
 * Shrinks each cell's picture, lays the results out in a labelled grid and saves the page as a PNG
 * with a small key file beside it. WriteContactSheets compares the stored key with a fresh
 * SheetKey and calls DrawSheet only when they differ or the PNG is missing. DrawSheet works in two
 * stages: workers fill one thumbnail slot per cell, then the calling thread places the thumbnails
 * and letters their names.
 */
#include "ContactSheets.h"

#include "ContactSheetFamilies.h"
#include "PngFile.h"
#include "Style.h"

#include "generation/Fingerprint.h"
#include "generation/WorkPool.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {
constexpr float Gap = 8;
constexpr float LabelHeight = 26;  // two lines of a long name
constexpr int LabelLargest = 11;
constexpr int LabelSmallest = 6;

// The picture made smaller by averaging (never larger), so that fine lines stay visible.
Raster Thumbnail(const Raster& picture, float scale)
{
    const int w = std::max(1, int(std::lround(float(picture.Width()) * scale))), h = std::max(1, int(std::lround(float(picture.Height()) * scale)));
    Raster small(w, h, Rgb{});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each small pixel averages the block of source pixels it covers: at scale 0.25, x = 3
            // reads columns 12 to 15. The span is at least one column wide, so it is never empty
            // by rounding.
            const int x0 = int(float(x) / scale), x1 = std::max(x0 + 1, int(float(x + 1) / scale));
            const int y0 = int(float(y) / scale), y1 = std::max(y0 + 1, int(float(y + 1) / scale));
            Rgb sum;
            int count = 0;
            // A rounded-up size can reach past the picture: 10 columns at 0.25 become 3, and the
            // last would read 8 to 11, so it stops at 9. The sum is divided by the pixels really
            // read.
            for (int sy = y0; sy < std::min(y1, picture.Height()); ++sy)
                for (int sx = x0; sx < std::min(x1, picture.Width()); ++sx) {
                    const Rgb c = picture.At(sx, sy);
                    sum.r += c.r, sum.g += c.g, sum.b += c.b, ++count;
                }
            if (count) small.Blend(x, y, Scale(sum, 1.0f / float(count)), 1);
        }
    return small;
}

// Each cell's key is hashed on top of the result so far, starting from the sheet's name and the
// tool, so one changed cell changes the whole key. Labels and cell sizes are not hashed here.
uint64_t SheetKey(const ContactSheet& sheet, uint64_t tool)
{
    uint64_t key = generation::Fingerprint(sheet.name, tool);
    for (const SheetCell& cell : sheet.cells) key = generation::BytesFingerprint(&cell.key, sizeof cell.key, key);
    return key;
}

// A missing file gives an empty string, which equals no decimal key, so the sheet is drawn.
std::string ReadKey(const fs::path& file)
{
    std::ifstream in(file);
    std::string key;
    std::getline(in, key);
    return key;
}

// The thumbnails are drawn in parallel and laid out in order on one thread: a long name runs over
// its neighbours, so the page is the same whichever thread finishes first.
void DrawSheet(const ContactSheet& sheet, const fs::path& file, const std::string& fontFolder, unsigned jobs)
{
    // One slot per cell, written only by the worker that took its index, so the slots need no
    // lock.
    std::vector<std::optional<Raster>> thumbnails(sheet.cells.size());
    generation::RunWorkers(sheet.cells.size(), jobs, [&](generation::WorkQueue& queue) {
        Lettering lettering(fontFolder);
        for (size_t i; queue.Take(i);) {
            const Raster picture = sheet.cells[i].draw(lettering);
            lettering.TakeCutWords();  // a picture's cut words stop the set's own drawing, not a sheet
            // The tighter side decides: a 400 by 200 picture in a 100 by 100 cell takes 0.25 and
            // becomes 100 by 50.
            const float scale = std::min({1.0f, sheet.cellWidth / float(picture.Width()), sheet.cellHeight / float(picture.Height())});
            thumbnails[i] = scale < 1 ? Thumbnail(picture, scale) : picture;
        }
    });
    const size_t columns = size_t(sheet.columns);
    // Rounds up, so 7 cells in 3 columns take 3 rows. The column count must not be zero.
    const int rows = int((sheet.cells.size() + columns - 1) / columns);
    const float cellW = sheet.cellWidth + Gap, cellH = sheet.cellHeight + LabelHeight + Gap;
    Raster page(int(cellW * float(columns) + Gap), int(cellH * float(rows) + Gap), FromHex(0x202428));
    Lettering lettering(fontFolder);
    for (size_t i = 0; i < sheet.cells.size(); ++i) {
        const Raster& small = *thumbnails[i];
        const float left = Gap + cellW * float(i % columns), top = Gap + cellH * float(i / columns);
        const int dx = int(left + (sheet.cellWidth - float(small.Width())) / 2), dy = int(top + (sheet.cellHeight - float(small.Height())) / 2);
        for (int y = 0; y < small.Height(); ++y)
            for (int x = 0; x < small.Width(); ++x) page.Blend(dx + x, dy + y, small.At(x, y), 1);
        lettering.Fit(page, {left - Gap / 2, top + sheet.cellHeight + 1, sheet.cellWidth + Gap, LabelHeight - 2}, sheet.cells[i].label,
                      Style::Words, LabelLargest, LabelSmallest, Typeface::Body);
        lettering.TakeCutWords();  // a long name may run over on a sheet
    }
    std::vector<uint32_t> pixels = page.Pixels();
    for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;  // opaque
    WritePng(file, page.Width(), page.Height(), pixels);
}
} // namespace

size_t WriteContactSheets(const std::vector<PictureOrder>& orders, const fs::path& dataFolder, const std::string& fontFolder,
                          uint64_t toolFingerprint, unsigned jobs)
{
    const fs::path folder = dataFolder / ContactSheetFolder;
    fs::create_directories(folder);
    size_t written = 0;
    for (const ContactSheet& sheet : ContactSheetsOf(orders)) {
        const std::string key = std::to_string(SheetKey(sheet, toolFingerprint));
        const fs::path png = folder / (sheet.name + ".png"), keyFile = folder / (sheet.name + ".key");
        if (fs::exists(png) && ReadKey(keyFile) == key) continue;
        DrawSheet(sheet, png, fontFolder, jobs);
        // Written after the picture: if drawing a changed sheet throws, the old key still differs
        // and the next run tries again.
        std::ofstream(keyFile) << key << '\n';
        ++written;
    }
    return written;
}
