// The save record that slots and saved games hold: built from the running game, and applied to it.
#pragma once

#include "engine/core/component.h"
#include "services/gameservices/saves/save_records.h"

class AndroidCloudSaveLoad : public Component {
 public:
  using GoogleCloudPrefs = ::GoogleCloudPrefs;

  static inline Instance<AndroidCloudSaveLoad> instance;

  /// Now, as in "March 3rd, 2024 @ 14:05:09".
  static std::string GetFormatedTime();

  void OnCreate() override { instance = this; }

  GoogleCloudPrefs PrepareToSave() const;
  /// False, and nothing changes, when the record's wallet cannot be read.
  bool LoadFromSave(const GoogleCloudPrefs& cloudPrefs);

  /// After a record has been applied.
  Event<> androidCloudLoaded;
};
