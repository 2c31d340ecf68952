/*
 * Runs the sound system from its shipped template and checks it from several sides: the names of
 * sounds as they start, the reports that loading is over, the state of single sources, the mixer's
 * snapshot, and in one test the loudness of the output itself. Start has to come first in each
 * test that uses the manager or the mixer, as it fills both references. StartLevel adds the sounds
 * of a level, without which level sounds such as the wheel loop have no source.
 */
#include "ui/sound/sound_manager.h"

#include "engine/assets/content.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "scene/constants.h"
#include "support/listening.h"
#include "support/platform_test.h"
#include "ui/sound/mixer_controller.h"
#include "ui/sound/scene_sounds.h"
#include "ui/sound/vibration_controller.h"

using testing::ElementsAre;
using Worlds = SingleLevel::Worlds;

namespace {

constexpr SoundItem kLoop = SoundItem::Wheel_Move_Loop;

class SoundTest : public PlatformTest {
 protected:
  // The listeners are in place before Start builds the sound system, so the report for the
  // interface sounds cannot be missed.
  SoundTest() {
    SoundManager::uiSoundsLoaded.Add(nullptr, [this] { reports.emplace_back("interface"); });
    SoundManager::soundsForLevelLoaded.Add(nullptr, [this] { reports.emplace_back("level"); });
    Trace::Watch([this](std::string_view kind, std::string_view what) {
      if (kind == "sound") heard.emplace_back(what);
    });
  }
  // The watcher holds a pointer to this fixture, so it is replaced by an empty one before the
  // fixture goes away.
  ~SoundTest() override { Trace::Watch({}); }

  void Start() {
    Make(R"({"template": "sounds/sound_system"})");
    sounds = SoundManager::instance;
    mixer = MixerController::instance;
    Step();
  }
  void StartLevel() {
    Start();
    sounds->LoadSoundsForLevel("1.1");
    mixer->GamePlayStarted();
    // Loading takes some time, and the level's sources can be relied on after this wait.
    Pass(0.5);
  }

  // The source is used without a check, so a level sound may be asked for only once a level is
  // loaded.
  bool Plays(SoundItem item) const { return sounds->GetSoundFromID(item)->IsPlaying(); }
  static Ref<AudioSource> Music(std::string_view name) { return Scene::Find(name)->Get<AudioSource>(); }
  static std::string Snapshot() { return Assets::Load<AudioMixer>("sounds/mixer")->Snapshot(); }

  Ref<SoundManager> sounds;
  Ref<MixerController> mixer;
  std::vector<std::string> reports, heard;
};

TEST_F(SoundTest, AFirstRunHasSoundAndMusicButNoVibration) {
  Start();
  EXPECT_TRUE(Prefs::Has("SetUpSoundFirstTime") && Prefs::Has("MusicOn") && Prefs::Has("SoundOn"));
  EXPECT_FALSE(Prefs::Has("VibrationOn") || VibrationController::vibrationOn);
  sounds->SetMusic(false);
  // A switch is stored by whether its key exists, so turning music off removes the key.
  EXPECT_FALSE(Prefs::Has("MusicOn"));

  const Ref<SceneObject> second = Make(R"({"components": {"SoundManager": {}}})");
  Step();
  // A second manager must give way to the first: a frame later its object is gone and the
  // reference tests false.
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::instance, sounds);
}

TEST_F(SoundTest, ALaterRunReadsTheSwitches) {
  // SoundOn is left out on purpose. With SetUpSoundFirstTime present the first-run defaults are
  // not written, so the sound stays off and the snapshot is "soundOff".
  for (const char* key : {"SetUpSoundFirstTime", "MusicOn", "VibrationOn"}) Prefs::SetFlag(key, true);
  Prefs::SetInt("EasyModeOn", 1);
  Start();
  EXPECT_TRUE(VibrationController::vibrationOn && Constants::easyModeOn);
  EXPECT_EQ(Snapshot(), "soundOff");
}

TEST_F(SoundTest, EveryNameAndEveryWorldHasAClip) {
  Start();
  EXPECT_GT(sounds->GetSoundLength(SoundItem::Battle_Pass), 0);
  EXPECT_FALSE(sounds->GetSoundFromID(kLoop)) << "no level is loaded";
  // Playing a sound that has no source yet must pass quietly.
  sounds->PlaySound(kLoop);
  sounds->LoadSoundsForLevel("1.1");
  Pass(0.5);
  EXPECT_EQ(static_cast<int>(SoundItem::Battle_Pass), 1374);
  for (const EnumEntry& sound : EnumTable<SoundItem>::Entries()) {
    EXPECT_GT(sounds->GetSoundLength(SoundItem{sound.value}), 0) << sound.name;
  }
  // Counts through the worlds by number, so it relies on values without gaps and on
  // TimeMachineGuardian being the last.
  for (int world = 0; world <= static_cast<int>(Worlds::TimeMachineGuardian); ++world) {
    EXPECT_TRUE(Content::Exists("sounds/music/" + EnumName(Worlds{world}) + "_music.ogg")) << world;
  }
}

TEST_F(SoundTest, TheSettingsMuteWhatIsHeard) {
  Speaker::Use(Speaker::OpenLoopback());
  StartLevel();
  for (const bool on : {true, false}) {
    sounds->SetSound(on);
    // The result is dropped: these two seconds let earlier sounds die away before the measuring
    // starts.
    PeakOver(engine, 2);
    for (const SoundItem item : {SoundItem::ButtonRegular, SoundItem::Chest_Open}) {
      sounds->PlaySound(item);
      const float peak = PeakOver(engine, 1);
      EXPECT_TRUE(on ? peak > kAudible : peak < kSilent) << EnumName(item) << on << peak;
    }
  }
  // Each name stands here once although both were asked for twice: with the sound off they are not
  // even started.
  EXPECT_THAT(heard, ElementsAre("ButtonRegular", "Chest_Open"));
  sounds->MainMenuStarted();
  EXPECT_GT(PeakOver(engine, 3), kAudible);
  sounds->SetMusic(false);
  PeakOver(engine, 0.5);
  EXPECT_LT(PeakOver(engine, 2), kSilent);
}

TEST_F(SoundTest, TheLoadGateHearsOfEveryLoadHoweverItGoes) {
  WriteContent("levels/0.1/FXSounds/Broom.ogg", "not a sound");
  WriteContent("levels/0.1/FXSounds/Carpet.ogg", Content::Read("sounds/effects/gong.ogg"));
  Start();
  sounds->LoadSoundsForLevel("0.1");
  // The level is left while its sounds are still loading, and the load must report its end all the
  // same.
  sounds->ExitedLevel();
  Pass(1);
  EXPECT_THAT(reports, ElementsAre("interface", "level"));
  // The unreadable file does not leave the item silent: it falls back to the shared clip.
  EXPECT_EQ(sounds->GetSoundFromID(SoundItem::Broom)->clip.Name(), "leaves");
  EXPECT_EQ(sounds->GetSoundFromID(SoundItem::Carpet)->clip.Name(), "Carpet") << "the level's own clip comes first";

  // This fade is still due when the next load begins, and it must not disturb that load.
  sounds->FadeOutSoundAfter(SoundItem::Carpet, 0.2f, 0.2f);
  // Now the level's own files cannot be located. The load still reports, and Carpet drops from its
  // own clip to the shared one.
  platform.settings.failures["content.locate"] = true;
  sounds->LoadSoundsForLevel("0.1");
  Pass(1);
  EXPECT_THAT(reports, ElementsAre("interface", "level", "level"));
  EXPECT_EQ(sounds->GetSoundFromID(SoundItem::Carpet)->clip.Name(), "leaves");
}

TEST_F(SoundTest, AReactionFadesInAndOutAndLeavesTheVolumeAsItWas) {
  StartLevel();
  sounds->PlaySound(SoundItem::Gong_Hit_1, true, 1, 0);
  sounds->PlayReactionSound({.soundItem = kLoop,
                             .soundVolume = 0.8f,
                             .loopSound = true,
                             .fadeInSound = true,
                             .fadeOutSound = true,
                             .fadeInSoundLength = 1,
                             .fadeOutSoundAfter = 2,
                             .fadeOutSoundLength = 1,
                             .stopOtherSounds = true});
  EXPECT_FALSE(Plays(SoundItem::Gong_Hit_1));
  // Sampled every half second: 0.4 halfway through the one-second fade-in, 0.8 until the fade-out
  // starts 2 seconds after the beginning, and 0.4 again at 2.5 seconds. The wait after the loop
  // passes the end at 3.
  for (const float volume : {0.4f, 0.8f, 0.8f, 0.8f, 0.4f}) {
    Pass(0.5);
    EXPECT_NEAR(sounds->GetSoundFromID(kLoop)->Volume(), volume, 0.02);
    EXPECT_TRUE(Plays(kLoop));
  }
  Pass(0.6);
  EXPECT_FALSE(Plays(kLoop));
  // The source has its volume back once it has stopped, or the next play would begin at zero.
  EXPECT_EQ(sounds->GetSoundFromID(kLoop)->Volume(), 0.8f);

  sounds->PlayReactionSound(
      {.soundItem = kLoop, .loopSound = true, .startSoundFromFrame = 0.5f, .disableSoundAfter = 3});
  EXPECT_EQ(sounds->GetSoundFromID(kLoop)->Position(), 0.5f);
  Pass(3.1);
  EXPECT_FALSE(Plays(kLoop));

  heard.clear();
  for (int i = 0; i < 4; ++i) sounds->PlayCollectSound();
  // Three pickup sounds take turns, so the fourth call starts over with the first.
  EXPECT_THAT(heard, ElementsAre("Pickup_Gameplay_1", "Pickup_Gameplay_2", "Pickup_Gameplay_3", "Pickup_Gameplay_1"));
}

TEST_F(SoundTest, MusicFollowsTheMenuAndTheWorld) {
  Start();
  sounds->MainMenuStarted();
  for (const Worlds world : {Worlds::Temple, Worlds::Temple, Worlds::Japan, Worlds::Pub}) {
    // Two seconds let one piece of music give way to the next before the following change.
    Pass(2);
    sounds->EnteredLevel(world);
  }
  Pass(2);
  // The music is spared by this call, as the check of WorldMusic shows.
  sounds->StopAllSounds();
  EXPECT_TRUE(Music("WorldMusic")->IsPlaying());
  EXPECT_FALSE(Music("MenuMusic")->IsPlaying());
  sounds->ExitedLevel();
  sounds->MainMenuStarted();
  Pass(2);
  EXPECT_FALSE(Music("WorldMusic")->IsPlaying());
  EXPECT_EQ(Music("MenuMusic")->Volume(), 1);
  // The second Temple adds no entry, because its music is already running. Entering Japan is heard
  // as Menu_music.
  EXPECT_THAT(heard, ElementsAre("Menu_music", "Temple_music", "Menu_music", "Pub_music", "Menu_music"));
}

TEST_F(SoundTest, TheSnapshotFollowsTheSettingsAndTheScreen) {
  Start();
  const std::tuple<bool, bool, std::vector<std::string>> cases[] = {
      // Music, sound: in the menu, in a level, during the fanfare, after it.
      {true, true, {"allOnGameplayOff", "standard", "allOnLevelDone", "allOnLevelDoneMusic"}},
      {true, false, {"soundOff", "soundOff", "musicOnLevelDone", "musicOnLevelDoneMusic"}},
      {false, true, {"soundOnGameplayOff", "musicOff", "musicOff", "musicOff"}},
      {false, false, {"allOff", "allOff", "allOff", "allOff"}}};
  for (const auto& [music, sound, expected] : cases) {
    sounds->SetMusic(music);
    sounds->SetSound(sound);
    std::vector<std::string> seen{Snapshot()};
    mixer->GamePlayStarted();
    seen.push_back(Snapshot());
    mixer->LevelDoneActive(true);
    mixer->BlockMusicForSeconds(1);
    // The longer block wins. After 3 seconds the fanfare still holds, although the first block of
    // 1 second has run out; after 4 seconds the 3.5 are over and the last snapshot applies.
    mixer->BlockMusicForSeconds(3.5f);
    Pass(3);
    seen.push_back(Snapshot());
    Pass(1);
    seen.push_back(Snapshot());
    EXPECT_EQ(seen, expected);
    // Both states are taken back so that the next row starts in the menu again.
    mixer->LevelDoneActive(false);
    mixer->GamePlayEnded();
  }
}

TEST_F(SoundTest, AdvertisementsNeverLeaveTheGameMute) {
  Start();
  sounds->SetMusic(false);
  // Unblocking with nothing blocked must do no harm, and blocks are not counted: one call lifts
  // two of them.
  mixer->UnblockSoundsForAds();
  mixer->BlockSoundsForAds();
  mixer->BlockSoundsForAds();
  EXPECT_EQ(Snapshot(), "allOff");
  mixer->UnblockSoundsForAds();
  EXPECT_EQ(Snapshot(), "soundOnGameplayOff");
}

TEST_F(SoundTest, AnimationEventsPlaySoundsAfterTheirDelay) {
  StartLevel();
  // The unknown id "typo" must be passed over without stopping the event after it.
  Make(R"j({"components": {
    "AnimationSounds": {"animSounds": {"animSoundID": "roll", "soundItem": "Wheel_Move_Loop", "delay": 0.5, "fadeLength": 0.2, "loopSound": true}},
    "Animator": {"play": {"events": [[0, ["PlaySound(typo)", "PlaySound(roll)"]], [1, "StopSound(roll)"], [2, "FadeInSound(roll)"], [3, "FadeOutSound(roll)"]]}}}})j");
  Pass(0.25);
  // The delay of 0.5 holds for stopping as well as starting. Play at 0 is heard from 0.5 and the
  // stop at 1 works at 1.5; the samples at 0.25, 1.25, 2.25, 3.25 and 4.25 therefore alternate.
  for (const bool plays : {false, true, false, true, false}) {
    EXPECT_EQ(Plays(kLoop), plays);
    Pass(1);
  }
}

TEST_F(SoundTest, AnObjectsSoundLastsOnlyWhileItIsShown) {
  StartLevel();
  const auto mill =
      Make(R"({"components": {"PlayStopSoundZZ": {"soundIDZZ": "Wheel_Move_Loop", "loopSound": true, "delay": 1}}})");
  for (const double shownFor : {3.0, 0.5}) {
    mill->SetActive(true);
    Pass(shownFor);
    EXPECT_EQ(Plays(kLoop), shownFor > 1);
    mill->SetActive(false);
    // After the short showing, this wait runs past the moment the delayed start was due, so it
    // proves that hiding the object cancels it.
    Pass(2);
    EXPECT_FALSE(Plays(kLoop));
  }
}

TEST_F(SoundTest, ASourceGrowsQuieterAwayFromTheCamera) {
  Make(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"size": 6}}})");
  const auto brook = Make(R"({"components": {"AudioSource": {}, "Fake3dAudioSource": {"mainVolume": 0.8}}})");
  // Full volume at 0.9, silence at 3.1, and at 2, midway between them, half of 0.8. The ten units
  // of depth between camera and source do not make it quieter.
  for (const auto& [x, volume] : {std::pair(0.9f, 0.8f), {2, 0.4f}, {3.1f, 0}}) {
    brook->SetPosition({x, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(brook->Get<AudioSource>()->Volume(), volume);
  }
}

}  // namespace
