/*
 * Makes a level's layout by a random walk over a grid of rooms and writes it as one string.
 * GenerateRandomLevel places the start, then repeatedly asks Step for a next room and keeps it if
 * its cell is free, staying off the outer rim. Step also retypes the room being left, so types are
 * settled only when OpenToNeighbours has run over the finished walk, and WriteLayout must come
 * after it.
 */
#include "world/generator/RandomLevelUtil.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace tarvock {
namespace {

/// A walk that keeps failing is given up, a room at a time.
constexpr int kMaxRetries = 100;
// These are cumulative bounds for a single draw and must keep rising: 0.45 is not below 0.3 but is
// below 0.6, so it means down. A draw of 0.9 or more goes right and up.
constexpr float kUpChance = 0.3f;
constexpr float kDownChance = 0.6f;
constexpr float kRightChance = 0.8f;
constexpr float kRightDownChance = 0.9f;

using Position = std::pair<int, int>;

/// Where the walk would go next from `current`, and as what kind of room. Going up or down also changes what the
/// current room must be, whether or not the move is taken.
RandomLevelUtil::Room Step(RandomLevelUtil::Room& current, int startColumn) {
    const auto [x, y] = std::pair(current.X, current.Y);
    // The first move is to the right, and the walk never comes back to this column. So the start
    // keeps its type 'a', and a layout has just one start.
    if (current.X == startColumn) return {x + 1, y, '1', nullptr};
    const float draw = Random::Value();
    if (draw < kUpChance) {
        current.Type = '4';
        return {x, y - 1, '2', nullptr};
    }
    if (draw < kDownChance) {
        if (current.Type == '1') current.Type = '2';
        return {x, y + 1, '3', nullptr};
    }
    if (draw < kRightChance) return {x + 1, y, '1', nullptr};
    if (draw < kRightDownChance) return {x + 1, y + 1, '1', nullptr};
    return {x + 1, y - 1, '1', nullptr};
}

/// Rooms with a neighbour above or below need an opening on that side.
void OpenToNeighbours(std::deque<RandomLevelUtil::Room>& rooms, const std::map<Position, RandomLevelUtil::Room*>& at) {
    // The start is skipped to keep its 'a'. A room with neighbours on both sides becomes '3', as
    // below is tested first; that suits it, since the '3' room is open along its top and bottom
    // rows alike.
    for (auto room = std::next(rooms.begin()); room != rooms.end(); ++room) {
        if (at.contains({room->X, room->Y + 1})) {
            room->Type = '3';
        } else if (at.contains({room->X, room->Y - 1})) {
            room->Type = '2';
        }
    }
}

std::optional<std::string> WriteLayout(const std::deque<RandomLevelUtil::Room>& rooms, int width, int height) {
    std::string layout(static_cast<std::size_t>(width * height), '0');
    for (const RandomLevelUtil::Room& room : rooms) {
        // With a width of 10, the room at column 3, row 2 is character 23.
        const int index = room.X + room.Y * width;
        if (index < 0 || index >= std::ssize(layout)) {
            LogError("RoomPos is out of range: {}. StrLength: {} ({} * {}).X: {}, Y: {}", index, layout.size(), width,
                     height, room.X, room.Y);
            LogError("Level string so far: {}", layout);
            return std::nullopt;
        }
        layout[index] = room.Type;
    }
    return layout;
}

}  // namespace

// Only a room made with a predecessor links itself in. The candidates from Step pass null, so a
// rejected one leaves no pointer to itself behind.
RandomLevelUtil::Room::Room(int x, int y, char type, Room* previous) : X(x), Y(y), Type(type), Previous(previous) {
    if (previous) previous->Next = this;
}

std::optional<std::string> RandomLevelUtil::GenerateRandomLevel(int maxLevelWidth, int maxLevelHeight, int numRooms,
                                                                int startX, int startY) {
    const int width = maxLevelWidth;
    const int height = maxLevelHeight;
    // A deque keeps its elements in place as it grows at the end, which the pointers in the map,
    // in current and between the rooms rely on.
    std::deque<Room> rooms;
    std::map<Position, Room*> at;
    const int startColumn = startX == -1 ? Random::Range(1, width - 1) : 1;
    const int startRow = startY == -1 ? Random::Range(1, height - 1) : 1;
    Room* current = &rooms.emplace_back(startColumn, startRow, 'a', nullptr);
    at[{startColumn, startRow}] = current;

    int retries = 0;
    for (int placed = 0; placed < numRooms;) {
        Room next = Step(*current, startColumn);
        if (next.Y >= height - 1 || next.Y <= 0) {
            // The height must be at least 3, or the clamp's bounds cross. With a height of 6,
            // going up from (4, 1) gives (4, 0), which is clamped back onto the current room and
            // then moved to (5, 1).
            next.Y = std::clamp(next.Y, 1, height - 2);
            // A move up or down that the rim stops goes right instead.
            if (next.X == current->X) ++next.X;
        }
        if (next.X >= width - 1) break;
        if (retries >= kMaxRetries) {
            LogError(
                "Retry attempt exceeded {}. Skipping room. Room counts: {}. curX: {}, curY: {}, lastCurX: {}, "
                "lastCurY: {}",
                kMaxRetries, rooms.size(), next.X, next.Y, current->X, current->Y);
            // A skipped try counts towards numRooms, so that the loop is sure to end.
            ++placed;
            continue;
        }
        if (at.contains({next.X, next.Y})) {
            ++retries;
            continue;
        }
        current = &rooms.emplace_back(next.X, next.Y, next.Type, current);
        at[{next.X, next.Y}] = current;
        retries = 0;
        ++placed;
    }
    OpenToNeighbours(rooms, at);
    return WriteLayout(rooms, width, height);
}

}  // namespace tarvock
