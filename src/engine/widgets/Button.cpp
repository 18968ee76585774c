/*
 * Registers the click event with `Type`, on top of what `Selectable` registers.
 */
#include "engine/widgets/Button.h"

#include "engine/data/Type.h"

namespace tarvock {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
}

}  // namespace tarvock
