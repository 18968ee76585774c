/*
 * Takes pictures for a script and sets the size of the screen. The involved part is Map: it
 * measures the level by its tiles, holds game time, moves the camera across the level in steps of
 * one view, and has ViewAt capture and Paste copy each piece into one large picture.
 */
#include "core/GameManager.h"
#include "driver/Driver.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Compositor.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/scene/TileGrid.h"
#include "world/camera/Parallax.h"

namespace tarvock {
namespace {

// Refuses sides below 1, so "0 200" is an error for both `shot` and `resize`.
Vec2 TakeSize(Words& words) {
    const Vec2 size{words.TakeFloat(), words.TakeFloat()};
    if (size.x < 1 || size.y < 1) throw ScriptError("expected a width and a height");
    return size;
}

/// shot FILE [X Y WIDTH HEIGHT]
void Shot(Driver&, Words& words) {
    const std::string file = words.Take();
    if (words.IsEmpty()) return WritePng(Use<Compositor>().CaptureScreen(), file);
    // "10 20 100 50" captures the world from (10, 20) to (110, 70).
    const Vec2 corner{words.TakeFloat(), words.TakeFloat()};
    WritePng(Use<Compositor>().CaptureWorld({corner, corner + TakeSize(words)}), file);
}

/// Where the current level has tiles.
Rect LevelExtent() {
    const Ref<SceneObject> level = GameManager::Me ? GameManager::Me->CurrentLevel() : nullptr;
    if (!level) throw ScriptError("no level is loaded");
    std::optional<Rect> extent;
    for (const Ref<TileGrid>& grid : level->GetComponentsInChildren<TileGrid>()) {
        const Rect bounds = grid->Bounds();
        // The first grid sets the extent and later ones widen it. Starting from an empty Rect
        // instead would always draw in the origin.
        extent = extent ? extent->Including(bounds.min).Including(bounds.max) : bounds;
    }
    if (!extent) throw ScriptError("the level has no tiles");
    return *extent;
}

/// Shows the world round `centre` as the camera there would, backgrounds included, and game time standing still.
Picture ViewAt(Driver& driver, Camera& camera, Vec2 centre) {
    camera.Owner().SetPosition(centre);
    if (ParallaxManager::Me) ParallaxManager::Me->Owner().SetPosition(centre);
    // One frame lets the moved camera and backgrounds take effect before the capture.
    driver.RunFrames(1);
    return Use<Compositor>().CaptureWorld(camera.View());
}

// Cuts off what sticks out on the right and at the bottom: a part 100 wide, pasted at 250 into a
// picture 320 wide, gives 70 pixels a row. `left` and `top` must not be negative, and `left` not
// beyond the width.
void Paste(const Picture& part, Picture& whole, int left, int top) {
    const PixelRows rows = whole.Rows();
    for (int y = 0; y < part.Height() && top + y < whole.Height(); ++y) {
        const std::span<const Pixel> row = part.Row(y).first(std::min(part.Width(), whole.Width() - left));
        std::ranges::copy(row, rows.Row(top + y).begin() + left);
    }
}

/// map FILE: the whole level at one texel a pixel, a view at a time.
void Map(Driver& driver, Words& words) {
    const std::string file = words.Take();
    const Rect extent = LevelExtent();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw ScriptError("there is no camera");
    // GameManager::Me is there, since LevelExtent throws without it.
    const Ref<FollowCamera> follow = GameManager::Me->followCamera;
    const bool wasFollowing = follow && follow->IsEnabled();
    const Vec2 cameraWas = camera->Owner().Position();
    // While it follows, it could move the camera away from the place that ViewAt sets.
    if (follow) follow->SetEnabled(false);
    HoldKeys({});
    Time::SetHeld(true);

    const Vec2 view = camera->View().Size();
    Picture whole(RoundToInt(extent.Size().x), RoundToInt(extent.Size().y));
    // World y grows upwards but picture rows count downwards, so this starts at the top. For y
    // from 0 to 400 and a view 180 high, the tops are 400, 220 and 40; the last view reaches below
    // the level, and Paste cuts it.
    for (float top = extent.max.y; top > extent.min.y; top -= view.y) {
        for (float left = extent.min.x; left < extent.max.x; left += view.x) {
            // With left 0, top 400 and a view of 320 by 180, the centre is (160, 310).
            const Picture part = ViewAt(driver, *camera, Vec2{left, top} + Vec2{view.x, -view.y} / 2);
            Paste(part, whole, RoundToInt(left - extent.min.x), RoundToInt(extent.max.y - top));
        }
    }

    Time::SetHeld(false);
    camera->Owner().SetPosition(cameraWas);
    if (follow) follow->SetEnabled(wasFollowing);
    // Written last, so that a failing write finds time and camera already restored.
    WritePng(whole, file);
}

}  // namespace

void AddScreenLines(Driver& driver) {
    driver.AddLine("shot", Shot);
    driver.AddLine("map", Map);
    driver.AddLine("resize", [](Driver&, Words& words) { Engine::Get().GetDevice().screenSize = TakeSize(words); });
}

}  // namespace tarvock
