#include "core/LevelInfo.h"

#include "core/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"

namespace tarvock {

void LevelInfo::Describe(Type<LevelInfo>& type) {
    type.Field("IsBossLevel", &LevelInfo::IsBossLevel);
    type.Field("BossName", &LevelInfo::BossName);
}

}  // namespace tarvock
