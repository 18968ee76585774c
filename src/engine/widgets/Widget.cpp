/*
 * Works out how large a widget is and where a rectangle of that size stands in its room.
 */
#include "engine/widgets/Widget.h"

#include "engine/data/Type.h"
#include "engine/widgets/Arrangements.h"

namespace tarvock {

Vec2 Align(Vec2 size, const Rect& room, Anchor anchor) {
    // Rounds right down but up upwards: 10 by 10 centred in 15 by 15 leaves 2.5 each way, giving
    // an offset of (2, 3).
    const Vec2 spare = (room.Size() - size) * FractionOf(anchor);
    return room.min + Vec2(std::floor(spare.x), std::ceil(spare.y));
}

void Widget::Describe(Type<Widget>& type) {
    type.Field("anchor", &Widget::anchor);
    type.Field("size", &Widget::size);
}

Vec2 Widget::SizeWithin(Vec2 parentSize) const {
    // In a parent of 100, 30 stays 30, -20 gives 80 and -120 stops at 0. Content is measured only
    // for 0.
    const auto side = [](float asked, float parentSide, const auto& content) {
        if (asked > 0) return asked;
        return asked < 0 ? std::max(0.0f, parentSide + asked) : content().value_or(parentSide);
    };
    const float width = side(size.x, parentSize.x, [this] { return ContentWidth(); });
    // Width is settled first because the content's height may depend on it.
    return {width, side(size.y, parentSize.y, [&] { return ContentHeight(width); })};
}

std::optional<float> Widget::ContentWidth() const {
    const Ref<Arrangement> arrangement = GetComponent<Arrangement>();
    return arrangement ? std::optional(arrangement->NeededSize({}).x) : std::nullopt;
}

std::optional<float> Widget::ContentHeight(float width) const {
    const Ref<Arrangement> arrangement = GetComponent<Arrangement>();
    return arrangement ? std::optional(arrangement->NeededSize({width, 0}).y) : std::nullopt;
}

}  // namespace tarvock
