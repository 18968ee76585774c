#include "driver/Driver.h"
#include "engine/graphics/Compositor.h"

namespace tarvock {
namespace {

Vec2 TakeSize(Words& words) {
    const Vec2 size{words.TakeFloat(), words.TakeFloat()};
    if (size.x < 1 || size.y < 1) throw ScriptError("expected a width and a height");
    return size;
}

/// shot FILE [X Y WIDTH HEIGHT]
void Shot(Driver&, Words& words) {
    const std::string file = words.Take();
    if (words.IsEmpty()) return WritePng(Use<Compositor>().CaptureScreen(), file);
    const Vec2 corner{words.TakeFloat(), words.TakeFloat()};
    WritePng(Use<Compositor>().CaptureWorld({corner, corner + TakeSize(words)}), file);
}

}  // namespace

void AddScreenLines(Driver& driver) {
    driver.AddLine("shot", Shot);
    driver.AddLine("resize", [](Driver&, Words& words) { Engine::Get().GetDevice().screenSize = TakeSize(words); });
}

}  // namespace tarvock
