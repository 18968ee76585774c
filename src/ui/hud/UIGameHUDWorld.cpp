#include "core/pool/ObjectPoolManager.h"
#include "ui/hud/FloatingTexts.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

/// A text may arrive frames later, so each request carries its own values.
template <class Text, class... Values>
void ShowPooled(const std::string& key, Vec2 position, void (Text::*show)(Values...), Values... values) {
    const auto arrived = [=](Ref<SceneObject> object) {
        if (object) std::invoke(show, *object->GetComponent<Text>(), values...);
    };
    ObjectPoolManager::Me->GetPooledObject(key, arrived, position);
}

}  // namespace

void UIGameHUD::ShowCoinText(int amount, Vec2 position) const {
    ShowPooled("UI/CoinText", position, &CoinText::SetText, amount);
}

void UIGameHUD::ShowZezizText(int amount, Vec2 position) const {
    ShowPooled("UI/ZezizText", position, &CoinText::SetText, amount);
}

void UIGameHUD::ShowDamageText(int damage, Vec2 position, bool isCriticalHit) const {
    ShowPooled("UI/DamageText", position, &DamageText::SetDamageText, damage, isCriticalHit);
}

void UIGameHUD::ShowBuffText(Vec2 position, BuffType buffType) const {
    ShowPooled(buffType == BuffType::Fire ? "UI/BuffFireText" : "UI/BuffPoisonedText", position, &DamageText::ShowText);
}

Ref<HealthBar> UIGameHUD::GetHealthBar(SceneObject& parent) const {
    // It is made on its own, so that it has hidden itself even if its parent is off.
    const Ref<SceneObject> bar = Use<Resources>().Load<Template>("UI/HealthBar")->Instantiate({parent.Position()});
    bar->SetParent(&parent);
    return bar->GetComponent<HealthBar>();
}

}  // namespace tarvock
