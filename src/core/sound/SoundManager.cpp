/*
 * Turns a sound's key into one of its clips and plays it through a single shared source. The
 * look-up table is built once, on creation, and a count of effects, cleared late in each frame,
 * holds back the less important ones. Other audio sources follow the effects volume by polling it.
 */
#include "core/sound/SoundManager.h"

#include "core/GameManager.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kTimeBetweenVolumeChecks = 3;

}  // namespace

void SoundPair::Describe(Type<SoundPair>& type) {
    type.Field("Key", &SoundPair::Key);
    type.Field("Clips", &SoundPair::Clips);
}

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("Sounds", &SoundManager::Sounds);
    type.Field("sfxSource", &SoundManager::sfxSource);
}

void SoundManager::OnCreate() {
    Me = this;
    dictSounds = InitializeSoundDictionary(Sounds);
    SetVolume(GameManager::Me->SFXVol());
}

SoundDictionary SoundManager::InitializeSoundDictionary(const std::vector<SoundPair>& sounds) {
    SoundDictionary dictionary;
    for (const SoundPair& row : sounds) {
        if (!dictionary.emplace(row.Key, row.Clips).second) {
            LogError("The sound key \"{}\" comes twice in one table", row.Key);
            // Rows A, B, A, C give a table of A and B: the first A stays and C is never reached.
            break;
        }
    }
    return dictionary;
}

Asset<Sound> SoundManager::GetSound(std::string_view key, const SoundDictionary& dictSounds) {
    const auto row = dictSounds.find(key);
    // The test for an empty list also keeps the remainder below from dividing by zero.
    if (row == dictSounds.end() || row->second.empty()) return nullptr;
    // Not one of the game's own draws, or a new variant of a sound would change how a recorded run plays out.
    return row->second[Scramble(Time::Frame()) % row->second.size()];
}

// An important effect skips the limit but still counts, so it can use up the room of ordinary
// ones. Effects that are not played do not count.
void SoundManager::PlaySound(const Asset<Sound>& clip, bool important) {
    if (!clip || !sfxSource || !GameManager::Me->SFXOn()) return;
    if (sfxCountThisFrame > MAX_SFX_COUNT_PER_FRAME && !important) return;
    sfxSource->PlayOneShot(*clip);
    ++sfxCountThisFrame;
}

void SoundManager::SetVolume(float volume) {
    if (sfxSource) sfxSource->SetVolume(volume);
}

// Runs on real time, so it goes on while game time is paused. A new volume may take up to 3
// seconds to be noticed.
void SFXAudioSourceEnableDisable::OnFrame() {
    checkTimer -= Time::RealDelta();
    if (checkTimer > 0) return;
    checkTimer = kTimeBetweenVolumeChecks;
    CheckVolume();
}

void SFXAudioSourceEnableDisable::CheckVolume() {
    // The last seen volume starts out empty, which equals no number, so the first check applies
    // the volume whatever it is.
    if (!GameManager::Me || lastSeenSfxVol == GameManager::Me->SFXVol()) return;
    lastSeenSfxVol = GameManager::Me->SFXVol();
    DoStuff();
}

void SFXAudioSourceEnableDisable::DoStuff() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (source && lastSeenSfxVol) source->SetVolume(*lastSeenSfxVol);
}

}  // namespace tarvock
