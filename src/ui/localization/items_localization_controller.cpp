/*
 * Keeps a list of key and text pairs for item names and looks texts up by key. ImportSheet cuts a
 * tab-separated sheet into rows, picks two columns by their headings and passes each pair to
 * AddLocalization, which appends without looking for an earlier pair. Lookups scan from the front,
 * so the first pair added for a key wins, even after a second import. A separate small component
 * puts a name it is given on a label.
 */
#include "ui/localization/items_localization_controller.h"

#include <sstream>

#include "engine/assets/describe.h"
#include "engine/widgets/text.h"

namespace {

// An empty text gives no parts, and a separator at the very end adds no empty one: "a\tb\t" gives
// two cells. Dropping '\r' lets the last heading of a sheet with Windows line ends still match.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) {
    if (part.ends_with('\r')) part.pop_back();
    parts.push_back(part);
  }
  return parts;
}

/// The cells below a heading; none if there is no such heading.
std::vector<std::string> CellsBelow(const std::vector<std::string>& rows, const std::string& heading) {
  std::vector<std::string> cells;
  const std::vector<std::string> headings = Split(rows.empty() ? "" : rows.front(), '\t');
  // For a missing heading this equals headings.size(), which keeps the loop below from running.
  const size_t column = std::ranges::find(headings, heading) - headings.begin();
  for (size_t i = 1; i < rows.size() && column < headings.size(); ++i) {
    const std::vector<std::string> row = Split(rows[i], '\t');
    // Short rows give an empty cell, so that cell i belongs to row i + 1 in every column and two
    // columns can be paired by index.
    cells.push_back(column < row.size() ? row[column] : "");
  }
  Log::Info("cellId: {}", heading);
  Log::Info("count: {}", cells.size());
  return cells;
}

}  // namespace

void ItemsLocalizationController::LocalizationData::Describe(ClassInfo<LocalizationData>& info) {
  info.Field("localizationKey", &LocalizationData::localizationKey)
      .Field("localizationData", &LocalizationData::localizationData);
}

REGISTER_CLASS(ItemsLocalizationController, Component);

void ItemsLocalizationController::Describe(ClassInfo<ItemsLocalizationController>& info) {
  info.Field("localizationData", &ItemsLocalizationController::localizationData)
      .Field("startIndex", &ItemsLocalizationController::startIndex)
      .Field("endIndex", &ItemsLocalizationController::endIndex);
}

std::string ItemsLocalizationController::GetItemName(const std::string& levelName, const std::string& itemName) {
  std::string key = levelName + "_" + itemName;
  Log::Info("{}", key);
  return key;
}

bool ItemsLocalizationController::Contains(const std::string& key) const {
  return std::ranges::count(localizationData, key, &LocalizationData::localizationKey) > 0;
}

std::string ItemsLocalizationController::GetLocalizationForKey(const std::string& key) const {
  const auto found = std::ranges::find(localizationData, key, &LocalizationData::localizationKey);
  return found == localizationData.end() ? "Null" : found->localizationData;
}

void ItemsLocalizationController::AddLocalization(const std::string& key, const std::string& value) {
  localizationData.push_back({key, value});
}

void ItemsLocalizationController::ImportSheet(const std::string& sheet) {
  const std::vector<std::string> rows = Split(sheet, '\n');
  const std::vector<std::string> names = CellsBelow(rows, "English"), keys = CellsBelow(rows, "ItemName");
  // The end is exclusive, and a missing column makes it 0. With startIndex 2, endIndex 5 and four
  // rows below the header, end is 4 and cells 2 and 3 are added.
  const int end = std::min({endIndex, static_cast<int>(keys.size()), static_cast<int>(names.size())});
  for (int i = std::max(startIndex, 0); i < end; ++i) AddLocalization(keys[i], names[i]);
}

std::string ItemsLocalizationController::GetJson() const { return WriteJson(*this); }

REGISTER_CLASS(SingleAssetNameLocalizationHolder, Component);

void SingleAssetNameLocalizationHolder::Describe(ClassInfo<SingleAssetNameLocalizationHolder>& info) {
  info.Field("itemNameText", &SingleAssetNameLocalizationHolder::itemNameText);
}

void SingleAssetNameLocalizationHolder::SetItemNameText(const std::string& itemName) { itemNameText->text = itemName; }
