#include "level/addressables_holder.h"

#include "engine/assets/describe.h"
#include "level/single_level.h"

REGISTER_CLASS(AddressablesHolder, Component);

void AddressablesHolder::Describe(ClassInfo<AddressablesHolder>& info) {
  info.Field("type", &AddressablesHolder::type);
}

std::vector<std::string> AddressablesHolder::LabelsFor(const SingleLevel& level) const {
  return {EnumName(type), type == AddressableType::Environment ? EnumName(level.levelWorld) : level.levelName};
}
