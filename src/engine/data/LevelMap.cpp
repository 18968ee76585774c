/*
 * Expands a level drawn as rows of characters into ordinary child objects. `MapExpansion` first
 * reads the rows and the fills into sorted cells for each symbol, then walks the legend: a tile
 * meaning collects cells for a grid, an object meaning places one object per cell or per patch.
 * Placed objects wait in their groups until the grids are written, and then join the tree. Map
 * rows count down from the top, while cells count up from the bottom.
 */
#include "engine/data/LevelMap.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/data/Inheritance.h"
#include "engine/data/Read.h"
#include "engine/scene/TileGrid.h"

namespace tarvock {
namespace {

constexpr float kTile = TileGrid::kTileSize;
constexpr char kEmptyCell = '.';

using Cells = std::vector<Cell>;

void Append(Cells& cells, const Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
}

/// Orders cells left to right, then bottom to top, each once.
void SortOnce(Cells& cells) {
    // Duplicates arise where a fill repeats a symbol already there. `unique` drops only
    // neighbours, so the sort must come first, and `Patches` needs the order for its binary
    // search.
    std::ranges::sort(cells);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

DataNode VectorNode(const DataNode& where, Vec2 vector) {
    return where.WithItems({where.WithText(fmt::to_string(vector.x)), where.WithText(fmt::to_string(vector.y))});
}

DataNode WithField(const DataNode& object, std::string_view component, std::string_view field, const DataNode& value) {
    // Missing maps on the way are created, because `With` treats nothing as an empty map.
    return object.With("components",
                       object["components"].With(component, object["components"][component].With(field, value)));
}

/// The object with a tile grid of that size whose cell (0, 0) is the map's `origin`.
DataNode WithTiles(const DataNode& object, const Cells& cells, Cell origin, Cell size) {
    std::vector<std::string> rows(size.y, std::string(size.x, kEmptyCell));
    // Rows run from the top: with origin y 2 and height 3, a cell at y 4 lands in row 0 and one at
    // y 2 in row 2. The cells must lie within origin and size, as the indices are not checked.
    for (Cell cell : cells) rows[size.y - 1 - (cell.y - origin.y)][cell.x - origin.x] = '#';
    return WithField(object, "TileGrid", "rows", object.WithText(fmt::to_string(fmt::join(rows, "\n"))));
}

/// Splits sorted cells into the patches that their sides join, in the order of each patch's first cell.
std::vector<Cells> Patches(const Cells& cells) {
    std::vector<Cells> patches;
    std::vector<bool> taken(cells.size());
    // Ignores a cell that is not in the set or already belongs to a patch, so any neighbour can be
    // offered to it.
    const auto take = [&](Cell cell, Cells& patch) {
        const auto found = std::ranges::lower_bound(cells, cell);
        if (found == cells.end() || *found != cell) return;
        const auto index = static_cast<std::size_t>(found - cells.begin());
        if (taken[index]) return;
        taken[index] = true;
        patch.push_back(cell);
    };
    for (std::size_t first = 0; first < cells.size(); ++first) {
        if (taken[first]) continue;
        Cells& patch = patches.emplace_back();
        take(cells[first], patch);
        // The patch grows from each of its cells in turn.
        for (std::size_t next = 0; next < patch.size(); ++next) {
            // Copies, and a loop by index, because `take` appends to the patch and may move its
            // cells in memory.
            const auto [x, y] = patch[next];
            for (const Cell side : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) take(side, patch);
        }
    }
    return patches;
}

/// The cells of a map as its back wall sees them. A back wall runs on behind what the map puts in front of it, and
/// over a lone empty cell: a cell joins it when, across or up and down, the nearest wall or ground lies on both sides,
/// reached over occupied cells alone, and one of them is wall. What joins counts in turn.
class BackdropGrid {
public:
    // The order matters: `Enclosed` uses `<= Held` to pick the cells that may still become wall.
    enum class Kind : std::uint8_t { Air, Held, Ground, Wall };

    explicit BackdropGrid(Cell size) : size(size), kinds(static_cast<std::size_t>(size.x) * size.y, Kind::Air) {}

    void Mark(Cell cell, Kind kind) {
        if (IsInside(cell)) kinds[IndexOf(cell)] = kind;
    }

    /// Makes wall of every enclosed cell, until none is left, and returns those cells.
    Cells Fill() {
        Cells filled;
        // Each round is marked only after its scan, so the order of scanning does not matter. In a
        // row of wall, air, held and ground, the air cell joins first, as its search passes the
        // held cell; that one joins in the second round, next to the new wall. It ends because
        // cells only ever turn into wall.
        for (std::vector<Cell> joined = Enclosed(); !joined.empty(); joined = Enclosed()) {
            for (const Cell cell : joined) Mark(cell, Kind::Wall);
            filled.insert(filled.end(), joined.begin(), joined.end());
        }
        return filled;
    }

private:
    std::vector<Cell> Enclosed() const {
        std::vector<Cell> enclosed;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Kind kind = At({x, y});
                if (kind <= Kind::Held && (IsEnclosed({x, y}, 1, 0) || IsEnclosed({x, y}, 0, 1)))
                    enclosed.push_back({x, y});
            }
        }
        return enclosed;
    }

    bool IsEnclosed(Cell cell, int dx, int dy) const {
        const Kind ahead = BoundFrom(cell, dx, dy);
        const Kind behind = BoundFrom(cell, -dx, -dy);
        return ahead != Kind::Air && behind != Kind::Air && (ahead == Kind::Wall || behind == Kind::Wall);
    }

    /// The first wall or ground along that way, or air if something else comes first.
    Kind BoundFrom(Cell cell, int dx, int dy) const {
        Cell next{cell.x + dx, cell.y + dy};
        while (At(next) == Kind::Held) next = {next.x + dx, next.y + dy};
        return At(next);
    }

    bool IsInside(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }
    std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.y) * size.x + cell.x; }
    Kind At(Cell cell) const { return IsInside(cell) ? kinds[IndexOf(cell)] : Kind::Air; }

    Cell size;
    std::vector<Kind> kinds;
};

/// One map on its way to being an ordinary tree of objects.
class MapExpansion {
public:
    explicit MapExpansion(const DataNode& level) : level(level), children(level["children"]) {
        ReadMap();
        // Fills come after the map, whose size they are checked against, and before the sorting,
        // which needs all the cells.
        for (const DataNode& fill : level["fill"].Items()) ReadFill(fill);
        for (auto& [symbol, cells] : cellsOf) SortOnce(cells);
    }

    DataNode Expand() {
        for (const auto& [symbol, meanings] : level["legend"].Entries()) {
            if (symbol.Text().size() != 1) symbol.Fail("\"{}\" is more than one character", symbol.Text());
            const auto used = cellsOf.find(symbol.Text().front());
            // A legend may explain symbols that this map does not use; their meanings are not even
            // read.
            if (used == cellsOf.end()) continue;
            for (const DataNode& meaning : meanings.OneOrMany()) Apply(symbol, meaning, used->second);
        }
        // The backdrop reads the cells that the legend has collected and adds to one grid's, so it
        // must run between the legend and the writing of the grids.
        if (const DataNode backdrop = level["backdrop"]) FillBackdrop(backdrop);
        for (const auto& [name, cells] : tilesOf) {
            // Each grid spans the whole map with its origin at cell (0, 0), however few cells it
            // holds.
            children = children.With(name, WithTiles(children[name], cells, {}, size));
        }
        for (const auto& [group, members] : placedIn) Adopt(group, members);
        if (const DataNode outline = level["outline"]) FitOutline(outline);
        return level.With("children", children);
    }

private:
    void ReadMap() {
        const auto lines = Split(level["map"].Text(), '\n');
        // The height must be set before the first `Mark`, which needs it to turn rows into cells.
        size.y = static_cast<int>(lines.size());
        for (int row = 0; row < size.y; ++row) {
            const DataNode where = level["map"].LinesBelow(row + 1);
            const int width = static_cast<int>(lines[row].size());
            if (row > 0 && width != size.x) where.Fail("this row is {} wide, the one above {}", width, size.x);
            size.x = width;
            for (int column = 0; column < width; ++column) Mark(lines[row][column], column, row, where);
        }
    }

    void ReadFill(const DataNode& fill) {
        const auto& items = fill.Items();
        if (items.size() != 3 && items.size() != 5) fill.Fail("expected [symbol, column, row, width, height]");
        const Cell corner{items[1].As<int>(), items[2].As<int>()};
        const Cell extent = items.size() == 5 ? Cell{items[3].As<int>(), items[4].As<int>()} : Cell{1, 1};
        // Subtracting keeps a huge width from overflowing: in a map 10 wide, a fill at column 8
        // may be at most 2 wide.
        if (corner.x < 0 || corner.y < 0 || extent.x > size.x - corner.x || extent.y > size.y - corner.y) {
            fill.Fail("this lies outside the map");
        }
        for (int row = corner.y; row < corner.y + extent.y; ++row) {
            for (int column = corner.x; column < corner.x + extent.x; ++column)
                Mark(items[0].Text()[0], column, row, fill);
        }
    }

    void Mark(char symbol, int column, int row, const DataNode& where) {
        // An empty cell marks nothing, so a fill with this symbol does not clear what the map put
        // there.
        if (symbol == kEmptyCell) return;
        // The legend is searched only the first time a symbol turns up; after that its entry in
        // `cellsOf` is proof enough.
        if (!cellsOf.contains(symbol) && !level["legend"][std::string(1, symbol)]) {
            where.Fail("the legend has no \"{}\"", symbol);
        }
        // In a map 5 rows high, row 0 becomes y 4 and row 4 becomes y 0.
        cellsOf[symbol].push_back({column, size.y - 1 - row});
        held.push_back({column, size.y - 1 - row});
    }

    void Apply(const DataNode& symbol, const DataNode& meaning, const Cells& cells) {
        if (const DataNode tile = meaning["tile"]) {
            meaning.AllowKeys({"tile"});
            // Adds to what is there, because several symbols may feed the same grid.
            return Append(tilesOf[ChildName(tile)], cells);
        }
        // Bases are applied here because `Inherit` on the level goes through its children but not
        // its legend.
        const DataNode object = Identified(Inherit(meaning), meaning, symbol);
        if (object["area"].Or(false)) {
            for (const Cells& patch : Patches(cells)) PlaceArea(object, patch);
        } else {
            // The middle of the cell's bottom edge: cell (3, 2) gives 3.5 tiles across and 2 up.
            for (Cell cell : cells) Place(object, Vec2(cell.x + 0.5f, cell.y) * kTile);
        }
    }

    /// Links find the object by its symbol; it is named after its base.
    static DataNode Identified(const DataNode& object, const DataNode& meaning, const DataNode& symbol) {
        // Read from `meaning`, because `Inherit` has already taken `base` out of `object`.
        const std::vector<DataNode> bases = meaning["base"].OneOrMany();
        const std::string base = bases.empty() ? symbol.Text() : bases.front().Text();
        // The part after the last slash: "props/Lamp" gives "Lamp". Without a slash, npos + 1 is 0
        // and the whole text stays.
        const DataNode name = object["name"] ? object["name"] : symbol.WithText(base.substr(base.rfind('/') + 1));
        return object.With("key", symbol).With("name", name);
    }

    void PlaceArea(const DataNode& object, const Cells& patch) {
        const auto [left, right] = std::ranges::minmax(patch, {}, &Cell::x);
        const auto [lowest, highest] = std::ranges::minmax(patch, {}, &Cell::y);
        const Cell origin{left.x, lowest.y};
        // One is added because both ends count: a patch from x 2 to x 4 is 3 wide. The object goes
        // to the patch's lower left corner, and its grid starts there too.
        const Cell extent{right.x + 1 - origin.x, highest.y + 1 - origin.y};
        Place(WithTiles(object, patch, origin, extent), Vec2(origin.x, origin.y) * kTile);
    }

    void FillBackdrop(const DataNode& backdrop) {
        const std::vector<DataNode> names = backdrop.OneOrMany();
        BackdropGrid grid(size);
        // A later mark replaces an earlier one, so held cells go first, then the grounds, and the
        // wall last. Where grids overlap, the one named first wins.
        for (const Cell cell : held) grid.Mark(cell, BackdropGrid::Kind::Held);
        for (std::size_t index = names.size(); index-- > 0;) {
            const auto kind = index == 0 ? BackdropGrid::Kind::Wall : BackdropGrid::Kind::Ground;
            for (const Cell cell : tilesOf[ChildName(names[index])]) grid.Mark(cell, kind);
        }
        Append(tilesOf[ChildName(names.front())], grid.Fill());
    }

    void Place(const DataNode& object, Vec2 position) {
        // The object's own `at` is an offset from the place the map gives it.
        const DataNode at = VectorNode(object, position + object["at"].Or(Vec2{}));
        // The name is checked while `children` holds only the level's own children, so a placed
        // object cannot serve as a group. The empty name stands for the level itself.
        placedIn[object["group"] ? ChildName(object["group"]) : ""].push_back({object["name"], object.With("at", at)});
    }

    void Adopt(const std::string& group, const std::vector<DataNode::Entry>& members) {
        const auto joined = [&](const DataNode& siblings) {
            std::vector<DataNode::Entry> all = siblings.Entries();
            // Appended, not set through `With`, because objects placed from one symbol share a
            // name and each would replace the one before.
            all.insert(all.end(), members.begin(), members.end());
            return level.WithEntries(std::move(all));
        };
        children = group.empty()
                       ? joined(children)
                       : children.With(group, children[group].With("children", joined(children[group]["children"])));
    }

    void FitOutline(const DataNode& outline) {
        const Vec2 extent = Vec2(size.x, size.y) * kTile;
        // A map of 10 by 6 tiles gets a size of 10 by 6 tiles and an offset of 5 by 3.
        const DataNode sized =
            WithField(children[ChildName(outline)], "BoxCollider", "size", VectorNode(outline, extent));
        children =
            children.With(outline.Text(), WithField(sized, "BoxCollider", "offset", VectorNode(outline, extent / 2)));
    }

    const std::string& ChildName(const DataNode& name) const {
        if (!children[name.Text()]) name.Fail("the level has no child \"{}\"", name.Text());
        return name.Text();
    }

    // Only a reference, so the node given to the constructor must outlive this object.
    const DataNode& level;
    // Starts as the level's own children and collects every change, while `level` stays as it was
    // read.
    DataNode children;
    Cell size;
    /// Each symbol's cells, sorted once the map is read.
    std::map<char, Cells> cellsOf;
    /// The cells that hold anything, and each tile grid's, in no order and perhaps more than once.
    Cells held;
    std::map<std::string, Cells> tilesOf;
    std::map<std::string, std::vector<DataNode::Entry>> placedIn;
};

}  // namespace

DataNode ExpandLevelMap(const DataNode& object) {
    DataNode expanded = object["map"] ? MapExpansion(object).Expand() : object;
    // These keys steer the expansion and mean nothing after it. Placed objects still carry `group`
    // and `area` when they come through here as children, so the keys are dropped even from an
    // object without a map.
    for (std::string_view key : {"map", "legend", "fill", "backdrop", "outline", "group", "area"}) {
        if (expanded[key]) expanded = expanded.Without(key);
    }
    return expanded;
}

}  // namespace tarvock
