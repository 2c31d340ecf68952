/*
 * Reads the JSON tables under text/ and turns each entry into a ScriptableText. Reading happens
 * once, at the first call that needs it, and fills rows, texts and a key index that stay in step:
 * row i, text i and line i of a Column belong together. Entries that cannot be read are reported
 * rather than stopping the game, and Check applies stricter rules to the same files.
 */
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
  // Points into texts, which owns the objects; each is held by unique_ptr, so the pointers survive
  // the vector's growth. std::less<> allows a lookup by string_view without building a string.
  std::map<std::string, ScriptableText*, std::less<>> byKey;
  /// Any key under these may have been lost with its file.
  std::vector<std::string> damagedTopics;
};
Static<Tables> tables;

bool IsTable(std::string_view path) { return path.starts_with(kFolder) && path.ends_with(kExtension); }

// Drops the folder and the extension: "text/menu.json" gives "menu.", and the entry "play" then
// has the key "menu.play".
std::string TopicOf(const std::string& path) {
  return path.substr(kFolder.size(), path.size() - kFolder.size() - kExtension.size()) + ".";
}

/// A line that is missing stays empty. What cannot be read is left out and added to `errors`.
std::vector<TextRow> ReadTable(const std::string& path, std::vector<std::string>& errors) {
  // Used at two levels: an error inside one entry leaves the others to be read, while an error in
  // the file itself ends that file.
  const auto attempt = [&](const std::string& place, auto read) {
    try {
      ContentError::At(place, read);
    } catch (const ContentError& error) {
      errors.emplace_back(error.what());
    }
  };
  std::vector<TextRow> rows;
  attempt(path, [&] {
    const auto table = Content::Source(path);
    for (const std::string& name : table->Keys()) {
      // The row is added before its lines are read, so a bad entry still has its key and its
      // place.
      TextRow& row = rows.emplace_back(TextRow{TopicOf(path) + name});
      attempt(fmt::format("{}: {}", path, name), [&] {
        const std::vector<Value>& lines = table->At(name).AsList();
        // Must come before the transform, which would otherwise write past the end of the array.
        if (lines.size() > row.lines.size()) table->At(name).Refuse("English, Spanish, Japanese and Arabic");
        std::ranges::transform(lines, row.lines.begin(), &Value::String);
      });
    }
  });
  return rows;
}

// Exists for its initializer, which registers Check at program start.
[[maybe_unused]] const bool kCheckAdded = AddContentCheck(std::string(kExtension), TextTables::Check);

/// A text with no English shows its key.
ScriptableText* Add(TextRow row) {
  if (row.lines.front().empty()) row.lines.front() = row.key;
  auto text = std::make_unique<ScriptableText>();
  text->name = row.key;
  // The number is the size before the text is appended, hence its own index. For a repeated key
  // the index keeps the latest text, while both stay in the list.
  text->SetData(static_cast<int>(tables.texts.size()), row.lines.front());
  tables.rows.push_back(row);
  return tables.byKey[row.key] = tables.texts.emplace_back(std::move(text)).get();
}

const Tables& Loaded() {
  // The flag is set before the reading begins, so a call that arrives during it returns at once
  // instead of starting over.
  if (std::exchange(tables.wereRead, true)) return tables;
  for (const std::string& path : Content::Files()) {
    if (!IsTable(path)) continue;
    std::vector<std::string> errors;
    for (TextRow& row : ReadTable(path, errors)) Add(std::move(row));
    for (const std::string& error : errors) Log::Tell("Texts are ignored: " + error);
    if (!errors.empty()) tables.damagedTopics.push_back(TopicOf(path));
  }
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
  for (const std::string& topic : tables.damagedTopics) {
    if (key.starts_with(topic)) return Add({std::string(key)});
  }
  std::vector<std::string> known;
  for (const TextRow& row : Loaded().rows) known.push_back(row.key);
  throw ContentError::Unknown("there is no text", key, known);
}

// No value means that the tables have no such language. A blank line falls back to the first
// column, which Add has filled with the key if English was missing.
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
  // Reading errors land in the same list as the gaps, so one exception at the end names everything
  // wrong with the file. The rows come straight from ReadTable, without the key that Add puts in
  // for missing English.
  for (const TextRow& row : ReadTable(path, gaps)) {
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
