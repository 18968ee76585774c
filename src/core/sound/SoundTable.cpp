/*
 * Builds a character's table with SoundManager's own builder, so the same rule on repeated keys
 * holds, and hands the chosen clip to the game manager to play.
 */
#include "core/sound/SoundTable.h"

#include "core/GameManager.h"
#include "engine/data/Type.h"

namespace tarvock {

SoundTable SoundTable::Read(const DataNode& node) {
    SoundTable table;
    table.dictSounds = SoundManager::InitializeSoundDictionary(node.As<std::vector<SoundPair>>());
    return table;
}

void SoundTable::Play(std::string_view key, bool important) const {
    if (GameManager::Me) GameManager::Me->PlaySound(SoundManager::GetSound(key, dictSounds), important);
}

}  // namespace tarvock
