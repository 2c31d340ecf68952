// The adapter between one ad unit and its network. This base holds what every adapter tells its unit and the game.
#pragma once

#include "engine/core/component.h"

class AdUnitId;
class AdUnitId_Russian;

class CustomAdInstance : public Component {
 public:
  virtual void Load(Ref<AdUnitId> unit);
  virtual void Show() {}
  virtual void Hide() {}

  void AdLoaded();
  void AdShown();
  void AdClosed();
  void AdLoadedYandex();
  void AdLoadedMyTarget();
  void AdShownYandex();
  void AdShownMyTarget();

 protected:
  AdUnitId_Russian& RegionalUnit() const;

  Ref<AdUnitId> adUnit;
};
