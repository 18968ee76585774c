#pragma once

namespace tarvock {

/// The tasks of the main state graph, data/Graphs/Main.yaml, by topic. Only that graph needs their names.
void AddLoadingTasks();
void AddPlayTasks();
void AddLevelEndTasks();
void AddMenuTasks();
void AddScreenTasks();

}  // namespace tarvock
