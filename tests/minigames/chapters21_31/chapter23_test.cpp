// The rules of the magic gate's puzzles that their walkthroughs do not show.
#include "engine/audio/audio_source.h"
#include "minigames/puzzle_ending_test.h"
#include "ui/sound/sound_manager.h"

namespace {

class MagicGateTest : public PuzzleEndingTest {
 protected:
  static float Volume(SoundItem sound) {
    const Ref<AudioSource> source = SoundManager::instance->GetSoundFromID(sound);
    return source ? source->Volume() : -1;
  }
  static std::vector<float> WheelAngles() {
    std::vector<float> angles;
    for (int i = 0; i < 4; ++i) angles.push_back(Driver::Object(fmt::format("Wheel{}", i))->Angle());
    return angles;
  }
};

TEST_F(MagicGateTest, EachButtonTurnsTheFirstWheelAgainstTheOthersAtItsOwnSpeed) {
  for (const auto& [button, turns] :
       {std::pair{"LeftButton", std::vector<float>{20, -52, -52, -56.8f}}, {"RightButton", {-20, 52, 52, 56.8f}}}) {
    SCOPED_TRACE(button);
    Open("23.2", "Ramp");
    const std::vector<float> before = WheelAngles();
    Play(fmt::format("press {} \n wait 1", button));
    EXPECT_EQ(Volume(SoundItem::Desert_10_4_Rotate_small_loop), 1);
    EXPECT_FALSE(game.Holds(fmt::format("shown {}/Cap", button)));
    Play("release \n wait 0.5");
    EXPECT_EQ(Volume(SoundItem::Desert_10_4_Rotate_small_loop), 0);
    EXPECT_TRUE(game.Holds(fmt::format("shown {}/Cap", button)));
    const std::vector<float> after = WheelAngles();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(AngleDelta(before[i], after[i]), turns[i], 1.5f) << i;
  }
}

TEST_F(MagicGateTest, APressOffTheButtonsTurnsNothing) {
  Open("23.2", "Ramp");
  const std::vector<float> before = WheelAngles();
  Play("press Panel+0,-1 \n wait 1 \n release");
  EXPECT_EQ(WheelAngles(), before);
  EXPECT_EQ(Volume(SoundItem::Desert_10_4_Rotate_small_loop), 0);
}

// The finish hides the controller, so the release of a button held at the win never reaches it.
TEST_F(MagicGateTest, AWinWhileAButtonIsHeldSilencesBothLoopsAndRaisesTheButton) {
  Open("23.2", "Ramp");
  WatchEnding();
  Play("press RightButton \n wait 0.2");
  Driver::Object("Orb")->SetLocalPosition(Driver::Object("End")->LocalPosition());
  Play("wait 0.1");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_EQ(Volume(SoundItem::Desert_10_4_Rotate_small_loop), 0);
  EXPECT_EQ(Volume(SoundItem::Desert_10_5_Loop_Line), 0);
  EXPECT_TRUE(game.Holds("shown RightButton/Cap"));
  Play("release \n wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
}

}  // namespace
