// A configuration asset that the remote configuration can tune.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"

class RemoteAsset : public Asset {
 public:
  static void Describe(ClassInfo<RemoteAsset>& info);

  virtual std::string GetJson() const;
  /// Changes only the keys that the text holds; one that cannot be read changes nothing.
  virtual void LoadFromJson(const std::string& json);

  std::string remoteConfigId;
};
