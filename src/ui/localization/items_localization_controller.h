// The names of inventory items, and the label that shows one.
#pragma once

#include "engine/core/component.h"

class Text;

class ItemsLocalizationController : public Component {
 public:
  struct LocalizationData {
    static void Describe(ClassInfo<LocalizationData>& info);
    std::string localizationKey, localizationData;
  };

  static void Describe(ClassInfo<ItemsLocalizationController>& info);
  static inline Instance<ItemsLocalizationController> instance;

  void OnCreate() override { instance = this; }

  /// The item's key.
  static std::string GetItemName(const std::string& levelName, const std::string& itemName);
  bool Contains(const std::string& key) const;
  /// "Null" for an unknown key.
  std::string GetLocalizationForKey(const std::string& key) const;
  void AddLocalization(const std::string& key, const std::string& value);
  /// Appends the columns "ItemName" and "English" of a sheet saved as tab-separated text.
  void ImportSheet(const std::string& sheet);
  std::string GetJson() const;

 private:
  std::vector<LocalizationData> localizationData;
  /// The rows that an import takes, counted from below the header.
  int startIndex = 0, endIndex = 1000;
};

class SingleAssetNameLocalizationHolder : public Component {
 public:
  static void Describe(ClassInfo<SingleAssetNameLocalizationHolder>& info);
  void SetItemNameText(const std::string& itemName);

 private:
  Ref<Text> itemNameText;
};
