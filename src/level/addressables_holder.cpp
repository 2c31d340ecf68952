#include "level/addressables_holder.h"

#include "engine/assets/content.h"
#include "engine/assets/content_check.h"
#include "engine/assets/describe.h"
#include "level/single_level.h"

REGISTER_CLASS(AddressablesHolder, Component);

namespace {

/// A level that the build holds more of than its record must have a room, or it loads empty and cannot be won. One
/// with its record alone is served from elsewhere.
void CheckHasRoom(const std::string& record) {
  const std::string folder = std::filesystem::path(record).parent_path();
  if (!folder.starts_with("levels/") || Content::Matching(folder + "/*").size() == 1) return;
  const std::string level = std::filesystem::path(folder).filename();
  const std::string room = EnumName(AddressablesHolder::AddressableType::InteractableAssets);
  if (Content::Labelled({room, level}).empty()) {
    throw ContentError(fmt::format("level {} has no room: no file of {} carries the label {}", level, folder, room));
  }
}

[[maybe_unused]] const bool kChecked = AddContentCheck("/level.json", CheckHasRoom);

}  // namespace

void AddressablesHolder::Describe(ClassInfo<AddressablesHolder>& info) {
  info.Field("type", &AddressablesHolder::type);
}

std::vector<std::string> AddressablesHolder::LabelsFor(const SingleLevel& level) const {
  return {EnumName(type), type == AddressableType::Environment ? EnumName(level.levelWorld) : level.levelName};
}
