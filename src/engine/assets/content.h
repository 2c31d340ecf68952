// The content folder: its files by path, its JSON with the templates worked in, and its labels.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/value.h"

/// Paths are relative to the content folder and never leave it. Everything here throws `ContentError`.
class Content {
 public:
  enum class Join { Intersection, Union };

  /// Says, as a folder is scanned, whether one of its files counts. It sees only the folders mounted before.
  using Admission = std::function<bool(const std::string& path)>;

  /// Adds a folder of content, such as the downloads; the earlier one wins where two hold the same path.
  static void Mount(const std::filesystem::path& folder, Admission admits = {});
  /// Looks again at what the folders hold, after files came or went.
  static void Rescan();

  static bool Exists(std::string_view path);
  /// Finds `name` beside the file `from`, or else from the top of the content. `extension` is added if it is missing.
  static std::string Locate(std::string_view name, std::string_view from = {}, std::string_view extension = {});
  /// The same for a path that a content file gives.
  static std::string LocateValue(const Value& name, std::string_view extension = {}) {
    return Locate(name.String(), name.File(), extension);
  }
  static std::filesystem::path OnDisk(std::string_view path);
  static std::string Read(std::string_view path);
  /// A JSON file as it is written.
  static std::shared_ptr<const Value> Source(const std::string& path);
  /// A JSON file with its templates, rows and parameters worked in.
  static std::shared_ptr<const Value> Document(const std::string& path);
  /// Lets go of the documents of a folder, such as a level that was unloaded.
  static void Forget(std::string_view folder);

  /// Every file, in the order of the paths.
  static std::vector<std::string> Files();
  /// Those that match a pattern such as "levels/*/level.json".
  static std::vector<std::string> Matching(const std::string& pattern);
  /// The folders that it lies in and, for JSON, the "labels" that it or its template gives.
  static std::vector<std::string> LabelsOf(const std::string& path);
  /// The files with all, or any, of the labels. Where some label is a folder's name, an intersection looks only there.
  static std::vector<std::string> Labelled(const std::vector<std::string>& labels, Join join = Join::Intersection);

  /// True while templates are built only to find their errors, and never wake.
  static bool IsChecking();
  static void SetChecking(bool checking);
};
