#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/Resources.h"

namespace tarvock {

template <class T>
class Type;

/// The rooms that the random level generator stamps, each a small map of 15 x 9 cells written top row first:
/// "0" is open, "1" rock, "m" spikes and "s" the hero's start. A room's id is the layout character it stands for.
class Rooms {
public:
    static constexpr int ROOM_WIDTH = 15;
    static constexpr int ROOM_HEIGHT = 9;

    /// One template. Making it files it under its id.
    struct Room {
        std::string Id;
        std::string RoomStr;

        Room(std::string id, std::string roomStr);
    };

    /// One of the id's templates, chosen at random.
    static const std::string& GetRoom(char type);
    /// A room of rock only, for the cells of the layout that hold no room.
    static const std::string& GetSolidRoom();

    static std::map<std::string, std::vector<const Room*>>& roomDict();

    static const Room roomTypea_1;
    static const Room roomTypeb_1;
    static const Room roomType1_1;
    static const Room roomType1_2;
    static const Room roomType2_1;
    static const Room roomType3_1;
    static const Room roomType4_1;
    static const Room roomType4_2;
};

/// A room's text, for designers who keep rooms as data.
struct RoomTemplate {
    std::string roomString;

    static void Describe(Type<RoomTemplate>& type);
};

/// The rooms of one id, for designers who keep rooms as data.
class RoomListTemplate final : public DataAsset {
public:
    std::string RoomType;
    std::vector<RoomTemplate> Rooms;

    static void Describe(Type<RoomListTemplate>& type);
};

}  // namespace tarvock
