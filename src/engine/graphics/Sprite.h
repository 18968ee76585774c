#pragma once

#include "engine/graphics/Picture.h"

namespace tarvock {

class DataNode;

/// The widths of the rim that keeps its size when a sprite is drawn larger.
struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const Border&) const = default;
};

/// A part of a picture, with the point of it that goes where its object is. An empty one draws nothing.
struct Sprite {
    std::shared_ptr<const Picture> picture;
    Area area;
    /// From the bottom-left corner of the area.
    Vec2 pivot;
    Border border;

    /// The whole of a picture, with the pivot in its centre.
    static Sprite Of(const std::shared_ptr<const Picture>& whole);
    /// By a name such as "Art/UI/Icons#Coin". Throws if there is none.
    static Sprite Named(const std::string& name);
    static Sprite Read(const DataNode& node);

    Vec2 Size() const { return Vec2(area.width, area.height); }
    /// Relative to the pivot.
    Rect Bounds() const { return {-pivot, Size() - pivot}; }

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace tarvock
