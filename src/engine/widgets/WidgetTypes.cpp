/*
 * Registers the canvas, drawing, arrangement, control and touch components with `Types`, each
 * under a string name.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/data/Type.h"
#include "engine/widgets/AlphaGroup.h"
#include "engine/widgets/Arrangements.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchControls.h"

namespace tarvock {

void AddWidgetTypes() {
    // The string is given apart from the class name, so renaming a class leaves its registered
    // name as it was.
    Types::Add<Canvas>("Canvas");
    Types::Add<Widget>("Widget");
    Types::Add<Image>("Image");
    Types::Add<Label>("Label");
    Types::Add<Figure>("Figure");
    Types::Add<AlphaGroup>("AlphaGroup");
    Types::Add<Row>("Row");
    Types::Add<Column>("Column");
    Types::Add<Grid>("Grid");

    // `Selectable` is abstract, since `Work` is pure, so no plain one can be created. `Toggle`
    // takes over its fields through `Base`.
    Types::Add<Selectable>("Selectable");
    Types::Add<Button>("Button");
    Types::Add<Toggle>("Toggle");
    Types::Add<ToggleGroup>("ToggleGroup");
    Types::Add<Modal>("Modal");
    Types::Add<ScrollView>("ScrollView");
    Types::Add<TouchButton>("TouchButton");
    Types::Add<TouchStick>("TouchStick");
    Types::Add<TouchRegion>("TouchRegion");
}

}  // namespace tarvock
