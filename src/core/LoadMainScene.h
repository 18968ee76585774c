#pragma once

#include "engine/data/Template.h"

namespace tarvock {

/// All there is to the boot scene: it has the main scene take its place.
class LoadMainScene final : public Component {
private:
    void OnStart() override { Use<SceneLoader>().Load("Main"); }
};

}  // namespace tarvock
