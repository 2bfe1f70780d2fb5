/*
 * Sorts picture orders into contact sheets, where the pictures of a family can be seen side by
 * side. Families() holds the sheets as data: a name, a cell size, a number of columns and a test
 * on an order. ContactSheetsOf puts the glyphs first and then runs each test over the orders, so a
 * picture can land on several sheets or on none. Building the sheets draws nothing: a cell carries
 * a fingerprint and a function that draws it when called.
 */
#include "ContactSheetFamilies.h"

#include "Faces.h"
#include "Glyphs.h"
#include "Style.h"

#include "generation/Fingerprint.h"

#include <regex>
#include <set>

namespace {
constexpr int SquareSheetWidth = 1800;  // the faces' sheets: as many square cells as fit this width
constexpr int SquareGap = 8;

using Takes = std::function<bool(const PictureOrder&)>;

struct Family {
    std::string name;
    float cellWidth, cellHeight;
    int columns;
    Takes takes;
};

// As many columns as fit: a cell of 120 takes 128 with its gap, and (1800 - 8) / 128 gives 14. The
// division drops the remainder, so cells and gaps stay within the sheet's width.
Family Square(const std::string& name, int cell, Takes takes)
{
    return {name, float(cell), float(cell), (SquareSheetWidth - SquareGap) / (cell + SquareGap), std::move(takes)};
}

// The length is tested first, because size() is unsigned and the subtraction would wrap round for
// a name shorter than the ending.
bool EndsWith(const std::string& name, const std::string& ending)
{
    return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Finds the pattern anywhere in the name unless it is anchored with ^, and minds the letter case.
bool Matches(const std::string& name, const char* pattern) { return std::regex_search(name, std::regex(pattern)); }

std::vector<Family> Families()
{
    std::vector<Family> families;
    // `faction` is captured as a pointer. It points at a string literal, so the test still works
    // after the loop has ended.
    for (const char* faction : {"federation", "outerrim", "coalition", "dedivez", "pirate"})
        families.push_back({std::string("ships-") + faction, 150, 86, 5, [faction](const PictureOrder& o) {
                                return o.kind == "ship" && o.Option("faction") == faction &&
                                       (EndsWith(o.name, "_l_n.jpg") || EndsWith(o.name, "_l_s.jpg") || EndsWith(o.name, "_l_f1.jpg") ||
                                        EndsWith(o.name, "_r_n.jpg") || EndsWith(o.name, "_scene.jpg"));
                            }});
    // The prefixes stop at "f", so they take in f1, f2 and whatever else follows. An f1 picture
    // can stand on its faction's sheet as well.
    families.push_back({"ships-shots", 150, 86, 8, [](const PictureOrder& o) {
                            return o.kind == "ship" && (StartsWith(o.name, "Federation_Patton_l_f") || StartsWith(o.name, "Dedivez_battleship_r_f") ||
                                                        StartsWith(o.name, "Pirate_Starwolf_l_f") || StartsWith(o.name, "Coalition_Spacestation_l_f"));
                        }});
    families.push_back({"ships-wireframes", 200, 120, 3,
                        [](const PictureOrder& o) { return o.kind == "ship" && (o.Option("view") == "wire" || o.Option("view") == "side"); }});
    families.push_back({"ships-blips", 70, 50, 12, [](const PictureOrder& o) { return o.kind == "ship" && o.Option("view") == "icon"; }});
    // The two planet sheets part at a width of 64. The grey look is kept off this one only; the
    // icons come in any look.
    families.push_back({"places", 235, 170, 6, [](const PictureOrder& o) { return o.kind == "planet" && o.width >= 64 && o.Option("look") != "grey"; }});
    families.push_back({"places-icons", 52, 52, 13, [](const PictureOrder& o) { return o.kind == "planet" && o.width < 64; }});
    families.push_back({"backdrops", 480, 300, 3, [](const PictureOrder& o) { return o.kind == "space"; }});
    families.push_back({"galaxy-stars", 68, 56, 5, [](const PictureOrder& o) { return o.kind == "star"; }});

    families.push_back(Square("skills", 86, [](const PictureOrder& o) { return Matches(o.name, "^(BG_)?Skill_"); }));
    // Here the name alone is not enough, as it is for the skills: the order must be a button too.
    families.push_back(Square("equipment", 120, [](const PictureOrder& o) { return o.kind == "button" && Matches(o.name, "^(BG_)?Equipment_"); }));
    families.push_back(Square("missions", 120, [](const PictureOrder& o) { return Matches(o.name, "^Mission_|^GeneralMissionPic"); }));
    // The ^ belongs to the first alternative, so "TutorialArrow" may stand anywhere in the name.
    families.push_back(Square("events", 210, [](const PictureOrder& o) { return Matches(o.name, "^CombatEvent|TutorialArrow"); }));
    families.push_back(Square("people", 200, [](const PictureOrder& o) { return o.kind == "portrait"; }));
    families.push_back(Square("regalia", 160, [](const PictureOrder& o) {
        // Static, so the set is built once and not for each order tested. Three more pictures are
        // taken by their exact names, whatever their kind.
        static const std::set<std::string> kinds = {"uniform", "insignia", "ribbon", "medal", "wings", "awardplace", "rankbadge"};
        return kinds.count(o.kind) > 0 || o.name == "Blank.jpg" || o.name == "treasurer.jpg" || o.name == "treasure.jpg";
    }));
    families.push_back(Square("windows", 240, [](const PictureOrder& o) { return o.kind == "panel" || o.kind == "ground" || o.kind == "frame" || o.kind == "logotype"; }));
    families.push_back(Square("cities", 235, [](const PictureOrder& o) { return o.kind == "city"; }));
    families.push_back(Square("emblems", 120, [](const PictureOrder& o) { return o.kind == "logo"; }));
    return families;
}

// A glyph of the vocabulary on a face at two sizes: as large as a skill's face and as small as the
// smallest.
Raster GlyphCell(const std::string& name, Lettering& lettering)
{
    // The face is a gradient but a hole takes one flat colour, so the middle between top and
    // bottom comes closest on the whole.
    const Rgb hole = Mix(Style::GlassTop, Style::GlassBottom, 0.5f);
    Raster r(96, 96, FromHex(0x303030));
    r.FillRoundedBox({0, 0, 64, 64}, 8, Style::GlassTop, Style::GlassBottom);
    DrawGlyph(r, lettering, name, {6, 6, 52, 52}, Style::Words, hole);
    // Starts at 68 and ends at 92, clear of the large face, which ends at 64, and inside the cell
    // of 96.
    r.FillRoundedBox({68, 68, 24, 24}, 3, Style::GlassTop, Style::GlassBottom);
    DrawGlyph(r, lettering, name, {70, 70, 20, 20}, Style::Words, hole);
    return r;
}
} // namespace

std::vector<ContactSheet> ContactSheetsOf(const std::vector<PictureOrder>& orders)
{
    std::vector<ContactSheet> sheets;
    ContactSheet glyphs = {"glyphs", 96, 96, (SquareSheetWidth - SquareGap) / (96 + SquareGap), {}};
    // A glyph has no order, so its fingerprint comes from its name. The function copies the name,
    // because it is called after the loop has moved on.
    for (const std::string& name : GlyphNames())
        glyphs.cells.push_back({name, generation::Fingerprint("glyph " + name), [name](Lettering& lettering) { return GlyphCell(name, lettering); }});
    sheets.push_back(std::move(glyphs));

    for (const Family& family : Families()) {
        ContactSheet sheet{family.name, family.cellWidth, family.cellHeight, family.columns, {}};
        for (const PictureOrder& order : orders)
            if (family.takes(order))
                sheet.cells.push_back({order.name.substr(0, order.name.rfind('.')), generation::Fingerprint(order.Key()),
                                       [&order](Lettering& lettering) { return DrawPicture(order, lettering); }});
        // A family that took no order gets no sheet, while the glyphs' sheet is added without this
        // test.
        if (!sheet.cells.empty()) sheets.push_back(std::move(sheet));
    }
    return sheets;
}
