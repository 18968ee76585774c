#pragma once

namespace tarvock {

void AddWidgetTypes();

}  // namespace tarvock
