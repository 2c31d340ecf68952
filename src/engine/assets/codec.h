// How each type of field is read from JSON, written to it, and carried over to a copy.
//
// Numbers, texts, enums, vectors, colours, references, lists, maps and records with a `Describe` need nothing more.
// Any other type supplies `void ReadFrom(const Value&, ReadContext&)`, and if it needs them `Value ToValue() const`
// and `void Remap(const CopyMap&)`.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/class_data.h"
#include "engine/assets/enum_names.h"
#include "engine/core/geometry.h"

template <class T>
class ClassInfo;

// Met when T::Describe(info) compiles; it is what sends a type down the field-by-field way in
// Codec.
template <class T>
concept DescribedRecord = requires(ClassInfo<T>& info) {
  T::Describe(info);
};

/// The description of a plain record; entities have theirs in the registry.
template <DescribedRecord T>
const ClassData& RecordData() {
  // Built on first use and then shared, so Describe runs once for each record type. Only the name
  // and what Describe adds are filled in; type, base and the function pointers stay null.
  static const ClassData data = [] {
    ClassData record;
    record.name = TypeName(typeid(T));
    ClassInfo<T> info(record);
    T::Describe(info);
    return record;
  }();
  return data;
}

void ReadPlain(bool& target, const Value& value);
void ReadPlain(int& target, const Value& value);
void ReadPlain(int64_t& target, const Value& value);
void ReadPlain(float& target, const Value& value);
void ReadPlain(double& target, const Value& value);
void ReadPlain(std::string& target, const Value& value);
/// `[x, y]`, or one number for both.
void ReadPlain(Vec2& target, const Value& value);
/// `[x, y, z]`; `[x, y]` leaves z as it is; one number gives all three.
void ReadPlain(Vec3& target, const Value& value);
void ReadPlain(Vec4& target, const Value& value);
/// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
void ReadPlain(Color& target, const Value& value);
/// `[x, y, width, height]`
void ReadPlain(Rect& target, const Value& value);
void ReadPlain(Value& target, const Value& value);
// Serves the types that convert to Value by themselves, such as numbers and texts. The geometry
// types have exact overloads below, which are preferred.
inline Value WritePlain(Value value) { return value; }
Value WritePlain(Vec2 vector);
Value WritePlain(Vec3 vector);
Value WritePlain(Vec4 vector);
Value WritePlain(Color color);
Value WritePlain(Rect rect);
int ReadEnum(std::span<const EnumEntry> entries, const Value& value, const ReadContext& context);

// The general case. Read tries the type's own ReadFrom, then enum, then described record, and
// leaves the rest to the ReadPlain overloads. A type with none of these fails to compile. The
// specialisations below handle references and containers, and call back into Codec for their
// elements.
template <class T>
struct Codec {
  static constexpr bool kReadsItself = requires(T & target, const Value& value, ReadContext& context) {
    target.ReadFrom(value, context);
  };
  static constexpr bool kWritesItself = requires(const T& source) { source.ToValue(); };
  // A type that reads itself but has no ToValue cannot be stored, and Write gives an empty Value
  // for it.
  static constexpr bool kIsPlainData = !kReadsItself || kWritesItself;

  static void Read(T& target, const Value& value, ReadContext& context) {
    if constexpr (kReadsItself) {
      target.ReadFrom(value, context);
    } else if constexpr (std::is_enum_v<T>) {
      target = static_cast<T>(ReadEnum(EnumTable<T>::Entries(), value, context));
    } else if constexpr (DescribedRecord<T>) {
      ReadFields(RecordData<T>().FieldsOfRecord(&target), value, context, RecordData<T>().name);
    } else {
      ReadPlain(target, value);
    }
  }
  static Value Write(const T& source) {
    if constexpr (kWritesItself) {
      return source.ToValue();
    } else if constexpr (kReadsItself) {
      return {};
    } else if constexpr (std::is_enum_v<T>) {
      // Enums are written as numbers, which ReadEnum takes back. Outside content even a number
      // with no entry survives the round trip.
      return static_cast<int>(source);
    } else if constexpr (DescribedRecord<T>) {
      // FieldPlace holds a pointer that is not const, so the const is cast away here; the write
      // operation takes its source as const again.
      return WriteFields(RecordData<T>().FieldsOfRecord(const_cast<T*>(&source)));
    } else {
      return WritePlain(source);
    }
  }
  static void Remap(T& target, const CopyMap& copies) {
    // Types with neither a Remap nor a description hold nothing to carry over, and this does
    // nothing for them.
    if constexpr (requires { target.Remap(copies); }) {
      target.Remap(copies);
    } else if constexpr (DescribedRecord<T>) {
      RemapFields(RecordData<T>().FieldsOfRecord(&target), copies);
    }
  }
};

template <class T>
struct Codec<Ref<T>> {
  // is_base_of below needs the complete class, so a missing include is reported here in plain
  // words.
  static_assert(
      requires { sizeof(T); }, "include the header of the class that this field refers to");
  static constexpr bool kIsPlainData = false;

  static void Read(Ref<T>& target, const Value& value, ReadContext& context) {
    if (value.IsNull()) {
      target = nullptr;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
      // Assets are resolved without the context, whereas objects and components are looked up
      // through it, since their paths depend on who is reading.
      target = Ref<T>::FromIdentity(Assets::Resolve(value, typeid(T)));
    } else {
      target = Ref<T>::FromIdentity(context.FindOne(value, typeid(T)));
    }
  }
  /// In a list, one pattern stands for all that it matches.
  static void Append(std::vector<Ref<T>>& list, const Value& value, ReadContext& context) {
    // Only a string with a wildcard is a pattern. Anything else adds exactly one entry, and null
    // adds an empty reference. With three lanterns in the scene, ["Lantern*", "Door"] gives four
    // entries.
    if (!value.IsString() || value.String().find_first_of("*?[") == std::string::npos) {
      return Read(list.emplace_back(), value, context);
    }
    const auto found =
        std::is_base_of_v<Asset, T> ? Assets::ResolveMany(value, typeid(T)) : context.FindMany(value, typeid(T));
    for (const EntityId id : found) list.push_back(Ref<T>::FromIdentity(id));
  }
  static Value Write(const Ref<T>& source) { return source ? Value(source->Whereabouts()) : Value(); }
  // A reference to something outside the copied tree comes back from CopyMap unchanged, so the
  // copy shares it with the source.
  static void Remap(Ref<T>& target, const CopyMap& copies) { target = Ref<T>::FromIdentity(copies(target.Identity())); }
};

template <class T>
struct Codec<std::vector<T>> {
  static constexpr bool kIsPlainData = Codec<T>::kIsPlainData;

  static void Read(std::vector<T>& target, const Value& value, ReadContext& context) {
    // The value replaces the whole list and is not added to it. If an element is refused, those
    // before it stay in the target.
    target.clear();
    // Content may write a list of one without its brackets.
    if (context.isContent && !value.IsList()) return value.IsNull() ? void() : Append(target, value, context);
    // Each element may drop its own brackets as well: in content, [1, 2] read into a list of lists
    // gives {{1}, {2}}.
    for (const Value& element : value.AsList()) Append(target, element, context);
  }
  static Value Write(const std::vector<T>& source) {
    Value list = Value::List();
    for (const T& element : source) list.AsList().push_back(Codec<T>::Write(element));
    return list;
  }
  static void Remap(std::vector<T>& target, const CopyMap& copies) {
    // Numbers, bools and enums hold no references. The test also keeps the loop from being
    // compiled for std::vector<bool>, whose elements cannot bind to T&.
    if constexpr (std::is_class_v<T>) {
      for (T& element : target) Codec<T>::Remap(element, copies);
    }
  }

 private:
  static void Append(std::vector<T>& target, const Value& value, ReadContext& context) {
    // Finds the Append of Codec<Ref<T>>, which must stay public with this signature. Otherwise the
    // test would quietly fail and patterns in lists would no longer be expanded.
    if constexpr (requires { Codec<T>::Append(target, value, context); }) {
      Codec<T>::Append(target, value, context);
    } else {
      // Starts from a fresh value, so keys missing from a record get the defaults of T, and an
      // element that is refused is never added.
      T element{};
      Codec<T>::Read(element, value, context);
      target.push_back(std::move(element));
    }
  }
};

template <class T, size_t kCount>
struct Codec<std::array<T, kCount>> {
  static constexpr bool kIsPlainData = Codec<T>::kIsPlainData;

  static void Read(std::array<T, kCount>& target, const Value& value, ReadContext& context) {
    // Reading through a list brings its short forms along, and the count is taken after patterns
    // are expanded: an array of four references accepts "Lantern*" only if it matches exactly
    // four. The target is untouched until the count is right.
    std::vector<T> list;
    Codec<std::vector<T>>::Read(list, value, context);
    if (list.size() != kCount) value.Refuse("a list of " + std::to_string(kCount));
    std::copy(list.begin(), list.end(), target.begin());
  }
  static Value Write(const std::array<T, kCount>& source) {
    return Codec<std::vector<T>>::Write({source.begin(), source.end()});
  }
  static void Remap(std::array<T, kCount>& target, const CopyMap& copies) {
    for (T& element : target) Codec<T>::Remap(element, copies);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static constexpr bool kIsPlainData = Codec<T>::kIsPlainData;

  static void Read(std::optional<T>& target, const Value& value, ReadContext& context) {
    if (value.IsNull()) return target.reset();
    // A value already present is read over, not replaced, so a record that names some keys keeps
    // the others. An empty optional is filled with a default first.
    Codec<T>::Read(target ? *target : target.emplace(), value, context);
  }
  static Value Write(const std::optional<T>& source) { return source ? Codec<T>::Write(*source) : Value(); }
  static void Remap(std::optional<T>& target, const CopyMap& copies) {
    if (target) Codec<T>::Remap(*target, copies);
  }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;
  static constexpr bool kIsPlainData = Codec<T>::kIsPlainData;

  static void Read(Map& target, const Value& value, ReadContext& context) {
    target.clear();
    for (const std::string& key : value.Keys()) {
      // The entry is made before it is read, from a default T. Two keys that Order holds equal
      // share one entry, and the later is read over the earlier.
      ContentError::At(key, [&] { Codec<T>::Read(target[key], value.At(key), context); });
    }
  }
  static Value Write(const Map& source) {
    Value record = Value::Record();
    for (const auto& [key, element] : source) record.Set(key, Codec<T>::Write(element));
    return record;
  }
  static void Remap(Map& target, const CopyMap& copies) {
    for (auto& entry : target) Codec<T>::Remap(entry.second, copies);
  }
};

// Makes the one table of functions for T. The lambdas capture nothing, so they become plain
// function pointers and the table can be a constant. They cast without checking: whoever calls
// them must pass the address of a T, as FieldPlace::As makes sure by comparing the types first.
template <class T>
const TypeOps& OpsOf() {
  static constexpr TypeOps kOps{
      typeid(T),
      Codec<T>::kIsPlainData,
      [] {
        // The deleter casts back to T, since the object could not be destroyed through a void
        // pointer.
        return std::shared_ptr<void>(
            new T{}, +[](void* made) { delete static_cast<T*>(made); });
      },
      [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); },
      [](void* target, const Value& value, ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(target), value, context);
      },
      [](const void* source) { return Codec<T>::Write(*static_cast<const T*>(source)); },
      [](void* target, const CopyMap& copies) { Codec<T>::Remap(*static_cast<T*>(target), copies); }};
  return kOps;
}

// The commonest are compiled once.
extern template const TypeOps& OpsOf<bool>();
extern template const TypeOps& OpsOf<int>();
extern template const TypeOps& OpsOf<float>();
extern template const TypeOps& OpsOf<std::string>();
extern template const TypeOps& OpsOf<Vec2>();
extern template const TypeOps& OpsOf<Vec3>();
extern template const TypeOps& OpsOf<Color>();
extern template const TypeOps& OpsOf<Ref<SceneObject>>();
extern template const TypeOps& OpsOf<std::vector<int>>();
extern template const TypeOps& OpsOf<std::vector<float>>();
extern template const TypeOps& OpsOf<std::vector<std::string>>();
extern template const TypeOps& OpsOf<std::vector<Ref<SceneObject>>>();

// The type is the one deduced from the argument, and operations want their parameters' exact
// types: ArgumentOf(1) holds an int and does not serve for a float parameter, but ArgumentOf(1.0f)
// does.
template <class T>
Argument ArgumentOf(T value) {
  return {std::make_shared<T>(std::move(value)), &OpsOf<T>()};
}
