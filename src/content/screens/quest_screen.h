#pragma once

#include "economy/quests/quest_menu.h"

namespace Content {

/// The window goes on `windows`; its button and the running quest go on `hud`.
QuestMenu& AddQuestMenu(SceneObject& hud, SceneObject& windows);

}  // namespace Content
