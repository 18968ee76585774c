#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/widgets/Widget.h"

namespace tarvock {

/// A sprite or a plain colour.
class Image final : public Widget {
public:
    /// `Natural` centres the sprite at its own size, unless it has a border: then it is `Tiled` like a frame.
    enum class Mode { Natural, Tiled, Stretched, Solid };

    Sprite sprite;
    Color color;
    Mode mode = Mode::Natural;
    /// How much of it is shown, from the left.
    float fill = 1;

    static void Describe(Type<Image>& type);
    void Paint(const Painter& painter, const Frame& frame) const override;

private:
    bool KeepsItsSize() const { return mode == Mode::Natural && sprite.border == Border{}; }
    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;
};

/// Shows the renderer of its object, such as a skeleton or a playing clip, among the widgets instead of in the world.
class Figure final : public Widget {
public:
    void Paint(const Painter& painter, const Frame& frame) const override;

private:
    void OnCreate() override;
    std::optional<float> ContentWidth() const override { return 0; }
    std::optional<float> ContentHeight(float) const override { return 0; }

    Ref<Renderer> renderer;
};

}  // namespace tarvock
