/*
 * Loads assets from content and keeps them in one store, so that asking again for the same key
 * gives the same object. A request is turned into a key and a record, by Resolve for records
 * written in place and by FromFile for paths, and both end in Obtain, which makes, enters, fills
 * and enables the asset. While a file is being read its name lies on a stack, against which nested
 * "#name" references and in-place records are resolved.
 */
#include "engine/assets/asset.h"

#include <filesystem>
#include <map>

#include "engine/assets/content.h"
#include "engine/assets/describe.h"

REGISTER_CLASS(Asset, Entity);

namespace {

// The vector owns the assets; the map only points at them.
struct Store {
  std::vector<std::unique_ptr<Asset>> all;
  std::map<std::string, Asset*> byKey;
  /// The asset files being read, innermost last; "#name" looks in the last.
  std::vector<std::string> reading;
};
Static<Store> store;

// Ties the stack entry to a scope, so that it is removed even when reading throws. A copy would
// remove it twice, so copying is ruled out.
struct Reading {
  explicit Reading(std::string file) { store.reading.push_back(std::move(file)); }
  Reading(const Reading&) = delete;
  ~Reading() { store.reading.pop_back(); }
};

std::string NameOf(const Value& record) {
  const Value* name = record.Find("name");
  return name && name->IsString() ? name->String() : "";
}

// Searches depth first through lists and records, testing each member before what lies inside it.
// The outermost value's own name is not tested.
const Value* FindNamedBelow(const Value& value, std::string_view name) {
  if (!value.IsList() && !value.IsRecord()) return nullptr;
  for (const Value& member : value.IsList() ? value.AsList() : value.Members()) {
    if (NameOf(member) == name) return &member;
    if (const Value* found = FindNamedBelow(member, name)) return found;
  }
  return nullptr;
}

Asset& Make(const Value& record, const ClassData& wanted) {
  const Value* className = record.Find("class");
  const ClassData& data = className ? ClassData::Named(className->String()) : wanted;
  // The record may ask for a more special class than the wanted one, but not for an unrelated one
  // or for one that cannot be created.
  if (!data.DerivesFrom(wanted) || !data.create) throw ContentError(fmt::format("{} is no {}", data.name, wanted.name));
  return *store.all.emplace_back(static_cast<Asset*>(data.create().release()));
}

void Fill(Asset& asset, const Value& record) {
  const std::vector<FieldPlace> fields = FieldsOf(asset);
  const bool hasNameField = std::ranges::any_of(fields, [](const FieldPlace& field) { return *field.name == "name"; });
  // Works on a copy without the keys that are no fields, because ReadFields refuses unknown keys
  // in content. "name" stays only if the class registers a field of that name.
  Value own = record;
  own.Erase("class");
  own.Erase("labels");
  if (!hasNameField) own.Erase("name");
  ReadContext context;
  ReadFields(fields, own, context, asset.ClassName());
  asset.Validate();
}

/// The asset is entered before it is filled, so that assets may refer to each other in a ring.
EntityId Obtain(const std::string& key, const Value& record, std::string name, const ClassData& wanted) {
  if (const auto known = store.byKey.find(key); known != store.byKey.end()) {
    // The same key may be asked for as another type, so a known asset is checked against the
    // wanted class before it is handed out.
    if (!wanted.cast(known->second))
      throw ContentError(fmt::format("{} is no {}", known->second->Whereabouts(), wanted.name));
    return known->second->Identity();
  }
  Asset& asset = Make(record, wanted);
  asset.name = std::move(name);
  store.byKey[key] = &asset;
  try {
    Fill(asset, record);
  } catch (const std::exception&) {
    // Otherwise the next request for this key would get the half-filled asset in place of the
    // error.
    store.byKey.erase(key);
    throw;
  }
  // Comes after the fields are read and validated, and is left out while content is only being
  // checked.
  if (!Content::IsChecking()) Faults::Guard(&asset, [&] { asset.OnEnable(); });
  return asset.Identity();
}

EntityId FromFile(const std::string& file, const std::string& name, const ClassData& wanted) {
  const auto document = Content::Document(file);
  return ContentError::At(file, [&] {
    const Reading reading(file);
    if (name.empty()) {
      const std::string given = NameOf(*document);
      // An asset without a name of its own takes its file's: "assets/wallet.json" gives "wallet".
      return Obtain(file, *document, given.empty() ? std::filesystem::path(file).stem().string() : given, wanted);
    }
    const Value* record = FindNamedBelow(*document, name);
    if (!record) throw ContentError(fmt::format("there is no asset \"{}\"", name));
    return ContentError::At(name, [&] { return Obtain(file + "#" + name, *record, name, wanted); });
  });
}

}  // namespace

EntityId Assets::Load(std::string_view path, const std::type_info& type) { return Resolve(std::string(path), type); }

EntityId Assets::Resolve(const Value& value, const std::type_info& type) {
  const ClassData& wanted = ClassData::Of(type);
  const std::string current = store.reading.empty() ? std::string(value.File()) : store.reading.back();
  if (value.IsRecord()) {
    const std::string name = NameOf(value);
    if (!name.empty() && !store.reading.empty()) {
      // The same form of key as FromFile uses, so a named record written in place and a "#name"
      // reference to it lead to one asset.
      return ContentError::At(name, [&] { return Obtain(current + "#" + name, value, name, wanted); });
    }
    // Keyed by its text, so that a template makes it once however often it is instantiated.
    return Obtain(fmt::format("{}#{}#{}", current, wanted.name, value.ToJson()), value, name, wanted);
  }
  const std::string& text = value.String();
  const size_t hash = text.find('#');
  const std::string name = hash == std::string::npos ? "" : text.substr(hash + 1);
  // "assets/items#Coins" has its hash at 12: the first 12 characters are the path, the rest is the
  // name. "#Coins" has it at 0 and stays in the current file. Without a hash the whole text is the
  // path and the name is empty.
  return FromFile(hash == 0 ? current : Content::Locate(text.substr(0, hash), value.File(), ".json"), name, wanted);
}

std::vector<EntityId> Assets::ResolveMany(const Value& pattern, const std::type_info& type) {
  std::vector<EntityId> found;
  for (const std::string& file : Content::Matching(pattern.String() + ".json")) {
    found.push_back(FromFile(file, "", ClassData::Of(type)));
  }
  // A pattern that matches nothing is an error, not an empty result.
  if (found.empty()) throw ContentError(fmt::format("no file matches \"{}\"", pattern.String()));
  return found;
}

void Assets::DisableAll() {
  // Last made, first disabled. Counting by index stays valid even if an OnDisable loads a further
  // asset and the vector grows.
  for (size_t i = store.all.size(); i-- > 0;) {
    Asset& asset = *store.all[i];
    Faults::Guard(&asset, [&] { asset.OnDisable(); });
  }
}
