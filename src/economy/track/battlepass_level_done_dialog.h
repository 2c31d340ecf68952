// The end of a level for players who have the reward track: the marker moves on and the level's rewards unlock.
#pragma once

#include "economy/track/battle_pass_track.h"
#include "ui/dialogs/screens/level_done_dialog.h"

class BattlepassLevelDoneDialog : public BattlePassTrack {
 public:
  static void Describe(ClassInfo<BattlepassLevelDoneDialog>& info);
  void OnEnable() override;
  void OnDisable() override;

  void SetLevelProgress();
  void ContinueButtonClicked();
  void ShowInterstitial();
  void FixHelpDialog();

  static inline Static<LevelDoneDialog::LevelDoneState> levelDoneState;

 private:
  /// How far along the track the player is, with the level just ended.
  static int LevelsDone();
  static bool HasNewUnlock();
  static void PrepareAds();
  void DuckMusic(bool ducked) const;
  void AnimateUnlock(int fieldIndex);
  Routine MoveMarker(int fieldIndex);
  Routine Glow();
  void ShowGlow(bool shown);

  Ref<SceneObject> blockPanel, particlesObject;
  bool soundsOn = true;
  bool showingTutorial = false;
};
