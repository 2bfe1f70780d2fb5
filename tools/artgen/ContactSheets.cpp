#include "ContactSheets.h"

#include "Faces.h"
#include "Lettering.h"
#include "Manifest.h"
#include "Png.h"
#include "Style.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {
constexpr float LabelHeight = 14;
constexpr float Gap = 6;

struct Sheet {
    std::string name;
    std::function<bool(const PictureOrder&)> takes;
    float cellWidth, cellHeight;  // each picture is fitted into its cell, never stretched
    int columns;
};

bool EndsWith(const std::string& name, const std::string& ending)
{
    return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::vector<Sheet> Sheets()
{
    std::vector<Sheet> sheets;
    for (const char* faction : {"federation", "outerrim", "coalition", "dedivez", "pirate"})
        sheets.push_back({std::string("ships-") + faction,
                          [faction](const PictureOrder& o) {
                              return o.kind == "ship" && o.Option("faction") == faction &&
                                     (EndsWith(o.name, "_l_n.jpg") || EndsWith(o.name, "_l_s.jpg") || EndsWith(o.name, "_l_f1.jpg") ||
                                      EndsWith(o.name, "_r_n.jpg") || EndsWith(o.name, "_scene.jpg"));
                          },
                          150, 86, 5});
    sheets.push_back({"ships-shots",
                      [](const PictureOrder& o) {
                          return o.kind == "ship" && (StartsWith(o.name, "Federation_Patton_l_f") || StartsWith(o.name, "Dedivez_battleship_r_f") ||
                                                      StartsWith(o.name, "Pirate_Starwolf_l_f") || StartsWith(o.name, "Coalition_Spacestation_l_f"));
                      },
                      150, 86, 8});
    sheets.push_back({"ships-wireframes", [](const PictureOrder& o) { return o.kind == "ship" && (o.Option("view") == "wire" || o.Option("view") == "side"); },
                      200, 120, 3});
    sheets.push_back({"ships-blips", [](const PictureOrder& o) { return o.kind == "ship" && o.Option("view") == "icon"; }, 70, 50, 12});
    sheets.push_back({"places", [](const PictureOrder& o) { return o.kind == "planet" && o.width >= 64 && o.Option("look") != "grey"; }, 235, 170, 6});
    sheets.push_back({"places-icons", [](const PictureOrder& o) { return o.kind == "planet" && o.width < 64; }, 52, 52, 13});
    sheets.push_back({"backdrops", [](const PictureOrder& o) { return o.kind == "space"; }, 480, 300, 3});
    sheets.push_back({"galaxy-stars", [](const PictureOrder& o) { return o.kind == "star"; }, 68, 56, 5});
    return sheets;
}

// The picture made smaller by averaging (never larger), so that fine lines stay visible.
Raster Thumbnail(const Raster& picture, float scale)
{
    const int w = std::max(1, int(std::lround(float(picture.Width()) * scale))), h = std::max(1, int(std::lround(float(picture.Height()) * scale)));
    Raster small(w, h, Rgb{});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = int(float(x) / scale), x1 = std::max(x0 + 1, int(float(x + 1) / scale));
            const int y0 = int(float(y) / scale), y1 = std::max(y0 + 1, int(float(y + 1) / scale));
            Rgb sum;
            int count = 0;
            for (int sy = y0; sy < std::min(y1, picture.Height()); ++sy)
                for (int sx = x0; sx < std::min(x1, picture.Width()); ++sx) {
                    const Rgb c = picture.At(sx, sy);
                    sum.r += c.r, sum.g += c.g, sum.b += c.b, ++count;
                }
            if (count) small.Blend(x, y, Scale(sum, 1.0f / float(count)), 1);
        }
    return small;
}

uint64_t SheetKey(const std::vector<const PictureOrder*>& members, uint64_t tool)
{
    uint64_t key = tool;
    for (const PictureOrder* order : members) key = Fingerprint(order->Key(), key);
    return key;
}

std::string ReadKey(const fs::path& file)
{
    std::ifstream in(file);
    std::string key;
    std::getline(in, key);
    return key;
}

void DrawSheet(const Sheet& sheet, const std::vector<const PictureOrder*>& members, const fs::path& file, const std::string& fontFolder,
               unsigned jobs)
{
    const int rows = int((members.size() + size_t(sheet.columns) - 1) / size_t(sheet.columns));
    const float cellW = sheet.cellWidth + Gap, cellH = sheet.cellHeight + LabelHeight + Gap;
    Raster page(int(cellW * float(sheet.columns) + Gap), int(cellH * float(rows) + Gap), FromHex(0x202428));
    std::mutex pageLock;
    std::atomic<size_t> next{0};
    auto work = [&] {
        Lettering lettering(fontFolder);
        for (size_t i = next++; i < members.size(); i = next++) {
            const PictureOrder& order = *members[i];
            const Raster picture = DrawPicture(order, lettering);
            lettering.TakeCutWords();
            const float scale = std::min({1.0f, sheet.cellWidth / float(order.width), sheet.cellHeight / float(order.height)});
            const Raster small = scale < 1 ? Thumbnail(picture, scale) : picture;
            const float left = Gap + cellW * float(i % size_t(sheet.columns)), top = Gap + cellH * float(i / size_t(sheet.columns));
            const int dx = int(left + (sheet.cellWidth - float(small.Width())) / 2), dy = int(top + (sheet.cellHeight - float(small.Height())) / 2);
            std::lock_guard lock(pageLock);
            for (int y = 0; y < small.Height(); ++y)
                for (int x = 0; x < small.Width(); ++x) page.Blend(dx + x, dy + y, small.At(x, y), 1);
            std::string label = order.name.substr(0, order.name.rfind('.'));
            lettering.Fit(page, {left, top + sheet.cellHeight + 1, sheet.cellWidth, LabelHeight - 2}, label, Style::Words, 10, 7, Typeface::Body);
            lettering.TakeCutWords();  // a long name may be cut on a sheet
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, jobs); ++t) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    const std::vector<uint8_t> bytes = EncodePng(page);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}
} // namespace

size_t WriteContactSheets(const std::vector<PictureOrder>& orders, const fs::path& dataFolder, const std::string& fontFolder,
                          uint64_t toolFingerprint, unsigned jobs)
{
    const fs::path folder = dataFolder / ContactSheetFolder;
    fs::create_directories(folder);
    size_t written = 0;
    for (const Sheet& sheet : Sheets()) {
        std::vector<const PictureOrder*> members;
        for (const PictureOrder& order : orders)
            if (sheet.takes(order)) members.push_back(&order);
        if (members.empty()) continue;
        const std::string key = std::to_string(SheetKey(members, toolFingerprint));
        const fs::path png = folder / (sheet.name + ".png"), keyFile = folder / (sheet.name + ".key");
        if (fs::exists(png) && ReadKey(keyFile) == key) continue;
        DrawSheet(sheet, members, png, fontFolder, jobs);
        std::ofstream(keyFile) << key << '\n';
        ++written;
    }
    return written;
}
