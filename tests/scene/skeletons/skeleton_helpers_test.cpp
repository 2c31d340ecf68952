/*
 * Checks the components that dress and move skeleton figures: slots hidden and shown, objects that
 * follow or move under others, sprite masks and attached props. The tests make their objects from
 * JSON and step the engine where a component needs a frame to take effect. Some make one half of a
 * pair late, because the two may appear in either order.
 */
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "scene/skeletons/custom_spine_actions.h"
#include "scene/skeletons/followers.h"
#include "scene/skeletons/skeleton_props.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class SkeletonHelpersTest : public EngineTest {
 protected:
  void MakeOwl(std::string_view fields) {
    owl =
        Make(fmt::format(R"({{"components": {{"Skeleton": {{"data": "figures/owl"}}, "CustomSpineActions": {{{}}}}}}})",
                         fields))
            ->Get<CustomSpineActions>();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // A slot counts as hidden when it has no image or is fully transparent. The names keep the
    // slot order, which ElementsAre checks too.
    for (const SkeletonSlot& slot : owl->Get<Skeleton>()->Slots()) {
      if (slot.image && slot.color.a > 0) names.push_back(slot.name);
    }
    return names;
  }

  Ref<CustomSpineActions> owl;
};

TEST_F(SkeletonHelpersTest, SlotsAreHiddenAndShownSinglyOrInGroups) {
  MakeOwl(R"("editParts": ["wingLeft", "wingRight", "eyes"], "disableOnStartParts": ["eyes", "hat"],
             "listToDisable": [{"listOfSlots": ["wingLeft", "wingRight"]}], "listToEnable": [{"listOfSlots": ["wingRight", "eyes"]}])");
  Step();
  owl->DisableListPart(0);
  EXPECT_THAT(Shown(), ElementsAre("body"));
  owl->EnableListPart(0);
  // Disabling works on a slot outside editParts but enabling does not, so the body stays hidden
  // from here on.
  owl->DisableSlot("body");
  owl->EnableSlot("body");
  EXPECT_THAT(Shown(), ElementsAre("wingRight", "eyes")) << "the body is no edit part";
  EXPECT_THROW(MakeOwl(R"("editParts": "hat")"), ContentError);
}

TEST_F(SkeletonHelpersTest, PermanentStatesHoldAgainstAnimations) {
  MakeOwl(R"("editParts": ["wingLeft", "eyes"])");
  owl->PlayAnimation("Blink");
  Step();
  owl->DisablePermanently("eyes");
  owl->EnablePermanently("wingLeft");
  // Has no effect, as wingLeft is held on by the call before; in the same way EnableAll leaves the
  // eyes hidden.
  owl->DisableSlot("wingLeft");
  Pass(0.6);
  owl->EnableAll();
  owl->PlayAnimation("Blink", false);
  EXPECT_THAT(Shown(), ElementsAre("wingLeft", "wingRight", "body"));
  owl->EnableSlotThatWasPermanentlyDisabled("eyes");
  owl->EnableAll();
  Step();
  EXPECT_EQ(Shown().size(), 4);

  // Hides every slot except wingLeft, which is still permanently enabled. EnableAllAndPermanent
  // then brings back just the edit parts, so wingRight and body stay hidden.
  owl->PopulatePermanentlyDisabled();
  Step();
  EXPECT_THAT(Shown(), ElementsAre("wingLeft"));
  owl->EnableAllAndPermanent();
  Step();
  EXPECT_THAT(Shown(), ElementsAre("wingLeft", "eyes"));
}

TEST_F(SkeletonHelpersTest, AFollowerWaitsForItsHolderAndKeepsItsOffset) {
  const auto kite = Make(
      R"({"position": [1, 2], "angle": 5, "components": {"FollowObject": {"followObjectId": "hand", "followRotation": true}}})");
  Make(R"({"components": {"FollowObjectHolder": {"followObjectId": "foot"}}})");
  Step(3);
  const auto hand =
      Make(R"({"position": [1, 0], "angle": 40, "components": {"FollowObjectHolder": {"followObjectId": "hand"}}})");
  // The first step with the hand fixes the offset: (1, 2) - (1, 0) = (0, 2). With the hand at (5,
  // 5) the kite therefore goes to (5, 7).
  Step();
  hand->SetPosition({5, 5, 0});
  Step();
  EXPECT_EQ(kite->Angle(), 40);
  // Ends the following and restores the angle of 5, but not the position: the kite stays at (5, 7)
  // while the hand moves away.
  kite->Get<FollowObject>()->ReturnToOriginal();
  hand->SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(kite->Position(), Vec3(5, 7, 0));
  EXPECT_EQ(kite->Angle(), 5);
}

TEST_F(SkeletonHelpersTest, AnObjectMovesInUnderALateHolderAndBack) {
  const auto home = Make(R"({"position": [1, 1], "children": [{"name": "Hat", "position": [2, 0],
      "components": {"ParentChange": {"parentId": "head", "localPositionInParent": [0, 1]}}}]})");
  const auto hat = home->Child(0);
  Step(3);
  const auto head = Make(R"({"position": [5, 0], "scale": 2, "components": {"ParentHolder": {"parentId": "head"}}})");
  Step();
  EXPECT_EQ(hat->Parent(), head);
  // The parent's scale applies to the local position: (5, 0) + 2 * (0, 1) = (5, 2). Back home it
  // is (1, 1) + (2, 0) = (3, 1).
  EXPECT_EQ(hat->Position(), Vec3(5, 2, 0));
  hat->Get<ParentChange>()->ReturnToOriginalParent();
  EXPECT_EQ(hat->Parent(), home);
  EXPECT_EQ(hat->Position(), Vec3(3, 1, 0));
  EXPECT_EQ(hat->LocalScale(), Vec3(1));
  head->DestroyNow();
  // The list is static, so an entry left behind would carry over into later tests.
  EXPECT_TRUE(ParentHolder::parentHolders.empty());
}

TEST_F(SkeletonHelpersTest, AMaskAndItsObjectAreLinkedInEitherOrder) {
  constexpr const char* kMask = R"({"components": {"SpriteMask": {"overrideBrenn": true, "frontOrder": 0}}})";
  Make(R"({"components": {"SpriteMaskController": {}}})");
  const auto early = Make(kMask)->Get<SpriteMask>();
  const auto fish = Make(R"({"components": {"RegisterMaskable": {}, "Sprite": {"order": 5}}})")->Get<Sprite>();
  const auto late = Make(kMask)->Get<SpriteMask>();
  // Linking happens during a step, not on creation, even for the mask that was there first.
  EXPECT_FALSE(early->Affects(*fish));
  Step();
  EXPECT_TRUE(early->Affects(*fish));
  EXPECT_TRUE(late->Affects(*fish));
}

TEST_F(SkeletonHelpersTest, PropsTurnWithASlotAndSink) {
  const auto tank = Make(R"({"children": [{"name": "Flag"}], "components": {
      "Skeleton": {"data": {"parts": {"pole": {"imageAngle": 30}}}}, "AquariumSpineAnim": {"initialPosition": [2, 3]},
      "AttachToSpineCustom": {"bone": "pole", "slotName": "pole", "target": "Flag"}}})");
  Step();
  EXPECT_EQ(tank->Child(0)->Angle(), 30);
  tank->Get<AquariumSpineAnim>()->MoveDown();
  // One unit below initialPosition, (2, 3), at once and without a further step.
  EXPECT_EQ(tank->LocalPosition(), Vec3(2, 2, 0));
}

}  // namespace
