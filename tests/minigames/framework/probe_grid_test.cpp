// Blocks that step over a board of cells, found by probing: the mechanic on its own, on a board made here.
#include "minigames/framework/mechanics/probe_grid.h"

#include "engine/assets/describe.h"
#include "support/game_test.h"

namespace {

struct ProbeCell final : Component {
  static void Describe(ClassInfo<ProbeCell>&) {}
};
struct ProbeBlock final : Component {
  static void Describe(ClassInfo<ProbeBlock>&) {}
};
REGISTER_CLASS(ProbeCell, Component);
REGISTER_CLASS(ProbeBlock, Component);

class ProbeGridTest : public GameTest {
 protected:
  void SetUp() override {
    Play("menu 1.1");
    // A row of four cells a unit apart, from x = 0, and a board that ends there.
    for (int i = 0; i < 4; ++i) {
      const Ref<SceneObject> cell = SceneObject::Create("Cell");
      cell->SetPosition({i, 0, 0.05f});
      cell->Add<ProbeCell>();
      cell->Add<BoxCollider>()->size = Vec2(0.8f);
    }
  }
  /// A block over `cells` cells from `first`, with a point at each.
  static Ref<ProbeBlock> Block(int first, int cells) {
    const Ref<SceneObject> block = SceneObject::Create("Block");
    block->SetPosition({first + (cells - 1) / 2.0f, 0, -0.1f});
    block->Add<BoxCollider>()->size = {cells - 0.1f, 0.9f};
    for (int i = 0; i < cells; ++i) SceneObject::Create("Point", block)->SetPosition({first + i, 0, 0});
    return block->Add<ProbeBlock>();
  }
  static std::vector<Ref<SceneObject>> Points(Ref<ProbeBlock> block) {
    std::vector<Ref<SceneObject>> points;
    for (int i = 0; i < block->object->ChildCount(); ++i) points.push_back(block->object->Child(i));
    return points;
  }
  /// A cell lets a block in when no other block lies over it.
  static bool CanStep(Ref<ProbeBlock> block, int direction) {
    return ProbeGrid::CanStep<ProbeCell>(Points(block), ProbeGrid::Step(direction, 1), 0.2f, [&](Ref<ProbeCell> cell) {
      const Ref<ProbeBlock> over = ProbeGrid::BlockAt<ProbeBlock>(cell->object->Position(), 0.15f);
      return !over || over == block;
    });
  }
};

TEST_F(ProbeGridTest, ABlockStepsOnlyWhereEveryPointFindsACellThatNoOtherBlockCovers) {
  const Ref<ProbeBlock> wide = Block(0, 2), small = Block(3, 1);
  EXPECT_EQ(ProbeGrid::BlockAt<ProbeBlock>({1, 0}, 0.15f), wide);
  EXPECT_FALSE(ProbeGrid::BlockAt<ProbeBlock>({2, 0}, 0.15f));
  // Right: its own cell 1 and the free cell 2; left: off the board; up and down: no cells there.
  EXPECT_TRUE(CanStep(wide, 0));
  for (const int direction : {1, 2, 3}) EXPECT_FALSE(CanStep(wide, direction)) << direction;
  EXPECT_TRUE(CanStep(small, 1));
  small->object->SetPosition({2, 0, -0.1f});
  EXPECT_FALSE(CanStep(wide, 0));
  EXPECT_FALSE(CanStep(small, 1));
  EXPECT_EQ(ProbeGrid::Step(7, 1), Vec3(0));
}

TEST(StepDragTest, EachAxisPassesOnItsOwnBeyondTheRangeAndAfreshFromANewStart) {
  ProbeGrid::StepDrag drag(30);
  drag.Begin({100, 100, 0});
  EXPECT_TRUE(drag.Passed({130, 70, 0}).empty());
  EXPECT_EQ(drag.Passed({131, 69, 0}), (std::vector{0, 3}));
  EXPECT_EQ(drag.Passed({60, 140, 0}), (std::vector{1, 2}));
  drag.Begin({131, 100, 0});
  EXPECT_TRUE(drag.Passed({150, 100, 0}).empty());
}

}  // namespace
