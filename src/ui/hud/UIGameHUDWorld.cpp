#include "core/pool/ObjectPoolManager.h"
#include "ui/hud/FloatingTexts.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

template <class Show>
struct TextShownBy;
template <class Text, class... Values>
struct TextShownBy<void (Text::*)(Values...)> {
    using type = Text;
};

/// A text may arrive frames later, so each request carries its own values: no more than fit in the request itself.
template <auto show, class... Values>
void ShowPooled(const std::string& key, Vec2 position, Values... values) {
    using Text = typename TextShownBy<decltype(show)>::type;
    const auto arrived = [=](Ref<SceneObject> object) {
        if (object) std::invoke(show, *object->GetComponent<Text>(), values...);
    };
    ObjectPoolManager::Me->GetPooledObject(key, arrived, position);
}

}  // namespace

void UIGameHUD::ShowCoinText(int amount, Vec2 position) const {
    ShowPooled<&CoinText::SetText>("UI/CoinText", position, amount);
}

void UIGameHUD::ShowZezizText(int amount, Vec2 position) const {
    ShowPooled<&CoinText::SetText>("UI/ZezizText", position, amount);
}

void UIGameHUD::ShowDamageText(int damage, Vec2 position, bool isCriticalHit) const {
    ShowPooled<&DamageText::SetDamageText>("UI/DamageText", position, damage, isCriticalHit);
}

void UIGameHUD::ShowBuffText(Vec2 position, BuffType buffType) const {
    ShowPooled<&DamageText::ShowText>(buffType == BuffType::Fire ? "UI/BuffFireText" : "UI/BuffPoisonedText", position);
}

Ref<HealthBar> UIGameHUD::GetHealthBar(SceneObject& parent) const {
    // It is made on its own, so that it has hidden itself even if its parent is off.
    const Ref<SceneObject> bar = Use<Resources>().Load<Template>("UI/HealthBar")->Instantiate({parent.Position()});
    bar->SetParent(&parent);
    return bar->GetComponent<HealthBar>();
}

}  // namespace tarvock
