/*
 * Checks how the events of a level finish, hold back and undo its task collections. Begin builds a
 * room from task JSON and records the reactions that are fired; Click then sends an event straight
 * to the SingleLevelController, with no pointer involved, and hands over the record. A condition
 * lists its event, names, reaction, count and whether it can be undone.
 */
#include "scene/reactions/reaction_controller.h"
#include "scene/room_test.h"
#include "scene/tasks/single_level_controller.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TasksTest : public RoomTest {
 protected:
  void Begin(const std::string& tasks) {
    Enter({.tasks = tasks});
    // Recording starts here, so whatever Enter fires is left out.
    ReactionController::instance->hint.Add(nullptr, [this](const std::string& id, CompletionType type) {
      fired.push_back(type == CompletionType::Undone ? "undo " + id : id);
    });
  }

  /// The reactions that a click on that name fires.
  std::vector<std::string> Click(const std::string& name) {
    SingleLevelController::instance->CheckAndExecuteCondition(ConditionEvent::Clicked, name);
    SingleLevelController::instance->RefreshTaskCollection();
    // Empties the record as well, so the next Click starts afresh.
    return std::exchange(fired, {});
  }

  std::vector<std::string> fired;
};

TEST_F(TasksTest, ACollectionWaitsForThoseItDependsOnWhereverTheyAreListed) {
  Begin(Goal("door", R"(["Clicked", "Door"])", R"("dependentTasks": "#lock")") +
        R"({ "name": "end", "reactionID": "end", "dependentTasks": "#door" },)" +
        R"({ "name": "lock", "reactionID": "lock", "tasks": [{ "reactionID": "task", "conditionLinkIsAnd": false,
             "conditions": [["Clicked", "Left", "left"], ["Clicked", "Right", "right"]] }] })");
  EXPECT_THAT(Click("Door"), IsEmpty());
  EXPECT_THAT(Click("Right"), ElementsAre("right", "task", "lock"));
  EXPECT_THAT(Click("Left"), IsEmpty());
  // The collection end has no tasks of its own, so it finishes in the same click as the door it
  // depends on.
  EXPECT_THAT(Click("Door"), ElementsAre("door", "end"));
}

TEST_F(TasksTest, TheFirstMatchTakesAnEventEvenWithCountLeft) {
  Begin(Goal("twice", R"(["Clicked", "Bell", "", 2])") + Goal("later", R"(["Clicked", "Bell"])"));
  EXPECT_THAT(Click("Bell"), IsEmpty());
  EXPECT_THAT(Click("Bell"), ElementsAre("twice"));
  EXPECT_THAT(Click("Bell"), ElementsAre("later"));
}

TEST_F(TasksTest, AnEventUndoesOnlyWhenNothingOpenWantsIt) {
  Begin(Goal("lit", R"(["Clicked", "Lamp", "lamp", 2, true])") + Goal("other", R"(["Clicked", "Lamp"])"));
  Click("Lamp");
  EXPECT_THAT(Click("Lamp"), ElementsAre("lamp", "lit"));
  EXPECT_THAT(Click("Lamp"), ElementsAre("other"));
  EXPECT_THAT(Click("Lamp"), ElementsAre("undo lamp"));
  // The undo took back one of the two counts, so a single click finishes lit again.
  EXPECT_THAT(Click("Lamp"), ElementsAre("lamp", "lit"));
}

TEST_F(TasksTest, AFinishedTaskCanBeUndoneByADropThatAnEarlierAsideAlsoNames) {
  const std::string drop = R"(["DroppedOn", ["Key", "Box"], "", 1, true])";
  Begin(Goal("door", R"(["Clicked", "Door"])", R"("nonFlowConditions": [)" + drop + "]") + Goal("box", drop));
  SingleLevelController& tasks = *SingleLevelController::instance;
  // No refresh runs between the drops. The record is first emptied by the Click below, so its
  // result also shows that the drops fired nothing ahead of door.
  for (int drops = 0; drops < 2; ++drops) tasks.CheckAndExecuteCondition(ConditionEvent::DroppedOn, "Key", "Box");
  EXPECT_THAT(Click("Door"), ElementsAre("door", "box"));
  EXPECT_TRUE(tasks.CheckCondition(ConditionEvent::DroppedOn, "Key", "Box"));
}

TEST_F(TasksTest, AnAutomaticFinishIsSilentAndAFakeConditionFiresOnlyItsCollection) {
  Begin(Goal("clue", R"(["Clicked", "Note"])") +
        Goal("safe", R"(["Clicked", "Safe", "click"])", R"("autoFinishTasks": [["#clue"]])"));
  EXPECT_TRUE(SingleLevelController::instance->CheckFakeCondition(ConditionEvent::Clicked, "Safe"));
  // No condition names Nothing, so this click just refreshes. Neither click nor clue is reported,
  // yet clue is finished, as the click on Note then shows.
  EXPECT_THAT(Click("Nothing"), ElementsAre("safe"));
  EXPECT_THAT(Click("Note"), IsEmpty());
}

TEST_F(TasksTest, AReplayIsLikeTheFirstPlay) {
  Begin(Goal("twice", R"(["Clicked", "Bell", "", 2])", R"("nonFlowConditions": [["Clicked", "Cat", "purr"]])"));
  for (int play = 0; play < 2; ++play) {
    EXPECT_THAT(Click("Cat"), ElementsAre("purr"));
    EXPECT_THAT(Click("Bell"), IsEmpty());
    EXPECT_THAT(Click("Bell"), ElementsAre("twice"));
    // Has to reset the counts and the finished tasks: if twice stayed finished, the second Bell of
    // the next play would fire nothing.
    SingleLevelController::instance->Setup();
  }
}

}  // namespace
