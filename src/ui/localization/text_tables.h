// The texts as they are written: one file for each topic under content/text/, one row for each text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

class ScriptableText;

/// The files are read once in a run, when a text is first asked for. Everything here may throw a `ContentError`.
class TextTables {
 public:
  /// The columns of a row. Any other language comes from a language file.
  static constexpr std::array<std::string_view, 4> kLanguages = {"English", "Spanish", "Japanese", "Arabic"};

  /// By file, then as written. They start out in English.
  static std::vector<Ref<ScriptableText>> Texts();
  static Ref<ScriptableText> Named(std::string_view key);
  /// One line for each text; nothing for a language that has no column.
  static std::optional<std::vector<std::string>> Column(std::string_view languageId);
  /// Throws what the rows of a table lack. Any other file passes.
  static void Check(const std::string& path);
};
