/*
 * Checks point, circle and ray queries, trigger callbacks and moving bodies on small scenes built
 * from JSON. Queries must answer for a move at once, without a step, while trigger callbacks are
 * read after steps. Those callbacks go into one shared list that is emptied as it is read, so
 * every expectation covers the time since the last reading.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

Static<std::vector<std::string>> reports;
std::vector<std::string> TakeReports() { return std::exchange<std::vector<std::string>>(reports, {}); }

class Feeler : public Component {
 public:
  void OnTriggerEnter(Ref<Collider> /*other*/) override { reports.push_back(object->name + " enter"); }
  void OnTriggerStay(Ref<Collider> /*other*/) override { reports.push_back(object->name + " stay"); }
  void OnTriggerExit(Ref<Collider> /*other*/) override { reports.push_back(object->name + " exit"); }
};
REGISTER_CLASS(Feeler, Component);

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, QueriesSeeAMoveAtOnceUnderATinyParent) {
  const auto zone = Make(R"({"scale": 0.01, "children": [
    {"name": "Far", "components": {"BoxCollider": {"size": 4}}},
    {"name": "Hook", "z": -1, "components": {"PolygonCollider": {"points": [[0,0], [2,0], [2,1], [1,1], [1,2], [0,2]]}}}]})");
  // At a scale of 0.01 this is (0.5, 1.5) in the zone, inside Hook's upright and nearer than Far.
  // The next point, (1.5, 1.5), falls into the notch of the L and reaches Far behind it.
  EXPECT_EQ(Physics::HitAt({0.005f, 0.015f}).Object()->name, "Hook");
  EXPECT_EQ(Physics::HitAt({0.015f, 0.015f}).Object()->name, "Far");
  // Hook now begins at 2.1 and Far ends at 2, so they no longer overlap. The circle below, centred
  // on 2.05 with a radius of 0.1, still touches both.
  zone->Find("Hook")->SetLocalPosition({2.1f, 0, -1});
  EXPECT_EQ(Physics::HitAt({0.005f, 0.015f}).Object()->name, "Far");
  EXPECT_FALSE(zone->Find("Hook")->Get<Collider>()->Overlaps(*zone->Find("Far")->Get<Collider>()));
  EXPECT_THAT(Physics::AllInCircle({0.0205f, 0.005f}, 0.001f), SizeIs(2));
  const auto hits = Physics::CastRay({1, 0.005f}, {-1, 0});
  ASSERT_THAT(hits, SizeIs(2));
  // The ray comes from the right, so Hook is met first and Far second, at its edge: 2 × 0.01 =
  // 0.02.
  EXPECT_NEAR(hits[1].point.x, 0.02f, 1e-4);
  zone->SetLocalScale(0);
  EXPECT_FALSE(Physics::HitAt({0, 0}));
}

TEST_F(PhysicsTest, TriggersReportToBothAndStartAfreshAfterASwitch) {
  Make(R"({"name": "A", "components": {"BoxCollider": {"isTrigger": true}, "Feeler": {}}})");
  const auto b = Make(R"({"name": "B", "components": {"CircleCollider": {}, "Feeler": {}}})");
  Step(2);
  EXPECT_THAT(TakeReports(), ElementsAre("A enter", "B enter", "A stay", "B stay"));
  // The switch ends the old contact, so an enter follows and not a stay. Only A hears of the exit.
  b->SetActive(false);
  b->SetActive(true);
  Step();
  EXPECT_THAT(TakeReports(), ElementsAre("A exit", "A enter", "B enter"));
  b->SetPosition({2, 0, 0});
  Step(2);
  EXPECT_THAT(TakeReports(), ElementsAre("A exit", "B exit"));
  Physics::Ignore(b->Get<Collider>(), Scene::Find("A")->Get<Collider>());
  b->SetPosition({0, 0, 0});
  Step();
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(PhysicsTest, ABallRollsDownARampAndAWallStopsASweptMove) {
  Make(R"({"angle": -10, "components": {"Body": {}, "BoxCollider": {"size": [20, 0.2]}}})");
  const auto ball = Make(R"({"position": [0, 1], "components": {"Body": {"kind": "Dynamic"}, "CircleCollider": {}}})");
  Pass(2);
  EXPECT_GT(ball->Position().x, 1);
  EXPECT_LT(ball->Get<Body>()->angularVelocity, 0);
  ball->SetPosition({0, 1, 0});
  for (int i = 0; i < 3; ++i) {
    // The target lies beyond the ramp, which is 0.2 thick. A move that merely set the position
    // would end there, at y = -1.
    ball->Get<Body>()->MoveTo({0, -1});
    Step();
  }
  EXPECT_GT(ball->Position().y, 0.4f);
}

}  // namespace

// A concave outline is cut into convex pieces, and a press on a cut must find it as surely as one beside it.
TEST_F(PhysicsTest, APressOnTheCutsInsideAConcaveOutlineFindsIt) {
  const auto zone = Make(R"({"position": [-1.4, 0.3], "children": [{"name": "Tee", "position": [0.82, -1.23],
    "components": {"PolygonCollider": {"points": [[-0.37,-1.19], [0.37,-1.19], [0.37,1.19], [-0.37,1.19], [-0.37,0.37],
                                                  [-1.19,0.37], [-1.19,-0.37], [-0.37,-0.37]]}}}]})");
  const auto tee = zone->Find("Tee");
  const auto& corners = tee->Get<PolygonCollider>()->Points();
  // Keeps 0.01 inside the outline, so that rounding on its very edge does not count as a miss.
  // Stretches between corners that run outside the shape are left out too.
  const auto inTee = [](Vec2 p) {
    return (std::abs(p.x) < 0.36f && std::abs(p.y) < 1.18f) || (p.x > -1.18f && p.x < 0 && std::abs(p.y) < 0.36f);
  };
  for (const float scale : {1.0f, 0.75f, 0.3f}) {
    zone->SetLocalScale(Vec3(scale));
    int missed = 0;
    // Every cut runs between two corners.
    for (const Vec2 from : corners) {
      for (const Vec2 to : corners) {
        for (int k = 1; k < 20; ++k) {
          const Vec2 local = from + (to - from) * (k / 20.0f);
          if (inTee(local) && !Physics::HitAt(Vec2(tee->WorldMatrix() * Vec4(local, 0, 1)))) ++missed;
        }
      }
    }
    EXPECT_EQ(missed, 0) << scale;
    // The notch beside the arm is still outside, however near.
    EXPECT_FALSE(Physics::HitAt(Vec2(tee->WorldMatrix() * Vec4(-0.3701f, 0.8f, 0, 1)))) << scale;
  }
}
