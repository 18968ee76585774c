#pragma once

#include <set>

#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/AlphaGroup.h"

namespace tarvock {

/// Values by the second at which they are reached; between two it eases from one to the other.
template <class V>
using Track = std::map<float, V>;

/// What an animator shows while it is in one state.
struct AnimatorState {
    Asset<SpriteClip> clip;
    /// Added to the object's position at rest, and multiplied with its scale at rest.
    Track<Vec2> position;
    Track<Vec2> scale;
    /// Of the object's `AlphaGroup`, or else of its renderer.
    Track<float> alpha;
    bool loop = false;
    /// The state that follows when this one has run its length.
    std::string next;
    /// The parameter that leads here when it is set, and the one that does when it is cleared.
    std::string when;
    std::string unless;

    static void Describe(Type<AnimatorState>& type);
    float Length() const;
};

/// Plays named states on its object, when asked or when a boolean parameter changes.
class Animator final : public Component {
public:
    /// Each of its clips is a state of the same name, unless `states` has one.
    Asset<Sheet> sheet;
    std::map<std::string, AnimatorState, std::less<>> states;
    /// The state to begin in.
    std::string start;
    /// Goes on while the game is paused.
    bool realTime = false;

    static void Describe(Type<Animator>& type);

    /// From its beginning. Throws if there is no such state.
    void Play(std::string_view name);
    std::string_view CurrentState() const { return currentName; }
    float CurrentLength() const { return length; }

    /// A state whose `when` is set is also entered each time the object is switched on.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const { return raised.contains(parameter); }

private:
    void OnEnable() override;
    void OnAnimate() override;

    void Prepare();
    void ApplyTracks() const;

    std::set<std::string, std::less<>> raised;
    const AnimatorState* current = nullptr;
    std::string_view currentName;
    float time = 0;
    float length = 0;
    ClipCursor cursor;
    std::optional<Transform> rest;
    Ref<AlphaGroup> group;
    Ref<Renderer> renderer;
};

}  // namespace tarvock
