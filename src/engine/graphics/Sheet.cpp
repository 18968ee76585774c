/*
 * Loads a picture, cuts it by the YAML file of the same path if there is one, and finds the parts
 * again by name. Loading runs from `Load` through `Cut`, which fills the frames, then the named
 * sprites, then the clips, as each may refer to what was read before it. Lookups split a name at
 * its '#', load the sheet through the resources and search it. Bad data fails at the node that
 * holds it, so a clip that was read has at least one frame and a positive rate.
 */
#include "engine/graphics/Sheet.h"

#include "engine/base/Strings.h"

namespace tarvock {
namespace {

/// Four whole numbers, none of them negative.
template <class Four>
Four ReadFour(const DataNode& node) {
    const auto numbers = node.As<std::vector<int>>();
    // The size is tested first, because the least of an empty list is undefined.
    if (numbers.size() != 4 || std::ranges::min(numbers) < 0) node.Fail("expected four numbers from 0 up");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

Asset<SpriteClip> SpriteClip::Named(const std::string& name) {
    const auto [sheet, part] = Sheet::Locate(name);
    const auto found = sheet->Clips().find(part);
    if (found == sheet->Clips().end()) throw MissingResource(name);
    // The result points at the clip but shares ownership of the whole sheet, so the clip and the
    // `next` it points to live as long as the result does.
    return {sheet, &found->second};
}

const Sprite& SpriteClip::At(double seconds) const {
    // Times before the start count as 0. With 4 frames at 10 per second, 0.65 seconds is step 6: a
    // looping clip shows frame 6 % 4 = 2, another one stays on frame 3. There must be a frame, or
    // both choices break.
    const auto step = static_cast<std::size_t>(std::max(0.0, seconds) * framesPerSecond);
    return frames[loops ? step % frames.size() : std::min(step, frames.size() - 1)];
}

template <>
Asset<SpriteClip> Reader<Asset<SpriteClip>>::Read(const DataNode& node) {
    Asset<SpriteClip> clip;
    if (node && node.Text() != kNone) LoadFor(node, [&] { clip = SpriteClip::Named(node.Text()); });
    return clip;
}

Asset<Sheet> Sheet::Load(const std::string& path) {
    Resources& resources = Use<Resources>();
    const auto sheet = std::make_shared<Sheet>();
    sheet->whole = Sprite::Of(resources.Load<Picture>(path));
    if (resources.FindFile(path, ".yaml")) sheet->Cut(resources.Yaml(path));
    return sheet;
}

std::pair<Asset<Sheet>, std::string> Sheet::Locate(const std::string& name) {
    const std::size_t mark = name.find('#');
    // Without a '#', `mark` is `npos`: the whole name is the path, and the empty part stands for
    // the whole picture.
    return {Use<Resources>().Load<Sheet>(name.substr(0, mark)), mark == std::string::npos ? "" : name.substr(mark + 1)};
}

const Sprite* Sheet::FindSprite(std::string_view part) const {
    if (part.empty()) return &whole;
    // A sprite hides a clip of the same name, and both hide a frame whose number is written the
    // same way.
    if (const auto sprite = sprites.find(part); sprite != sprites.end()) return &sprite->second;
    if (const auto clip = clips.find(part); clip != clips.end()) return &clip->second.frames.front();
    // Text that is not a number becomes -1 and so finds nothing.
    const int number = ParseNumber<int>(part).value_or(-1);
    return number >= 0 && number < std::ssize(frames) ? &frames[number] : nullptr;
}

const Sprite& Sheet::SpriteAt(const DataNode& part) const {
    const Sprite* sprite = FindSprite(part.Text());
    if (!sprite) part.Fail("the sheet has no sprite \"{}\"", part.Text());
    return *sprite;
}

void Sheet::Cut(const DataNode& data) {
    data.AllowKeys({"cell", "pivot", "sprites", "clips"});
    const auto pivot = data["pivot"].As<std::optional<Vec2>>();
    // The sheet's pivot is also given to the whole picture; without one, `Part` puts it in the
    // centre.
    whole = Part(whole.area, pivot);
    if (data["cell"]) CutFrames(data["cell"], pivot);
    for (const auto& [name, sprite] : data["sprites"].Entries())
        sprites.emplace(name.Text(), ReadSprite(sprite, pivot));
    for (const auto& [name, clip] : data["clips"].Entries()) clips.emplace(name.Text(), ReadClip(clip));
    // The links need a second pass, since a clip may be followed by one that was read after it.
    // They point into the map, whose elements do not move when others are added.
    for (const auto& [name, clip] : data["clips"].Entries()) {
        const DataNode next = clip["next"];
        if (!next) continue;
        if (!clips.contains(next.Text())) next.Fail("the sheet has no clip \"{}\"", next.Text());
        clips.at(name.Text()).next = &clips.at(next.Text());
    }
}

void Sheet::CutFrames(const DataNode& cell, std::optional<Vec2> pivot) {
    const auto size = cell.As<std::vector<int>>();
    // A step of 0 would keep the loops below from ending.
    if (size.size() != 2 || !(size[0] >= 1 && size[1] >= 1)) cell.Fail("expected a width and a height");
    // Frames are numbered row by row, and a remainder too small for a cell is left out. A picture
    // of 100 by 40 in cells of 32 by 16 gives 3 columns and 2 rows, so frame 3 starts at (0, 16).
    // Comparing with what is left, not with a sum, keeps huge cell sizes from overflowing.
    for (int y = 0; size[1] <= whole.area.height - y; y += size[1]) {
        for (int x = 0; size[0] <= whole.area.width - x; x += size[0]) {
            frames.push_back(Part({x, y, size[0], size[1]}, pivot));
        }
    }
}

Sprite Sheet::Part(const Area& area, std::optional<Vec2> pivot) const {
    return {whole.picture, area, pivot.value_or(Vec2(area.width, area.height) / 2)};
}

Sprite Sheet::ReadSprite(const DataNode& data, std::optional<Vec2> pivot) const {
    // Plain text is another name for a part that has already been read.
    if (data.IsText()) return SpriteAt(data);
    if (data.IsMap()) data.AllowKeys({"rect", "pivot", "border"});
    const DataNode rect = data.IsMap() ? data.Required("rect") : data;
    const auto area = ReadFour<Area>(rect);
    // No number is negative here, so the subtractions cannot overflow as sums could. A corner
    // beyond the picture leaves a negative remainder, which fails even a width of 0.
    if (area.width > whole.area.width - area.x || area.height > whole.area.height - area.y) {
        rect.Fail("the rectangle reaches outside the picture");
    }
    if (!data.IsMap()) return Part(area, pivot);

    // A sprite's own pivot goes before the sheet's.
    Sprite sprite = Part(area, data["pivot"] ? data["pivot"].As<Vec2>() : pivot);
    if (const DataNode rim = data["border"]) {
        const Border& border = sprite.border = ReadFour<Border>(rim);
        // At least one pixel must remain between the rims: 8 and 8 on a width of 16 fail, 8 and 7
        // pass.
        if (border.left >= area.width - border.right || border.top >= area.height - border.bottom) {
            rim.Fail("the border leaves no middle");
        }
    }
    return sprite;
}

SpriteClip Sheet::ReadClip(const DataNode& data) const {
    constexpr float kHighestRate = 1000;
    data.AllowKeys({"frames", "fps", "loop", "next", "events"});
    SpriteClip clip;
    for (const DataNode& frame : data.Required("frames").OneOrMany()) clip.frames.push_back(SpriteAt(frame));
    if (clip.frames.empty()) data.Fail("a clip needs a frame");
    clip.framesPerSecond = data["fps"].Or(clip.framesPerSecond);
    // `Length` divides by the rate, so 0 must not get through.
    if (clip.framesPerSecond <= 0 || clip.framesPerSecond > kHighestRate) data["fps"].Fail("not a usable rate");
    clip.loops = data["loop"].Or(clip.loops);
    for (const auto& [step, calls] : data["events"].Entries()) {
        // Steps are checked against the frames, which therefore have to be read first; 4 frames
        // allow steps 0 to 3.
        if (step.As<int>() < 0 || step.As<int>() >= clip.FrameCount()) step.Fail("there is no step {}", step.Text());
        clip.events[step.As<int>()] = calls.As<std::vector<Call>>();
    }
    return clip;
}

}  // namespace tarvock
