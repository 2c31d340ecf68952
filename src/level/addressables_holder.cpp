#include "level/addressables_holder.h"

//INCLUDES

REGISTER_CLASS(AddressablesHolder, Component);

void AddressablesHolder::Describe(ClassInfo<AddressablesHolder>& info) { info.Field("type", &AddressablesHolder::type); }

std::vector<std::string> AddressablesHolder::LabelsFor(const SingleLevel& level) const {
  return {EnumName(type), type == AddressableType::Environment ? EnumName(level.levelWorld) : level.levelName};
}
