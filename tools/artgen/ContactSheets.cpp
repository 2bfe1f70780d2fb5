#include "ContactSheets.h"

#include "Faces.h"
#include "Glyphs.h"
#include "Lettering.h"
#include "PngFile.h"
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {
constexpr int Gap = 8;
constexpr int LabelHeight = 26;
constexpr int SheetWidth = 1800;

struct Family {
    const char* name;
    int cell;  // the longest side a picture is shrunk to
    std::function<bool(const PictureOrder&)> holds;
};

bool Matches(const std::string& name, const char* pattern)
{
    return std::regex_search(name, std::regex(pattern));
}

const std::vector<Family>& Families()
{
    static const std::vector<Family> families = {
        {"skills", 86, [](const PictureOrder& o) { return Matches(o.name, "^(BG_)?Skill_"); }},
        {"equipment", 120, [](const PictureOrder& o) { return o.kind == "button" && Matches(o.name, "^(BG_)?Equipment_"); }},
        {"missions", 120, [](const PictureOrder& o) { return Matches(o.name, "^Mission_|^GeneralMissionPic"); }},
        {"events", 210, [](const PictureOrder& o) { return Matches(o.name, "^CombatEvent|TutorialArrow"); }},
        {"people", 200, [](const PictureOrder& o) { return o.kind == "portrait"; }},
        {"regalia", 160, [](const PictureOrder& o) {
             static const std::set<std::string> kinds = {"uniform", "insignia", "ribbon", "medal", "wings", "awardplace", "rankbadge"};
             return kinds.count(o.kind) > 0 || o.name == "Blank.jpg" || o.name == "treasurer.jpg" || o.name == "treasure.jpg";
         }},
        {"windows", 240, [](const PictureOrder& o) { return o.kind == "panel" || o.kind == "frame" || Matches(o.name, "[Ll]ogotype"); }},
        {"cities", 235, [](const PictureOrder& o) { return o.kind == "city"; }},
        {"emblems", 120, [](const PictureOrder& o) { return o.kind == "logo"; }},
    };
    return families;
}

// A picture shrunk by whole-box averaging so that its longest side is at most `side`.
Raster Shrunk(const Raster& picture, int side)
{
    const float k = std::min(1.0f, float(side) / float(std::max(picture.Width(), picture.Height())));
    const int w = std::max(1, int(std::lround(float(picture.Width()) * k))), h = std::max(1, int(std::lround(float(picture.Height()) * k)));
    Raster small(w, h, {0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = int(float(x) / k), x1 = std::max(x0 + 1, int(float(x + 1) / k));
            const int y0 = int(float(y) / k), y1 = std::max(y0 + 1, int(float(y + 1) / k));
            Rgb sum;
            int n = 0;
            for (int yy = y0; yy < std::min(y1, picture.Height()); ++yy)
                for (int xx = x0; xx < std::min(x1, picture.Width()); ++xx, ++n) {
                    const Rgb c = picture.At(xx, yy);
                    sum.r += c.r, sum.g += c.g, sum.b += c.b;
                }
            if (n > 0) small.Blend(x, y, {sum.r / float(n), sum.g / float(n), sum.b / float(n)}, 1);
        }
    return small;
}

struct Cell {
    Raster picture;
    std::string label;
};

void WriteSheet(const std::vector<Cell>& cells, int cell, const fs::path& file, Lettering& lettering)
{
    const int columns = std::max(1, (SheetWidth - Gap) / (cell + Gap));
    const int rows = int(cells.size() + size_t(columns) - 1) / columns;
    const int width = Gap + columns * (cell + Gap), height = Gap + rows * (cell + LabelHeight + Gap);
    Raster sheet(width, height, FromHex(0x303030));
    for (size_t i = 0; i < cells.size(); ++i) {
        const int x = Gap + int(i % size_t(columns)) * (cell + Gap), y = Gap + int(i / size_t(columns)) * (cell + LabelHeight + Gap);
        const Raster& p = cells[i].picture;
        const int left = x + (cell - p.Width()) / 2, top = y + (cell - p.Height()) / 2;
        for (int py = 0; py < p.Height(); ++py)
            for (int px = 0; px < p.Width(); ++px) sheet.Blend(left + px, top + py, p.At(px, py), 1);
        lettering.Fit(sheet, {float(x) - Gap / 2.0f, float(y + cell + 1), float(cell + Gap), float(LabelHeight - 2)}, cells[i].label,
                      FromHex(0xE8E8E8), 11, 6, Typeface::Body);
    }
    lettering.TakeCutWords();  // a long name on a sheet may run over; it is no picture of the game
    std::vector<uint32_t> pixels = sheet.Pixels();
    for (uint32_t& p : pixels) p |= 0xFF000000u;
    WritePng(file, width, height, pixels);
}

// The vocabulary: every glyph on a face at two sizes, with its name.
std::vector<Cell> GlyphCells(Lettering& lettering)
{
    std::vector<Cell> cells;
    for (const std::string& name : GlyphNames()) {
        Raster r(96, 96, FromHex(0x303030));
        r.FillRoundedBox({0, 0, 64, 64}, 8, Style::GlassTop, Style::GlassBottom);
        DrawGlyph(r, lettering, name, {6, 6, 52, 52}, Style::Words, Mix(Style::GlassTop, Style::GlassBottom, 0.5f));
        r.FillRoundedBox({68, 68, 24, 24}, 3, Style::GlassTop, Style::GlassBottom);
        DrawGlyph(r, lettering, name, {70, 70, 20, 20}, Style::Words, Mix(Style::GlassTop, Style::GlassBottom, 0.5f));
        cells.push_back({r, name});
    }
    return cells;
}
} // namespace

int WriteContactSheets(const std::vector<PictureOrder>& orders, const std::vector<std::string>& redrawn, const fs::path& dataFolder,
                       const fs::path& fontFolder)
{
    const fs::path folder = dataFolder / ContactSheetFolder;
    fs::create_directories(folder);
    Lettering lettering(fontFolder.string());
    const std::set<std::string> changed(redrawn.begin(), redrawn.end());
    int written = 0;
    if (!changed.empty() || !fs::exists(folder / "glyphs.png")) {
        WriteSheet(GlyphCells(lettering), 96, folder / "glyphs.png", lettering);
        ++written;
    }
    for (const Family& family : Families()) {
        std::vector<const PictureOrder*> members;
        bool stale = !fs::exists(folder / (std::string(family.name) + ".png"));
        for (const PictureOrder& order : orders)
            if (family.holds(order)) {
                members.push_back(&order);
                stale = stale || changed.count(order.name);
            }
        if (!stale || members.empty()) continue;
        std::vector<Cell> cells;
        for (const PictureOrder* order : members) {
            Raster picture = DrawPicture(*order, lettering);
            cells.push_back({Shrunk(picture, family.cell), order->name});
        }
        lettering.TakeCutWords();
        WriteSheet(cells, family.cell, folder / (std::string(family.name) + ".png"), lettering);
        ++written;
    }
    return written;
}
