/*
 * Keeps a description of each registered class and uses it to read, write, copy and remap objects
 * field by field. Classes register by name and type; their base and their members are filled in
 * only when a lookup first passes them through Described. From a description and an object come
 * FieldPlaces, which pair a field's name and type operations with its address in that object, and
 * the reading and writing functions work on those alone. They are therefore valid only as long as
 * the object is.
 */
#include "engine/assets/class_data.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"

namespace {

// The maps by type and by address point into byName. A std::map does not move its elements, so
// those pointers hold as more classes are added.
struct Registry {
  std::map<std::string, ClassData, std::less<>> byName;
  std::unordered_map<std::type_index, ClassData*> byType;
  /// The same, without hashing the type's name: each copy and read of an entity looks its class up several times.
  std::unordered_map<const std::type_info*, ClassData*> byAddress;
};

Registry& TheRegistry() {
  // Built on first use, so that a class may register during static initialization, whatever the
  // order of the source files.
  static Registry registry;
  return registry;
}

const ClassData& Described(ClassData& data) {
  // Classes are first used once all have registered, as the game starts: a base missing then is not registered at all.
  if (!std::exchange(data.baseLookedUp, true) && data.base) {
    const auto base = TheRegistry().byType.find(*data.base);
    if (base != TheRegistry().byType.end()) data.baseData = base->second;
  }
  // The function is taken out before it is called, so it runs once, and a lookup of the same class
  // from within it does not start it again. Such a nested lookup sees the class as far as it has
  // been described.
  if (const auto describe = std::exchange(data.describe, nullptr)) describe(data);
  return data;
}

const FieldPlace* Among(std::span<const FieldPlace> fields, std::string_view name) {
  // From the back: a derived class's field hides its base's.
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
    // The result points into the caller's span and must not outlive it.
    if (*field->name == name) return &*field;
  }
  return nullptr;
}

ContentError NoSuchField(std::span<const FieldPlace> fields, std::string_view name, std::string_view className) {
  std::vector<std::string> known;
  for (const FieldPlace& field : fields) known.push_back(*field.name);
  return ContentError::Unknown(fmt::format("{} has no field", className), name, known);
}

// Puts class and field before the message, as in "Door.speed: ...". Any standard exception becomes
// a ContentError here, which is what ReadJsonOver catches.
void ReadField(const FieldPlace& field, const Value& value, ReadContext& context, std::string_view className) {
  try {
    field.ops->read(field.address, value, context);
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}.{}: {}", className, *field.name, error.what()));
  }
}

}  // namespace

bool ClassData::Register(ClassData data) {
  const auto [place, isNew] = TheRegistry().byName.try_emplace(data.name, data);
  if (!isNew) {
    std::fprintf(stderr, "Two classes are registered as %s\n", data.name.c_str());
    // Keeping either class would make the name ambiguous in content, so the program stops.
    std::abort();
  }
  Registry& registry = TheRegistry();
  registry.byType[*data.type] = &place->second;
  registry.byAddress[data.type] = &place->second;
  return true;
}

const ClassData* ClassData::Find(const std::type_info& type) {
  Registry& registry = TheRegistry();
  // The address of the type record is the quick way; comparing the types themselves is the
  // fallback.
  if (const auto place = registry.byAddress.find(&type); place != registry.byAddress.end())
    return &Described(*place->second);
  // A type can have more than one record of itself, as across shared libraries.
  const auto place = registry.byType.find(type);
  return place == registry.byType.end() ? nullptr : &Described(*place->second);
}

// Null for a class that has no base and also for one whose base is not registered. The walks up
// the hierarchy end there.
const ClassData* ClassData::Base() const { return baseData ? &Described(*baseData) : nullptr; }

const ClassData& ClassData::Of(const std::type_info& type) {
  const ClassData* data = Find(type);
  // A type that is not registered is a mistake in code, hence a logic_error; an unknown name in
  // Named is a mistake in content and gets a ContentError.
  if (!data) throw std::logic_error(TypeName(type) + " lacks its REGISTER_CLASS");
  return *data;
}

const ClassData& ClassData::Named(std::string_view name) {
  auto& classes = TheRegistry().byName;
  if (const auto place = classes.find(name); place != classes.end()) return Described(place->second);
  std::vector<std::string> known;
  known.reserve(classes.size());
  for (const auto& entry : classes) known.push_back(entry.first);
  throw ContentError::Unknown("there is no class", name, known);
}

bool ClassData::DerivesFrom(const ClassData& other) const {
  // Comparing addresses is enough, as each class has one description in the registry. A class
  // counts as derived from itself.
  return this == &other || (Base() && Base()->DerivesFrom(other));
}

std::vector<FieldPlace> ClassData::FieldsOf(Entity& entity) const {
  // Counted first so that the list is allocated once: a base with 2 fields and a derived class
  // with 3 reserve 5 places.
  size_t count = 0;
  for (const ClassData* data = this; data; data = data->Base()) count += data->fields.size();
  std::vector<FieldPlace> places;
  places.reserve(count);
  AppendFieldsOf(entity, places);
  return places;
}

void ClassData::AppendFieldsOf(Entity& entity, std::vector<FieldPlace>& places) const {
  // Base fields come first. Among relies on this order to find a derived field before the one it
  // hides, and values given as a list are matched to fields in the same order.
  if (const ClassData* base = Base()) base->AppendFieldsOf(entity, places);
  if (fields.empty()) return;
  // Offsets count from the part of the object that belongs to this class, so the address is worked
  // out anew for each class on the way.
  char* record = static_cast<char*>(known(&entity));
  for (const FieldData& field : fields) places.push_back({&field.name, record + field.offset, field.ops});
}

// Both entities must be of this class or derived from it. Fields that only a more derived class
// has are not copied.
void ClassData::CopyFields(Entity& from, Entity& to) const {
  if (const ClassData* base = Base()) base->CopyFields(from, to);
  if (fields.empty()) return;
  const char* source = static_cast<const char*>(known(&from));
  char* copy = static_cast<char*>(known(&to));
  for (const FieldData& field : fields) field.ops->assign(copy + field.offset, source + field.offset);
}

// Takes this class's own fields only; unlike FieldsOf it does not go up to the base.
std::vector<FieldPlace> ClassData::FieldsOfRecord(void* record) const {
  std::vector<FieldPlace> places;
  places.reserve(fields.size());
  for (const FieldData& field : fields)
    places.push_back({&field.name, static_cast<char*>(record) + field.offset, field.ops});
  return places;
}

std::vector<const OperationData*> ClassData::AllOperations() const {
  std::vector<const OperationData*> all;
  // Derived classes come first, the reverse of the fields, so a search from the front meets the
  // most derived operation first.
  for (const ClassData* data = this; data; data = data->Base()) {
    for (const OperationData& operation : data->operations) all.push_back(&operation);
  }
  return all;
}

FieldPlace FindField(Entity& entity, std::string_view name) {
  const ClassData& data = ClassData::Of(entity);
  const std::vector<FieldPlace> fields = data.FieldsOf(entity);
  const FieldPlace* field = Among(fields, name);
  if (!field) throw NoSuchField(fields, name, data.name);
  return *field;
}

void ReadFields(std::span<const FieldPlace> fields, const Value& value, ReadContext& context,
                std::string_view className) {
  // A list fills the fields by position. It may be shorter than the fields, and those beyond its
  // end keep their values; a longer one is refused.
  if (context.isContent && value.IsList()) {
    const auto& values = value.AsList();
    if (values.size() > fields.size()) value.Refuse(fmt::format("at most {} values for {}", fields.size(), className));
    for (size_t i = 0; i < values.size(); ++i) ReadField(fields[i], values[i], context, className);
    return;
  }
  for (size_t i = 0; i < value.Keys().size(); ++i) {
    const FieldPlace* field = Among(fields, value.Keys()[i]);
    const Value& member = value.Members()[i];
    // Content is read strictly, so a misspelled key is reported. Other data is read leniently:
    // unknown names, fields that are not plain data and nulls are passed over.
    if (context.isContent && !field) throw NoSuchField(fields, value.Keys()[i], className);
    if (!context.isContent && (!field || !field->ops->isPlainData || member.IsNull())) continue;
    ReadField(*field, member, context, className);
  }
}

Value WriteFields(std::span<const FieldPlace> fields) {
  Value record = Value::Record();
  for (const FieldPlace& field : fields) {
    // The same restriction as when such data is read back, so what is left out here is not
    // expected there.
    if (field.ops->isPlainData) record.Set(*field.name, field.ops->write(field.address));
  }
  return record;
}

void RemapFields(std::span<const FieldPlace> fields, const CopyMap& copies) {
  for (const FieldPlace& field : fields) field.ops->remap(field.address, copies);
}

bool ReadJsonOver(std::span<const FieldPlace> fields, std::string_view json, std::string_view className) {
  // Owns the storage that draftFields points into, so it has to live through the trial. Growing
  // the vector moves the pointers, not the values behind them.
  std::vector<std::shared_ptr<void>> drafts;
  std::vector<FieldPlace> draftFields;
  for (const FieldPlace& field : fields) {
    void* draft = drafts.emplace_back(field.ops->create()).get();
    // The draft starts from the current value, so the trial reads over the same state as the real
    // pass.
    field.ops->assign(draft, field.address);
    draftFields.push_back({field.name, draft, field.ops});
  }
  try {
    ReadContext context{.isContent = false};
    const Value value = Value::Parse(json);
    // An error here leaves the real fields as they were: with a good first member and a bad second
    // one, neither is changed.
    ReadFields(draftFields, value, context, className);
    // The trial went well. Reading again, in place, leaves the fields that the text does not name untouched.
    ReadFields(fields, value, context, className);
    return true;
  } catch (const ContentError& error) {
    Log::Error("Ignored unreadable JSON for {}: {}", className, error.what());
    return false;
  }
}
