// Level 12.3: strings of pearls on a board of cells. A string is pulled like a snake: a pearl comes on in a free cell
// by one end as the other end's pearl goes. Three winning pearls on cells 2, 3 and 4 solve it.
#pragma once

#include "engine/render/picture.h"
#include "minigames/framework/mini_game_input_controller.h"

class LineRenderer;
class Sprite;

/// A cell. It is a controller of its own that does only what the base does. It holds a pearl while its sprite shows.
class Kuglica_12_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Kuglica_12_3>& info);

  bool HasPearl() const;
  Ref<Sprite> Look() const;
};

class KugliceController_12_3 final : public MiniGameInputController {
 public:
  /// One string, from its first pearl to its last.
  struct ZmijaListe {
    static void Describe(ClassInfo<ZmijaListe>& info);

    std::vector<Ref<Kuglica_12_3>> kugliceZmija;
  };
  /// The lines of one string: line j joins its pearls j and j + 1.
  struct KugliceLines {
    static void Describe(ClassInfo<KugliceLines>& info);

    std::vector<Ref<LineRenderer>> lines;
  };

  static void Describe(ClassInfo<KugliceController_12_3>& info);
  void Validate() override;
  void OnStart() override;
  void OnEnable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void RefreshLines();
  /// The first string that holds the cell, or none.
  ZmijaListe* GetCurrentZmijaList(Ref<Kuglica_12_3> kuglica);
  void CheckFinish();
  void Finish();

 private:
  Ref<Kuglica_12_3> tempKuglica;
  Picture goodSprite;
  Ref<SceneObject> skipObj;
  std::vector<Ref<Kuglica_12_3>> kuglice;
  std::vector<ZmijaListe> allKugliceConnections;
  ZmijaListe* currentZmijaList = nullptr;
  bool finished = false;
  bool firstClosed = true;
  std::vector<KugliceLines> kugliceLines;
  Vec3 pivotOffset{0};
};
