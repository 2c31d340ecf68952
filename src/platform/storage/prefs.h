// Prefs: the small values that the game remembers between runs. All that one step changes is stored together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A key holds one value of one type; asking for another type gives the fallback.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  /// Adds to a stored integer, which starts at 0 and stops at the ends of its range, and gives the sum.
  static int Add(std::string_view key, std::int64_t amount);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);

  /// For keys whose presence means "on": writes `mark`, or deletes the key.
  static void SetFlag(std::string_view key, bool on, std::string_view mark = "sss");
  /// For things that happen once: writes `mark` and answers true, unless the key is there already.
  static bool Claim(std::string_view key, std::string_view mark = "aaa");

  /// Empty when the key is missing or does not hold a whole array.
  static std::vector<std::string> GetStringArray(std::string_view key);
  /// False, and nothing is stored, when an element is longer than 255 bytes.
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);

  /// Every step's changes are stored anyway; this makes the step wait until they would survive a power cut.
  static void Save();
};
