// CheatButton: a control of test builds that fills the wallet and opens every level. Other builds hide it.
#pragma once

#include "engine/core/component.h"

class CheatButton : public Component {
 public:
  static void Describe(ClassInfo<CheatButton>& info);
  void OnStart() override;

  /// The fifth tap fills the wallet.
  void Pressed();
  void UnlockGame();
  void UnlockLevels();

 private:
  /// It shows only in the version of this name. The game's own content leaves it empty.
  std::string testBuildVersionName;
  int step = 0;
};
