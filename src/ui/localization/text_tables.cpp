#include "ui/localization/text_tables.h"

#include <map>

#include "engine/assets/content.h"
#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "ui/localization/scriptable_text.h"

namespace {

constexpr std::string_view kFolder = "text/", kExtension = ".json";
constexpr std::string_view kPlaceholder = "###";

struct TextRow {
  std::string key;
  std::array<std::string, TextTables::kLanguages.size()> lines;
};

struct Tables {
  bool wereRead = false;
  std::vector<TextRow> rows;
  /// One for each row.
  std::vector<std::unique_ptr<ScriptableText>> texts;
  std::map<std::string, ScriptableText*, std::less<>> byKey;
};
Static<Tables> tables;

bool IsTable(std::string_view path) { return path.starts_with(kFolder) && path.ends_with(kExtension); }

/// A line that is missing stays empty.
std::vector<TextRow> ReadTable(const std::string& path) {
  const std::string topic = path.substr(kFolder.size(), path.size() - kFolder.size() - kExtension.size());
  const auto table = Content::Source(path);
  std::vector<TextRow> rows;
  for (const std::string& name : ContentError::At(path, [&] { return table->Keys(); })) {
    TextRow& row = rows.emplace_back(TextRow{topic + "." + name});
    ContentError::At(path + ": " + name, [&] {
      const std::vector<Value>& lines = table->At(name).AsList();
      if (lines.size() > row.lines.size()) table->At(name).Refuse("English, Spanish, Japanese and Arabic");
      std::ranges::transform(lines, row.lines.begin(), &Value::String);
    });
  }
  return rows;
}

[[maybe_unused]] const bool kCheckAdded = AddContentCheck(std::string(kExtension), TextTables::Check);

const Tables& Loaded() {
  if (tables.wereRead) return tables;
  std::vector<TextRow> rows;
  for (const std::string& path : Content::Files()) {
    if (IsTable(path)) std::ranges::move(ReadTable(path), std::back_inserter(rows));
  }
  for (const TextRow& row : rows) {
    auto text = std::make_unique<ScriptableText>();
    text->name = row.key;
    text->SetData(static_cast<int>(tables.texts.size()), row.lines.front());
    tables.byKey[row.key] = tables.texts.emplace_back(std::move(text)).get();
  }
  tables.rows = std::move(rows);
  tables.wereRead = true;
  return tables;
}

}  // namespace

std::vector<Ref<ScriptableText>> TextTables::Texts() {
  std::vector<Ref<ScriptableText>> all;
  for (const auto& text : Loaded().texts) all.emplace_back(text.get());
  return all;
}

Ref<ScriptableText> TextTables::Named(std::string_view key) {
  const auto& byKey = Loaded().byKey;
  if (const auto found = byKey.find(key); found != byKey.end()) return found->second;
  std::vector<std::string> known;
  for (const TextRow& row : Loaded().rows) known.push_back(row.key);
  throw ContentError::Unknown("there is no text", key, known);
}

std::optional<std::vector<std::string>> TextTables::Column(std::string_view languageId) {
  const size_t column = std::ranges::find(kLanguages, languageId) - kLanguages.begin();
  if (column == kLanguages.size()) return std::nullopt;
  std::vector<std::string> lines;
  // English is better than a blank.
  for (const TextRow& row : Loaded().rows) lines.push_back(row.lines[row.lines[column].empty() ? 0 : column]);
  return lines;
}

void TextTables::Check(const std::string& path) {
  if (!IsTable(path)) return;
  std::vector<std::string> gaps;
  for (const TextRow& row : ReadTable(path)) {
    const auto hasPlaceholder = [&](size_t column) {
      return row.lines[column].find(kPlaceholder) != std::string::npos;
    };
    for (size_t column = 0; column < row.lines.size(); ++column) {
      const std::string_view language = TextTables::kLanguages[column];
      if (row.lines[column].empty()) {
        gaps.push_back(fmt::format("{} lacks {}", row.key, language));
      } else if (hasPlaceholder(0) && !hasPlaceholder(column)) {
        gaps.push_back(fmt::format("{} lacks its {} in {}", row.key, kPlaceholder, language));
      }
    }
  }
  if (!gaps.empty()) throw ContentError(fmt::format("{}: {}", path, fmt::join(gaps, "; ")));
}
