/*
 * Registers the classes of enemies, bosses and quest characters under text names, so that objects
 * described in data can be built from them. It holds no state and does its work in one call, which
 * has to come before any data that uses these names is read.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/EnemyStaticLavaWorm.h"
#include "enemies/FacePlayer.h"
#include "enemies/Knights.h"
#include "enemies/Spawners.h"
#include "enemies/Survival.h"
#include "enemies/WallCrawlerEnemy.h"
#include "enemies/WormEnemy.h"
#include "enemies/bosses/BossDarkKnight.h"
#include "enemies/bosses/BossEnemy.h"
#include "enemies/bosses/BossFallenKing.h"
#include "enemies/bosses/BossRedWizard.h"
#include "enemies/bosses/BossWizardKing.h"
#include "enemies/bosses/Dragons.h"
#include "enemies/bosses/WizardKingAbilities.h"
#include "enemies/wizard/DarizaridBossFightHelper.h"
#include "enemies/wizard/QuestGiver.h"

namespace tarvock {

// Each name is a plain string, not tied to its class by the compiler. Renaming a class must leave
// its string alone, or data that uses the old name no longer finds it.
void AddEnemyTypes() {
    Types::Add<EnemyDashingKnight>("EnemyDashingKnight");
    Types::Add<EnemyJumpingKnight>("EnemyJumpingKnight");
    Types::Add<WallCrawlerEnemy>("WallCrawlerEnemy");
    Types::Add<WormEnemy>("WormEnemy");
    Types::Add<EnemyStaticLavaWorm>("EnemyStaticLavaWorm");
    Types::Add<EnemySpawner>("EnemySpawner");
    Types::Add<EnemySpawnerOnTrigger>("EnemySpawnerOnTrigger");
    // A plain component rather than an enemy, so data can add it to other objects that should look
    // at the player.
    Types::Add<FacePlayer>("FacePlayer");
    Types::Add<SurvivalModeLevelManager>("SurvivalModeLevelManager");
    Types::Add<SurvivalEnemyMelee>("SurvivalEnemyMelee");

    Types::Add<BossEnemy>("BossEnemy");
    Types::Add<BossTemplateScript>("BossTemplateScript");
    Types::Add<BossRedWizard>("BossRedWizard");
    Types::Add<BossDarkKnight>("BossDarkKnight");
    Types::Add<BossFallenKing>("BossFallenKing");
    // Boss attacks are types of their own, registered beside the boss they serve.
    Types::Add<GroundSword_FallenKing>("GroundSword_FallenKing");
    Types::Add<BossWizardKing>("BossWizardKing");
    Types::Add<MultiAngleFireballs_WizardKing>("MultiAngleFireballs_WizardKing");
    Types::Add<SpawnEntities_WizardKing>("SpawnEntities_WizardKing");
    Types::Add<BossWizardKingPetDragon>("BossWizardKingPetDragon");
    Types::Add<BossWizardPetDragonIntroStoryDemo>("BossWizardPetDragonIntroStoryDemo");

    Types::Add<QuestGiver>("QuestGiver");
    Types::Add<DarizaridBossFightHelper>("DarizaridBossFightHelper");
}

}  // namespace tarvock
