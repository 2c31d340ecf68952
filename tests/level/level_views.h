// The views in which a level's layout is checked: the view that the level opens with, the view that each close-up
// leaves when it closes, and, for checks that look inside them, each close-up as it is first pressed in. Levels are
// played on a 16:9 screen with a mouse and on a 4:3 touch screen, by their walkthroughs or by their hints alone.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets/canvas.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "playtest/level_play.h"
#include "scene/interactables/interactable_object.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "scene/tasks/single_level_controller.h"
#include "scene/tasks/task_collection.h"
#include "support/game_test.h"
#include "ui/dialogs/ui_manager.h"

struct ScreenShape {
  int width, height;
  bool touch;
};
inline constexpr std::array<ScreenShape, 2> kScreens{{{1280, 720, false}, {1024, 768, true}}};

/// The names that the open conditions of the steps that can be taken now wait for, and the close-ups that such steps
/// are taken in. Without `ending`, what follows "Room solved" is left out: the view glides back to the middle for it.
inline std::set<std::string> StillNeeded(bool ending) {
  std::set<std::string> names;
  for (const Ref<TaskCollection> collection : SingleLevelController::instance->level->taskCollection) {
    if (collection && collection->reactionID == "Room solved" && !ending) break;
    if (!collection || !collection->isActive || collection->isFinished) continue;
    for (const SingleTask& task : collection->tasks) {
      if (task.isCompleted) continue;
      if (!task.zoomZone.empty()) names.insert(task.zoomZone);
      for (const TaskCondition& condition : task.conditions) {
        if (!condition.completed) names.insert(condition.interactableNames.begin(), condition.interactableNames.end());
      }
    }
  }
  return names;
}

/// The room is solved once every step before the reward is done.
inline bool RoomSolved() {
  for (const Ref<TaskCollection> collection : SingleLevelController::instance->level->taskCollection) {
    if (collection && collection->reactionID == "Room solved") return collection->isFinished;
  }
  return false;
}

/// The conditions of the level's steps done so far.
inline int ConditionsDone() {
  int done = 0;
  for (const Ref<TaskCollection> collection : SingleLevelController::instance->level->taskCollection) {
    if (!collection) continue;
    for (const SingleTask& task : collection->tasks) {
      done += static_cast<int>(std::ranges::count_if(task.conditions, &TaskCondition::completed));
    }
  }
  return done;
}

/// Not in the bar, and not inside a close-up.
inline bool LiesInTheRoom(const SceneObject& object) {
  if (object.GetAbove<Canvas>()) return false;
  const Ref<SceneObject> above = object.Parent();
  return !above || !above->GetAbove<ZoomZoneClickObject>();
}

/// Where a check looks: the room, or the close-up that is open.
struct LevelView {
  std::string name;
  Ref<SceneObject> closeup;
};

/// Plays a level on both screens, and reports what `faults` finds in each view. With `closeups` it also looks into
/// each close-up at the first press made in it, and again at the first press after a step is done in it.
inline void CheckViews(const std::string& level, const std::function<void(Driver&)>& play, std::string_view led,
                       bool closeups, const std::function<std::vector<std::string>(const LevelView&)>& faults) {
  for (const ScreenShape& size : kScreens) {
    Driver game({.width = size.width, .height = size.height, .touch = size.touch});
    int views = 0;
    // The close-up that was open last, empty before the level's first look, and none once the view has been looked at.
    std::optional<std::string> lastZone = "";
    std::string lookedInto;
    int doneThen = 0;
    const auto report = [&](const LevelView& view) {
      for (const std::string& fault : faults(view)) {
        ADD_FAILURE() << level << " " << led << " at " << size.width << "x" << size.height << ", " << view.name << ": "
                      << fault;
      }
    };
    game.beforePress = [&] {
      if (!UIManager::instance->IsGameplayOnlyActive() || !SingleLevelController::instance->level) return;
      if (ZoomZoneController::instance->isSomethingOpened()) {
        lastZone = ZoomZoneController::instance->GetOpenedZoomZoneId();
        if (closeups && (*lastZone != lookedInto || ConditionsDone() != doneThen)) {
          lookedInto = *lastZone;
          doneThen = ConditionsDone();
          report({"in " + lookedInto, ZoomZoneController::instance->GetZoomZone(lookedInto)});
        }
        return;
      }
      lookedInto.clear();
      if (!lastZone) return;
      const std::string view = lastZone->empty() ? "as the level opens" : "after " + *lastZone + " closes";
      lastZone.reset();
      ++views;
      report({view, {}});
    };
    play(game);
    EXPECT_GT(views, 0) << level << " " << led << " never pressed in the room";
  }
}
