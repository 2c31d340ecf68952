// Level 30.3: a guitar whose buttons and a harp whose strings each play a note. Either is won as soon as its last notes
// played are its tune; what came before does not matter.
#pragma once

#include <string>
#include <vector>

#include "minigames/framework/mini_game_input_controller.h"

/// What the guitar and the harp share: the note of a press, played at its release, and the tune listened for.
template <class Note>
class TuneController : public MiniGameInputController {
 public:
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();
  void Finish();

  /// The tune, as notes in the order of playing.
  std::vector<int> finalCombination;
  Ref<Note> tempButton;
  bool finished = false;
  /// The notes played so far, oldest first; a few more than the tune are kept.
  std::vector<int> combination;

 protected:
  TuneController(std::vector<int> tune, std::string prefix)
      : finalCombination(std::move(tune)), reactionPrefix(std::move(prefix)) {}
  template <class Controller>
  static void DescribeTune(ClassInfo<Controller>& info);
  void RequireTune() const;

 private:
  std::string reactionPrefix;
};

class GuitarButton_30_3 final : public Component {
 public:
  static void Describe(ClassInfo<GuitarButton_30_3>& info);
  /// The note that the button plays.
  int ID = 0;
};

class HarfaString_30_3 final : public Component {
 public:
  static void Describe(ClassInfo<HarfaString_30_3>& info);
  /// The note that the string plays.
  int ID = 0;
};

class GuitarController_30_3 final : public TuneController<GuitarButton_30_3> {
 public:
  GuitarController_30_3() : TuneController({0, 0, 2, 3, 1, 2, 4}, "Gitara") {}
  static void Describe(ClassInfo<GuitarController_30_3>& info);
  void Validate() override { RequireTune(); }
};

class HarfaController_30_3 final : public TuneController<HarfaString_30_3> {
 public:
  HarfaController_30_3() : TuneController({3, 6, 0, 5, 1, 4, 2}, "Harfa") {}
  static void Describe(ClassInfo<HarfaController_30_3>& info);
  void Validate() override { RequireTune(); }
};
