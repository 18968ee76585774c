#pragma once

#include "core/sound/SoundManager.h"
#include "engine/data/DataNode.h"

namespace tarvock {

/// A character's own sounds, written in data as a list of `SoundPair`s.
class SoundTable {
public:
    static SoundTable Read(const DataNode& node);

    /// A key without clips plays nothing.
    void Play(std::string_view key, bool important) const;

private:
    SoundDictionary dictSounds;
};

}  // namespace tarvock
