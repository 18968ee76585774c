#pragma once

#include "engine/graphics/Sheet.h"

namespace tarvock {

/// Something that an animation announces: a name, and perhaps a word or a number.
struct SkeletonEvent {
    std::string name;
    std::string text;
    /// `text` as a number; 0 if it is none.
    int number = 0;

    static SkeletonEvent Read(const DataNode& node);
};

/// A figure of small drawn parts, with its skins and its animations (docs/art.md).
struct Skeleton {
    struct Slot {
        std::string name;
        /// The attachment at rest; empty for none.
        std::string attachment;
    };

    /// Where one slot is in a pose, and what it shows if the pose has a say in that.
    struct Part {
        Transform place;
        std::optional<std::string> attachment;
    };

    struct Pose {
        float seconds = 0;
        /// One for each slot.
        std::vector<Part> parts;
        std::vector<SkeletonEvent> events;
    };

    struct Skin {
        std::string name;
        /// Its own, then those common to all skins.
        std::vector<Asset<Sheet>> sheets;

        const Sprite* Find(std::string_view attachment) const;
    };

    using Animations = std::map<std::string, std::vector<Pose>, std::less<>>;

    /// Back to front.
    std::vector<Slot> slots;
    /// The first is the default.
    std::vector<Skin> skins;
    Pose rest;
    Animations animations;
    /// No part of any pose lies further than this from the origin.
    float reach = 0;

    static Asset<Skeleton> Load(const std::string& path);
    bool HasAttachment(std::string_view name) const;
};

}  // namespace tarvock
