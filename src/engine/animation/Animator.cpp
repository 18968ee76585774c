/*
 * Moves an object through named states, each made of a sprite clip, tracks of position, scale and
 * alpha, or both. `Play` is the one way into a state: `SetBool`, `OnEnable` and the `next` of a
 * finished state all go through it. It resets the clock, hands the clip to the cursor and applies
 * the tracks, and `OnAnimate` then carries both on.
 */
#include "engine/animation/Animator.h"

namespace tarvock {
namespace {

template <class V>
float EndOf(const Track<V>& track) {
    return track.empty() ? 0 : track.rbegin()->first;
}

// The track must not be empty, which `ApplyTracks` checks first. Before the first key and after
// the last, the nearest value holds. Between keys the share of time is smoothed: with 0 at second
// 0 and 10 at second 1, time 0.25 gives 0.0625 * 2.5 = 0.15625, so the value is about 1.56.
template <class V>
V ValueAt(const Track<V>& track, float time) {
    const auto after = track.upper_bound(time);
    if (after == track.begin()) return after->second;
    const auto before = std::prev(after);
    if (after == track.end()) return before->second;
    const float t = (time - before->first) / (after->first - before->first);
    return Lerp(before->second, after->second, t * t * (3 - 2 * t));
}

}  // namespace

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("clip", &AnimatorState::clip);
    type.Field("position", &AnimatorState::position);
    type.Field("scale", &AnimatorState::scale);
    type.Field("alpha", &AnimatorState::alpha);
    type.Field("loop", &AnimatorState::loop);
    type.Field("next", &AnimatorState::next);
    type.Field("when", &AnimatorState::when);
    type.Field("unless", &AnimatorState::unless);
}

// The longest part decides, so a short clip does not cut off a longer track. With neither clip nor
// tracks the length is 0.
float AnimatorState::Length() const {
    return std::max({clip ? clip->Length() : 0, EndOf(position), EndOf(scale), EndOf(alpha)});
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("sheet", &Animator::sheet);
    type.Field("states", &Animator::states);
    type.Field("start", &Animator::start);
    type.Field("realTime", &Animator::realTime);
    type.Property("state", &Animator::CurrentState);
    type.Operation("Play", &Animator::Play);
    type.Operation("SetBool", &Animator::SetBool);
}

void Animator::Play(std::string_view name) {
    Prepare();
    const auto found = states.find(name);
    if (found == states.end()) throw std::runtime_error(fmt::format("the animator has no state \"{}\"", name));
    // Refers to the map's own key, not to the argument, which may be a passing string. Entries of
    // a `std::map` stay where they are when others are added, so the pointer below holds too.
    currentName = found->first;
    current = &found->second;
    time = 0;
    length = current->Length();
    cursor.Start(current->clip, current->clip ? GetComponentInChildren<SpriteRenderer>() : nullptr);
    ApplyTracks();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (GetBool(parameter) == value) return;
    if (value) {
        raised.emplace(parameter);
    } else {
        raised.erase(raised.find(parameter));
    }
    if (!IsRunning()) return;
    // If several states answer to the parameter, each is entered in turn and the last by name
    // stays.
    for (const auto& [name, state] : states) {
        if ((value ? state.when : state.unless) == parameter) Play(name);
    }
}

void Animator::OnEnable() {
    if (!current && !start.empty()) Play(start);
    for (const auto& [name, state] : states) {
        if (GetBool(state.when)) Play(name);
    }
}

void Animator::OnAnimate() {
    if (!current) return;
    const float delta = realTime ? Time::RealDelta() : Time::Delta();
    // A state of length 0 does not get in here, so `fmod` has no zero divisor. One that runs past
    // its end still gets its last values, and `next` starts a frame later.
    if (time < length) {
        time += delta;
        if (current->loop) time = std::fmod(time, length);
        ApplyTracks();
    } else if (!current->next.empty()) {
        Play(current->next);
    }
    cursor.Advance(delta);
}

/// Not in `OnCreate`, since other components may ask for a state from theirs.
void Animator::Prepare() {
    if (rest) return;
    // Taken once, before any track moves the object. Taken again later, it would add one offset on
    // top of another.
    rest = Transform{Owner().LocalPosition(), Owner().LocalScale()};
    group = GetComponent<AlphaGroup>();
    renderer = GetComponent<Renderer>();
    if (!sheet) return;
    for (const auto& [name, clip] : sheet->Clips()) states.try_emplace(name, AnimatorState{{sheet, &clip}});
}

void Animator::ApplyTracks() const {
    if (!current->position.empty()) Owner().SetLocalPosition(rest->position + ValueAt(current->position, time));
    if (!current->scale.empty()) Owner().SetLocalScale(rest->scale * ValueAt(current->scale, time));
    if (current->alpha.empty()) return;
    if (group) {
        group->alpha = ValueAt(current->alpha, time);
    } else {
        renderer->SetAlpha(ValueAt(current->alpha, time));
    }
}

}  // namespace tarvock
