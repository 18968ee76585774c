#pragma once

#include <optional>
#include <string>

namespace tarvock {

/// Lays out the rooms of a random level by a walk that starts near the left and only ever goes right, up or down.
class RandomLevelUtil {
public:
    /// A room of the walk, at a column and a row of the layout counted from the top left.
    struct Room {
        int X = 0;
        int Y = 0;
        char Type = '0';
        Room* Previous = nullptr;
        Room* Next = nullptr;

        Room(int x, int y, char type, Room* previous);
    };

    /// One character a room, row by row from the top: "0" for no room, "a" for the start, and the digits for the
    /// rooms of the walk. A start of -1 is chosen at random, anything else is the first column or row inside the rim.
    /// Nothing when a room falls outside the layout.
    static std::optional<std::string> GenerateRandomLevel(int maxLevelWidth, int maxLevelHeight, int numRooms,
                                                          int startX, int startY);
};

}  // namespace tarvock
