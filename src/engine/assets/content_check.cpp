/*
 * Goes through the content files in turn, loads what a JSON file describes, then runs the checks
 * registered for its ending. One try block surrounds all of this, so a file gives its first error
 * at most and the next file still gets its turn.
 */
#include "engine/assets/content_check.h"

#include <map>

#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/assets/tree_builder.h"

namespace {

// A static inside a function is made at first use, so registrations from other files' static
// initialisers find it ready.
auto& ChecksByExtension() {
  static std::multimap<std::string, std::function<void(const std::string&)>> checks;
  return checks;
}

/// Any other JSON is checked through the files that include it or refer to it.
void CheckJson(const std::string& path) {
  const auto source = Content::Source(path);
  if (source->Find("params")) return;
  const auto document = Content::Document(path);
  // Without a class or labels, `scenes/a.json` is built but `scenes/parts/a.json` is not, as it
  // has a second slash.
  if (document->Find("class")) {
    Assets::Load<Asset>(path);
  } else if (document->Find("labels") || (path.starts_with("scenes/") && path.find('/') == path.rfind('/'))) {
    TreeBuilder::Build(*document, path, {}).DestroyNow();
  }
}

}  // namespace

bool AddContentCheck(std::string extension, std::function<void(const std::string&)> check) {
  ChecksByExtension().emplace(std::move(extension), std::move(check));
  return true;
}

std::vector<std::string> CheckContent() {
  std::vector<std::string> errors;
  Content::SetChecking(true);
  for (const std::string& path : Content::Files()) {
    try {
      if (path.ends_with(".json")) CheckJson(path);
      for (const auto& [extension, check] : ChecksByExtension()) {
        if (path.ends_with(extension)) check(path);
      }
    } catch (const std::exception& error) {
      errors.emplace_back(error.what());
    }
  }
  Content::SetChecking(false);
  return errors;
}
