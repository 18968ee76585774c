/*
 * Holds the room templates and finds them by id. Each static Room adds its own address to the
 * dictionary while the program's statics are set up, and GetRoom later picks one of those filed
 * under a character. A new template therefore needs only a declaration and a definition here, but
 * its text must come to 15 by 9 characters without the line breaks, because the generator works
 * out rows by counting.
 */
#include "world/generator/Rooms.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/data/Type.h"

namespace tarvock {

Rooms::Room::Room(std::string id, std::string roomStr) : Id(std::move(id)), RoomStr(std::move(roomStr)) {
    // The key is the member Id, as the parameter has been moved from. The dictionary keeps a bare
    // pointer, so a Room must live as long as it is looked up, as the static ones do.
    roomDict()[Id].push_back(this);
}

std::map<std::string, std::vector<const Rooms::Room*>>& Rooms::roomDict() {
    // A local static is made on first use, so it is ready for the first Room constructor whatever
    // the order of static setup.
    static std::map<std::string, std::vector<const Room*>> rooms;
    return rooms;
}

const std::string& Rooms::GetRoom(char type) {
    const auto found = roomDict().find(std::string(1, type));
    // An id without templates throws, so a character added to the layouts needs a room here first.
    if (found == roomDict().end()) throw std::logic_error(fmt::format("No room has the id \"{}\"", type));
    return Random::Pick(found->second)->RoomStr;
}

const std::string& Rooms::GetSolidRoom() {
    // That is 15 * 9 = 135 characters, with no line breaks to strip.
    static const std::string solidRoomStr(ROOM_WIDTH * ROOM_HEIGHT, '1');
    return solidRoomStr;
}

// The start: a ledge to drop from, and a way out to the right.
const Rooms::Room Rooms::roomTypea_1{"a", R"(
    111111111111111
    111111110000000
    111100000000000
    111000000000000
    111000000000000
    11100000000s000
    111m00000000000
    1111mm000000000
    111111111111111)"};

// A way in from the left that ends in a wall.
const Rooms::Room Rooms::roomTypeb_1{"b", R"(
    111111111111111
    111111111111111
    000000000001111
    000000000000111
    000000000000011
    000000000000011
    000000000000011
    000000000001111
    111111111111111)"};

// Passages from left to right.
const Rooms::Room Rooms::roomType1_1{"1", R"(
    111111001111111
    000000000000011
    000000000000000
    000000000000000
    000000011100000
    000000000000000
    000000000000000
    111100000000011
    111mmmmmmmmm111)"};

// Rows 3 and 4, counted from 0 at the top, are open at both sides here and in the other "1" room,
// so either can follow the other.
const Rooms::Room Rooms::roomType1_2{"1", R"(
    111100000011111
    111110000111111
    111000000001111
    000000000000000
    000000000000000
    110000000000000
    111110001100111
    111111111111111
    111111111111111)"};

// Open to the room above.
const Rooms::Room Rooms::roomType2_1{"2", R"(
    111111001111111
    000000000000011
    000000000000000
    000000000000000
    000000000000000
    000000000000000
    000000000000000
    111100000000011
    111110000001111)"};

// Open to the room below.
const Rooms::Room Rooms::roomType3_1{"3", R"(
    000000000000000
    111110000000000
    111000000000000
    000000000111111
    111100000000111
    000000000000000
    000011111000000
    000111100000000
    000000000000000)"};

// A shaft through the rock.
const Rooms::Room Rooms::roomType4_1{"5", R"(
    111110000011111
    111111000001111
    111000000000111
    110000000001111
    110000011111111
    110000000111111
    111111100011111
    111110000001111
    111110000001111)"};

// Where the way turns upwards.
const Rooms::Room Rooms::roomType4_2{"4", R"(
    111110000011111
    111111000001111
    111000000000111
    000000000000000
    001111100000000
    001100000001100
    111100011111100
    111100000111111
    111110000011111)"};

void RoomTemplate::Describe(Type<RoomTemplate>& type) {
    type.Field("roomString", &RoomTemplate::roomString);
}

void RoomListTemplate::Describe(Type<RoomListTemplate>& type) {
    type.Field("RoomType", &RoomListTemplate::RoomType);
    type.Field("Rooms", &RoomListTemplate::Rooms);
}

}  // namespace tarvock
