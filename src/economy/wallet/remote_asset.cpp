/*
 * Converts a tunable asset to JSON and back; a text that cannot be read is logged under the
 * asset's `remoteConfigId` and dropped.
 */
#include "economy/wallet/remote_asset.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(RemoteAsset, Asset);

void RemoteAsset::Describe(ClassInfo<RemoteAsset>& info) { info.Field("remoteConfigId", &RemoteAsset::remoteConfigId); }

std::string RemoteAsset::GetJson() const { return WriteJson(*this); }

void RemoteAsset::LoadFromJson(const std::string& json) {
  if (!ReadJson(*this, json)) Log::Error("The remote value {} is ignored", remoteConfigId);
}
