/*
 * Reads a tileset and draws tiles from it by a set of open neighbours, with sides in the low four
 * bits and diagonals in the next four. `ReadTiles` fills every empty list of variants from the
 * "none" tiles, so `DrawTile` can index without testing. Variants and scatter are chosen by a hash
 * of the place, so nothing about the choice has to be stored and it stays the same from frame to
 * frame. Corners and scatter are optional.
 */
#include "engine/graphics/Tileset.h"

namespace tarvock {
namespace {

// A letter's position is the number of its bit, so this order must match the constants below and
// `kNeighbours`.
constexpr std::string_view kSideLetters = "NESW";
constexpr Tileset::Neighbours kNorth = 1, kEast = 2, kSouth = 4, kWest = 8;

struct Corner {
    std::string_view name;
    Tileset::Neighbours sides;
};
// In the order of the diagonal bits: entry 0 belongs to bit 4, entry 3 to bit 7. `corners` is
// indexed the same way.
constexpr std::array<Corner, 4> kCorners{
    {{"NE", kNorth | kEast}, {"SE", kSouth | kEast}, {"SW", kSouth | kWest}, {"NW", kNorth | kWest}}};

/// The same for a place every time, and unlike its neighbours'.
std::uint64_t DiceAt(Vec2 place) {
    // The cast to unsigned keeps a negative y in the low half; sign extension would flip the bits
    // of x.
    return Scramble(static_cast<std::uint64_t>(FloorToInt(place.x)) << 32 ^ static_cast<unsigned>(FloorToInt(place.y)));
}

Tileset::Neighbours ReadSides(const DataNode& name) {
    Tileset::Neighbours sides = 0;
    for (const char letter : name.Text()) {
        const std::size_t side = kSideLetters.find(letter);
        if (side == std::string_view::npos) name.Fail("unknown sides \"{}\"", name.Text());
        // "NE" gives 1 | 2 = 3; the order of letters does not matter.
        sides |= 1U << side;
    }
    return sides;
}

/// The cell without its halves along open sides, whose rims a corner must not paint over.
Rect AwayFrom(Tileset::Neighbours open, const Rect& cell) {
    // With only the west open, the left half goes and the right half remains.
    const Vec2 centre = cell.Centre();
    return {{open & kWest ? centre.x : cell.min.x, open & kSouth ? centre.y : cell.min.y},
            {open & kEast ? centre.x : cell.max.x, open & kNorth ? centre.y : cell.max.y}};
}

void DrawInCell(const Painter& painter, const Sprite& sprite, const Rect& cell, const Ink& ink) {
    // The sprite is placed by the cell's lower corner and its own pivot is not used. A corner the
    // file does not give is an empty sprite and is skipped.
    if (sprite) painter.Draw(*sprite.picture, sprite.area, {}, {cell.min}, ink);
}

}  // namespace

Asset<Tileset> Tileset::Load(const std::string& path) {
    const DataNode data = Use<Resources>().Yaml(path);
    data.AllowKeys({"sheet", "tiles", "corners", "scatter"});
    const auto sheet = data.Required("sheet").As<Asset<Sheet>>();
    if (!sheet) data.Fail("a tileset needs a sheet");

    const auto tileset = std::make_shared<Tileset>();
    tileset->ReadTiles(data.Required("tiles"), *sheet);
    data["corners"].AllowKeys({"NE", "SE", "SW", "NW"});
    for (int corner = 0; corner < kSideCount; ++corner) {
        if (const DataNode frame = data["corners"][kCorners[corner].name]) {
            tileset->corners[corner] = sheet->SpriteAt(frame);
        }
    }
    const DataNode scatter = data["scatter"];
    scatter.AllowKeys({"above", "below", "on"});
    tileset->above = Scatter::Read(scatter["above"]);
    tileset->below = Scatter::Read(scatter["below"]);
    tileset->on = Scatter::Read(scatter["on"]);
    return tileset;
}

void Tileset::ReadTiles(const DataNode& data, const Sheet& sheet) {
    for (const auto& [name, frames] : data.Entries()) {
        // "deep" is for tiles with no open neighbour at all. "none" means no open side, so it also
        // serves tiles with just a diagonal open.
        auto& variants = name.Text() == "deep" ? deep : bySides[name.Text() == kNone ? 0 : ReadSides(name)];
        for (const DataNode& frame : frames.OneOrMany()) variants.push_back(sheet.SpriteAt(frame));
    }
    if (bySides[0].empty()) data.Fail("a tileset needs a tile for \"none\"");
    for (auto& variants : bySides) {
        if (variants.empty()) variants = bySides[0];
    }
    if (deep.empty()) deep = bySides[0];
}

void Tileset::DrawTile(const Painter& painter, const Rect& cell, Neighbours open, const Ink& ink) const {
    const std::vector<Sprite>& variants = open == 0 ? deep : bySides[open & kAllSides];
    DrawInCell(painter, variants[DiceAt(cell.min) % variants.size()], cell, ink);
    for (int corner = 0; corner < kSideCount; ++corner) {
        const bool isDiagonalOpen = open >> (kSideCount + corner) & 1;
        // A corner is drawn only where the diagonal is open and both sides next to it are closed.
        // For 20, south and north-east, the tile is `bySides[4]` and the NE corner is added,
        // clipped to the upper half. For 17, north and north-east, the open north side leaves the
        // corner out.
        if (!isDiagonalOpen || (open & kCorners[corner].sides)) continue;
        DrawInCell(painter.Clipped(AwayFrom(open, cell)), corners[corner], cell, ink);
    }
}

void Tileset::DrawScatter(const Painter& painter, const Rect& cell, Neighbours open, const Ink& ink) const {
    if (open & kNorth) above.Draw(painter, {cell.Centre().x, cell.max.y}, ink);
    if (open & kSouth) below.Draw(painter, {cell.Centre().x, cell.min.y}, ink);
    // This needs all eight neighbours closed; a single open diagonal is enough to prevent it.
    if (open == 0) on.Draw(painter, cell.Centre(), ink);
}

Tileset::Scatter Tileset::Scatter::Read(const DataNode& data) {
    data.AllowKeys({"chance", "sprites"});
    return {data["chance"].Or(0.0f), data["sprites"].As<std::vector<Sprite>>()};
}

void Tileset::Scatter::Draw(const Painter& painter, Vec2 place, const Ink& ink) const {
    constexpr int kFaces = 1000;
    const std::uint64_t dice = DiceAt(place);
    // The empty list must be caught before the remainder below. A chance of 0 never draws.
    if (sprites.empty() || dice % kFaces >= chance * kFaces) return;
    // The last three digits decide whether to draw and the rest which sprite, so the two do not
    // depend on each other. Dice of 7123 with a chance of 0.25 pass, as 123 < 250, and choose
    // sprite 7 % 3 = 1 of three.
    painter.Draw(sprites[dice / kFaces % sprites.size()], {place}, ink);
}

}  // namespace tarvock
