/*
 * Plays a single bell source through a loopback speaker and judges it by the peak level heard over
 * a stretch of engine time. The fixture chooses the loopback before it builds the source.
 * Measuring a peak also lets that time pass, so the order and length of the measurements place
 * each check on the clip's timeline.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/content.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_file.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() {
    Speaker::Use(Speaker::OpenLoopback());
    source = Make(R"({"components": {"AudioSource": {"clip": "sounds/effects/bell", "group": "Bells",
        "mixer": {"snapshots": {"on": {}, "off": {"Bells": 0}}}}}})")
                 ->Get<AudioSource>();
  }

  float Peak(double seconds) { return PeakOver(engine, seconds); }

  Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, VolumeScalesTheSamplesWithinItsLimits) {
  EXPECT_LT(Peak(0.1), kSilent);
  source->Play();
  const float full = Peak(2);
  EXPECT_GT(full, kAudible);
  // Each share is relative to the full peak, so a volume of 3 must act as 1 and -1 as 0.
  for (const auto& [volume, share] : {std::pair(0.5f, 0.5f), {3, 1}, {-1, 0}}) {
    source->SetVolume(volume);
    source->Play();
    EXPECT_NEAR(Peak(2) / full, share, 0.02) << volume;
  }
}

TEST_F(AudioSourceTest, DelaysSeeksPausesAndStops) {
  source->PlayAfter(0.5f);
  EXPECT_LT(Peak(0.45), kSilent);
  // 0.45 s of the 0.5 s delay are over, so this window runs to 0.55 s and catches the first
  // strike.
  const float strike = Peak(0.1);
  EXPECT_GT(strike, kAudible);
  source->Seek(0.5f);
  Peak(0.02);
  EXPECT_LT(Peak(0.1), strike / 3) << "a bell dies away";

  source->Play();
  Peak(0.05);
  engine.SetPaused(true);
  Peak(0.05);
  EXPECT_LT(Peak(2), kSilent);
  engine.SetPaused(false);
  EXPECT_GT(Peak(0.05), kAudible);
  source->object->SetActive(false);
  Peak(0.05);
  EXPECT_LT(Peak(0.1), kSilent);
}

TEST_F(AudioSourceTest, ASnapshotMutesItsGroupOverTime) {
  source->loop = true;
  source->mixer->MoveTo("on", 5);
  source->Play();
  source->mixer->MoveTo("off", 1);
  EXPECT_GT(Peak(0.5), kAudible);
  // The one-second move to "off" has replaced the five-second one. Half of it is over, so the gain
  // is halfway from 1 to 0.
  EXPECT_NEAR(source->mixer->Gain("Bells"), 0.5, 0.01);
  EXPECT_EQ(source->mixer->Gain("Drums"), 1);
  Peak(0.6);
  EXPECT_LT(Peak(2), kSilent);
  source->mixer->MoveTo("on", 0.1f);
  EXPECT_GT(Peak(2), kAudible) << "it looped on unheard";
}

TEST_F(AudioSourceTest, KeepsTimeWithNoSpeaker) {
  Speaker::Use(nullptr);
  source->Play();
  // Stops 0.1 s short of the clip's end; the next 0.2 s carry it past.
  Pass(source->clip.Length() - 0.1);
  EXPECT_TRUE(source->IsPlaying());
  Pass(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ACorruptClipFailsToLoadAndPlaysNothing) {
  // The first 300 bytes alone make a file that exists but cannot be decoded, unlike the missing
  // one below.
  WriteContent("bad.ogg", Content::Read("sounds/effects/bell.ogg").substr(0, 300));
  const auto corrupt = AudioClip::Load("bad.ogg"), missing = AudioClip::Load("none.ogg");
  source->clip = AudioClip::At("bad.ogg");
  source->Play();
  EXPECT_LT(Peak(0.5), kSilent);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_THAT(corrupt.Error(), testing::StartsWith("bad.ogg: "));
  EXPECT_THAT(missing.Error(), testing::HasSubstr("no file"));
}

TEST_F(AudioSourceTest, EveryShippedClipIsAudibleAndSoft) {
  for (const std::string& path : Content::Matching("sounds/*/*.ogg")) {
    const float peak = std::ranges::max(DecodeSoundFile(Content::OnDisk(path)).values) / 32768.0f;
    EXPECT_GT(peak, kAudible) << path;
    EXPECT_LT(peak, 0.5) << path;
  }
}

}  // namespace
