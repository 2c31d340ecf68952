// The views in which a level's layout is checked: the view that the level opens with, the view that each close-up
// leaves when it closes, a view that the level glides to by itself, and, for checks that look inside them, each
// close-up as it is first pressed in. Levels are played on a 16:9 screen with a mouse and on a 4:3 touch screen, by
// their walkthroughs or by their hints alone.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets/canvas.h"
#include "level/hints/hint_hand_controller.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "playtest/level_play.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/interactables/interactable_object.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "scene/tasks/single_level_controller.h"
#include "scene/tasks/task_collection.h"
#include "support/game_test.h"
#include "support/walkthroughs.h"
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

/// Where a check looks: the room, or the close-up that is open. A view that the level glides to by itself is `chosen`.
struct LevelView {
  std::string name;
  Ref<SceneObject> closeup;
  bool chosen = false;
};

/// How far aside, in units, a glide of the level's own takes the view.
inline constexpr float kGlideAside = 0.5f;

/// One way of playing a level for a check: what leads it, and whether it plays to the level's end. The hints lead the
/// view elsewhere than a walkthrough does, and open close-ups in their own order.
struct LevelRun {
  std::function<void(Driver&)> play;
  std::string_view led;
  bool toTheEnd;
};

inline LevelRun ByItsWalkthrough(const std::string& level) {
  return {[level](Driver& game) { game.RunFile(WalkthroughOf(level)); }, "led by its walkthrough", true};
}

inline LevelRun ByTheHints(const std::string& level) {
  return {[level](Driver& game) { game.Run(fmt::format("level {}\nfollow", level)); }, "led by the hints", false};
}

/// Plays a level on both screens, and reports what `faults` finds in each view that the level opens with or that a
/// close-up leaves. With `glides` it also looks at each view that a glide of the level's own leaves, with no close-up
/// open: one that a reaction moves the view to, and the middle that a solved room returns to. With `closeups` it also
/// looks into each close-up at the first press made in it, and again at the first press after a step is done in it.
inline void CheckViews(const std::string& level, const std::function<void(Driver&)>& play, std::string_view led,
                       bool glides, bool closeups,
                       const std::function<std::vector<std::string>(const LevelView&)>& faults) {
  for (const ScreenShape& size : kScreens) {
    Driver game({.width = size.width, .height = size.height, .touch = size.touch});
    int views = 0;
    // The close-up that was open last, empty before the level's first look, and none once the view has been looked at.
    std::optional<std::string> lastZone = "";
    std::string lookedInto;
    int doneThen = 0;
    // A glide that only zooms out, as a step in the room or a closing close-up ends, keeps the view where it was.
    std::optional<float> glideFrom;
    bool glided = false;
    const auto report = [&](const LevelView& view) {
      for (const std::string& fault : faults(view)) {
        ADD_FAILURE() << level << " " << led << " at " << size.width << "x" << size.height << ", " << view.name << ": "
                      << fault;
      }
    };
    if (glides) {
      game.afterStep = [&] {
        if (!SingleLevelController::instance || !SingleLevelController::instance->level) return;
        const CameraMoveController& camera = *CameraMoveController::instance;
        const float x = camera.GetCameraPosition().x;
        if (camera.isCameraMoving()) {
          if (!glideFrom) glideFrom = x;
          return;
        }
        if (glideFrom && std::abs(x - *glideFrom) > kGlideAside && !ZoomZoneController::instance->isSomethingOpened()) {
          glided = true;
        }
        glideFrom.reset();
      };
    }
    game.beforePress = [&] {
      if (!UIManager::instance->IsGameplayOnlyActive() || !SingleLevelController::instance->level) return;
      if (ZoomZoneController::instance->isSomethingOpened()) {
        lastZone = ZoomZoneController::instance->GetOpenedZoomZoneId();
        glided = false;
        if (closeups && (*lastZone != lookedInto || ConditionsDone() != doneThen)) {
          lookedInto = *lastZone;
          doneThen = ConditionsDone();
          report({"in " + lookedInto, ZoomZoneController::instance->GetZoomZone(lookedInto)});
        }
        return;
      }
      lookedInto.clear();
      // In the tutorial the hint hand glides the view to what it shows next, and is still up as that is pressed.
      if (HintHandController::instance->isHintActive()) glided = false;
      if (!lastZone && !glided) return;
      const std::string view = glided              ? "after the level glides the view"
                               : lastZone->empty() ? "as the level opens"
                                                   : "after " + *lastZone + " closes";
      const bool chosen = glided;
      lastZone.reset();
      glided = false;
      ++views;
      report({view, {}, chosen});
    };
    play(game);
    EXPECT_GT(views, 0) << level << " " << led << " never pressed in the room";
  }
}
