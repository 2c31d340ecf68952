// AudioMixer: the loudness of named groups of sources, which moves between authored snapshots.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

/// Every group is at full gain until the first move, and so is a group that a snapshot leaves out.
class AudioMixer : public Asset {
 public:
  static void Describe(ClassInfo<AudioMixer>& info);

  /// Throws a `ContentError` unless it has that snapshot.
  void Require(const std::string& snapshot) const;
  /// Over real seconds, from the gains as they are. The first move of all is made at once.
  void MoveTo(const std::string& snapshot, float seconds);
  const std::string& Snapshot() const { return current; }

  /// From 0 to 1.
  float Gain(std::string_view group) const;
  /// Silent, or on its way there.
  bool Mutes(std::string_view group) const;

 private:
  using Gains = std::map<std::string, float, std::less<>>;

  std::map<std::string, Gains> snapshots;

  std::string current;
  Gains from, to;
  double moveStart = 0, moveSeconds = 0;
};
