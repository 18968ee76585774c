#pragma once

#include "engine/data/EventList.h"
#include "engine/graphics/Sprite.h"

namespace tarvock {

/// Sprites shown one after another at a steady rate.
struct SpriteClip {
    std::vector<Sprite> frames;
    float framesPerSecond = 10;
    bool loops = true;
    /// The clip of the same sheet that follows one that does not loop.
    const SpriteClip* next = nullptr;
    /// What is called when a frame is reached.
    std::map<int, std::vector<Call>> events;

    /// By a name such as "Art/Pickups/Coin#Idle". Throws if there is none.
    static Asset<SpriteClip> Named(const std::string& name);

    int FrameCount() const { return static_cast<int>(frames.size()); }
    float Length() const { return FrameCount() / framesPerSecond; }
    /// A clip that does not loop holds its last frame.
    const Sprite& At(double seconds) const;
};

template <>
Asset<SpriteClip> Reader<Asset<SpriteClip>>::Read(const DataNode& node);

/// A picture, cut into frames, named sprites and clips by the file beside it (docs/art.md).
class Sheet {
public:
    template <class Part>
    using ByName = std::map<std::string, Part, std::less<>>;

    static Asset<Sheet> Load(const std::string& path);
    /// The sheet and the name of the part that "path#part" means.
    static std::pair<Asset<Sheet>, std::string> Locate(const std::string& name);

    /// By name or frame number; a clip's name gives its first frame, and no name the whole picture.
    const Sprite* FindSprite(std::string_view part) const;
    /// Fails at `part` if there is none.
    const Sprite& SpriteAt(const DataNode& part) const;
    const ByName<Sprite>& Sprites() const { return sprites; }
    const ByName<SpriteClip>& Clips() const { return clips; }

private:
    void Cut(const DataNode& data);
    void CutFrames(const DataNode& cell, std::optional<Vec2> pivot);
    Sprite Part(const Area& area, std::optional<Vec2> pivot) const;
    Sprite ReadSprite(const DataNode& data, std::optional<Vec2> pivot) const;
    SpriteClip ReadClip(const DataNode& data) const;

    Sprite whole;
    std::vector<Sprite> frames;
    ByName<Sprite> sprites;
    ByName<SpriteClip> clips;
};

}  // namespace tarvock
