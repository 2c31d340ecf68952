/*
 * Turns a table of member pointers into a tagged byte stream, and fills the same kind of table
 * from such a stream. Writer puts out the root object, then the list objects, then their arrays,
 * so references to lists point forward to ids reserved earlier. Reader goes through the whole
 * stream once, keeps each object by id, and only then follows references and copies values into
 * the table's targets. Until that copy its texts are views into the input, which must outlive the
 * Reader.
 */
#include "platform/storage/nrbf.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>

namespace Nrbf {
namespace {

using TextList = std::vector<std::string>;

enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 2,
  Class = 3,
  SystemClassWithTypes = 4,
  ClassWithTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  ObjectArray = 16,
  StringArray = 17,
};
// ReadTypeDetails accepts anything up to StringArray by comparison, so the order and the last
// enumerator matter. A SystemClass or Class tag is followed by a name, and a Class also by a
// library id.
enum class Type : std::uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray };
enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Int32 = 8 };

constexpr std::string_view kLibrary = "Marrowby, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kItems = "_items";
constexpr std::string_view kSize = "_size";
constexpr std::string_view kVersion = "_version";
constexpr int kRootId = 1;
constexpr int kLibraryId = 2;
constexpr int kMajorVersion = 1;

// A string's length is written seven bits at a time, low bits first.
constexpr unsigned kLengthBits = 7;
// 128, the top bit of a length byte: set while more groups follow, clear on the last one.
constexpr unsigned kMoreLength = 1U << kLengthBits;
constexpr unsigned kLongestLengthBits = 35;

// Null runs and references let a few bytes stand for a great deal, so the stream's own size bounds nothing.
constexpr std::size_t kMostSlots = 1 << 16;
// Charged as texts are copied out, not as they are read: a text of 1 MiB that five slots refer to
// would cost 5 MiB and fail.
constexpr std::size_t kMostTextBytes = 1 << 22;
constexpr int kDeepestNesting = 8;

// Good for one stream, since ids are not reset and WriteStream moves the result out. textIds keeps
// views and lists keeps pointers into the layout's targets, so those must stay unchanged until the
// stream is done.
class Writer {
 public:
  std::string WriteStream(const Layout& layout) {
    Put(Record::Header, kRootId, -1, kMajorVersion, 0);
    Put(Record::Library, kLibraryId, kLibrary);
    PutRootClass(layout);
    for (const Member& member : layout.members) std::visit([this](auto* value) { PutValue(*value); }, member.value);
    // PutListObject sets the array id that PutItems writes, so it must run first. Neither adds to
    // lists, so the references into it stay valid.
    for (PendingList& list : lists) PutListObject(list);
    for (const PendingList& list : lists) PutItems(list);
    Put(Record::End);
    return std::move(bytes);
  }

 private:
  struct PendingList {
    const TextList* items;
    int id;
    int arrayId = 0;
  };

  void PutOne(int number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
  }
  void PutOne(std::string_view text) {
    std::size_t length = text.size();
    // For 300, the low seven bits, 44, go out with the top bit set as 172; what is left, 2,
    // follows as the last byte. The cast drops the bits above the eighth.
    for (; length >= kMoreLength; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreLength);
    bytes += static_cast<char>(length);
    bytes += text;
  }
  template <typename Tag>
  requires std::is_enum_v<Tag>
  void PutOne(Tag tag) { bytes += static_cast<char>(tag); }
  void Put(const auto&... parts) { (PutOne(parts), ...); }

  void PutRootClass(const Layout& layout) {
    Put(Record::ClassWithTypes, kRootId, layout.className, static_cast<int>(layout.members.size()));
    for (const Member& member : layout.members) Put(member.name);
    // The type tags stand together ahead of their details, hence separate passes over the same
    // members. A text has no details; a flag or number adds its Primitive, a list its class name.
    for (const Member& member : layout.members) {
      if (std::holds_alternative<std::string*>(member.value)) {
        Put(Type::String);
      } else {
        Put(std::holds_alternative<TextList*>(member.value) ? Type::SystemClass : Type::Primitive);
      }
    }
    for (const Member& member : layout.members) {
      if (std::holds_alternative<bool*>(member.value)) Put(Primitive::Boolean);
      if (std::holds_alternative<std::int32_t*>(member.value)) Put(Primitive::Int32);
      if (std::holds_alternative<TextList*>(member.value)) Put(kListClass);
    }
    Put(kLibraryId);
  }

  // Going through Put would promote the flag to int and write four bytes instead of one.
  void PutValue(bool flag) { bytes += static_cast<char>(flag); }
  void PutValue(std::int32_t number) { Put(number); }
  // A text met before becomes a reference to its first id, across plain members and list items
  // alike. With nextId at 7, the items "a", "b", "a" give texts 7 and 8, then a reference to 7.
  void PutValue(const std::string& text) {
    const auto [entry, isNew] = textIds.try_emplace(text, nextId);
    if (isNew) {
      Put(Record::String, nextId++, std::string_view(text));
    } else {
      Put(Record::Reference, entry->second);
    }
  }
  void PutValue(const TextList& items) {
    lists.push_back({&items, nextId});
    Put(Record::Reference, nextId++);
  }

  void PutListObject(PendingList& list) {
    // The first list spells out the class with its members and types; later ones name the first
    // list's id and reuse that description.
    if (&list == &lists.front()) {
      Put(Record::SystemClassWithTypes, list.id, kListClass, 3, kItems, kSize, kVersion);
      Put(Type::StringArray, Type::Primitive, Type::Primitive, Primitive::Int32, Primitive::Int32);
    } else {
      Put(Record::ClassWithId, list.id, lists.front().id);
    }
    list.arrayId = nextId++;
    const int size = static_cast<int>(list.items->size());
    Put(Record::Reference, list.arrayId, size, size);
  }

  void PutItems(const PendingList& list) {
    Put(Record::StringArray, list.arrayId, static_cast<int>(list.items->size()));
    for (const std::string& item : *list.items) PutValue(item);
  }

  std::string bytes;
  std::vector<PendingList> lists;
  std::map<std::string_view, int> textIds;
  int nextId = kLibraryId + 1;
};

// Single use: ReadStream consumes rest, and the two budgets only go down. An Instance points at a
// Shape inside the shapes map, whose nodes keep their address while more are added.
class Reader {
 public:
  Reader(std::string_view bytes, const Layout& layout) : rest(bytes), layout(layout) {}

  void ReadStream() {
    Require(Tag<Record>() == Record::Header, "it does not start with a header");
    const int rootId = Int();
    Int();
    const int majorVersion = Int();
    Require(majorVersion == kMajorVersion && Int() == 0, "its format version is unknown");
    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadObject(record, 0);

    const auto& root = Resolve<Instance>(Id{rootId});
    Require(root.shape->name == layout.className, "it holds another kind of record");
    for (const Member& member : layout.members) {
      std::visit([&](auto* target) { Extract(root.Get(member.name), *target); }, member.value);
    }
  }

 private:
  struct Id {
    int value;
  };
  using Slot = std::variant<std::monostate, bool, std::int32_t, Id>;
  using Array = std::vector<Slot>;

  struct Shape {
    std::string_view name;
    std::vector<std::string_view> members;
    // Parallel to members; None marks one whose value comes as a record of its own.
    std::vector<Primitive> primitives;
  };

  struct Instance {
    const Shape* shape;
    Array slots;

    const Slot& Get(std::string_view member) const {
      const auto found = std::ranges::find(shape->members, member);
      Require(found != shape->members.end(), "a member is missing");
      return slots[found - shape->members.begin()];
    }
  };

  using Object = std::variant<std::string_view, Array, Instance>;

  static void Require(bool holds, const char* otherwise) {
    if (!holds) throw Error(otherwise);
  }

  std::string_view Take(std::uint64_t count) {
    Require(count <= rest.size(), "it is cut short");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }
  std::uint8_t Byte() { return Take(1)[0]; }
  template <typename Enum>
  Enum Tag() {
    return static_cast<Enum>(Byte());
  }
  std::int32_t Int() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    return std::bit_cast<std::int32_t>(bits);
  }
  std::string_view Text() {
    std::uint64_t length = 0;
    for (unsigned shift = 0; shift < kLongestLengthBits; shift += kLengthBits) {
      const std::uint8_t part = Byte();
      // Undoes the grouping of PutOne: 172 gives 44, then 2 shifted by seven gives 256, together
      // 300.
      length |= std::uint64_t{part & (kMoreLength - 1)} << shift;
      if (part < kMoreLength) return Take(length);
    }
    throw Error("a text's length is malformed");
  }
  // Takes 64 bits so that a negative count from the stream is seen as such. Callers pay before
  // they allocate: an object that brings a new class of three members costs 1 for itself, 3 for
  // the names and 3 for the slots, 7 in all.
  std::size_t Spend(std::int64_t slots) {
    Require(slots >= 0 && static_cast<std::size_t>(slots) <= slotsLeft, "it claims too many values");
    slotsLeft -= slots;
    return slots;
  }

  Record NextRecord() {
    auto record = Tag<Record>();
    for (; record == Record::Library; record = Tag<Record>()) {
      Int();
      Text();
    }
    return record;
  }

  Id ReadObject(Record record, int depth) {
    Require(depth <= kDeepestNesting, "it is nested too deeply");
    Spend(1);
    const int id = Int();
    // The body is read before the emplace, so nested objects enter the map first. If one of them
    // took this object's id, the emplace fails and the stream is refused.
    Require(objects.emplace(id, ReadObjectBody(record, id, depth)).second, "an id is used twice");
    return {id};
  }

  Object ReadObjectBody(Record record, int id, int depth) {
    switch (record) {
      case Record::String:
        return Text();
      case Record::ObjectArray:
      case Record::StringArray:
        return ReadSlots(Spend(Int()), {}, depth);
      case Record::Array:
        return ReadSlots(ReadGeneralArrayLength(), {}, depth);
      case Record::ClassWithId: {
        // The number is the id of the object that introduced the class, which is how shapes is
        // keyed.
        const auto shape = shapes.find(Int());
        Require(shape != shapes.end(), "it refers to an unknown class");
        return ReadInstance(shape->second, depth);
      }
      case Record::SystemClass:
      case Record::Class:
      case Record::SystemClassWithTypes:
      case Record::ClassWithTypes: {
        // Stored before the slots are read, so that a nested object can already refer to this
        // class.
        const auto [shape, isNew] = shapes.emplace(id, ReadShape(record));
        Require(isNew, "an id is used twice");
        return ReadInstance(shape->second, depth);
      }
      default:
        throw Error("it holds an unexpected kind of record");
    }
  }

  std::size_t ReadGeneralArrayLength() {
    const bool isSingle = Byte() == 0;
    Require(isSingle && Int() == 1, "an array has several dimensions");
    const std::size_t length = Spend(Int());
    Require(ReadTypeDetails(Tag<Type>()) == Primitive::None, "an array does not hold texts");
    return length;
  }

  Shape ReadShape(Record record) {
    Shape shape;
    shape.name = Text();
    shape.members.resize(Spend(Int()));
    for (std::string_view& member : shape.members) member = Text();
    if (record == Record::SystemClassWithTypes || record == Record::ClassWithTypes) {
      // Take removes the whole block of type tags first; each ReadTypeDetails call then reads from
      // what follows it.
      for (const char type : Take(shape.members.size())) shape.primitives.push_back(ReadTypeDetails(Type(type)));
    } else {
      for (const std::string_view member : shape.members) shape.primitives.push_back(KnownPrimitive(member));
    }
    if (record == Record::Class || record == Record::ClassWithTypes) Int();
    return shape;
  }

  Primitive ReadTypeDetails(Type type) {
    Require(type <= Type::StringArray, "a member has an unexpected type");
    if (type == Type::SystemClass || type == Type::Class) Text();
    if (type == Type::Class) Int();
    return type == Type::Primitive ? Tag<Primitive>() : Primitive::None;
  }

  /// A class written without types leaves it to the reader to know which members are bare numbers and flags.
  Primitive KnownPrimitive(std::string_view name) const {
    if (name == kSize || name == kVersion) return Primitive::Int32;
    const auto member = std::ranges::find(layout.members, name, &Member::name);
    if (member == layout.members.end()) return Primitive::None;
    if (std::holds_alternative<bool*>(member->value)) return Primitive::Boolean;
    return std::holds_alternative<std::int32_t*>(member->value) ? Primitive::Int32 : Primitive::None;
  }

  Instance ReadInstance(const Shape& shape, int depth) {
    return {&shape, ReadSlots(Spend(std::ssize(shape.members)), shape.primitives, depth)};
  }

  // Gives exactly `count` slots or throws. Slots with a known primitive take bare bytes; the
  // others take a record, which may be a run that fills several at once. With a count of 4 and one
  // slot filled, a run of 3 completes the array and a run of 4 is refused.
  Array ReadSlots(std::size_t count, const std::vector<Primitive>& primitives, int depth) {
    Array slots;
    while (slots.size() < count) {
      if (slots.size() < primitives.size() && primitives[slots.size()] != Primitive::None) {
        slots.push_back(ReadPrimitive(primitives[slots.size()]));
        continue;
      }
      const Record record = NextRecord();
      if (const std::optional<std::int64_t> nulls = ReadNullCount(record)) {
        // The sign is tested first, since adding a negative count to an unsigned size would wrap.
        Require(*nulls > 0 && slots.size() + *nulls <= count, "a run of empty values overruns its array");
        slots.resize(slots.size() + *nulls);
      } else if (record == Record::TypedPrimitive) {
        slots.push_back(ReadPrimitive(Tag<Primitive>()));
      } else {
        // An object written in place is stored under its id and leaves the same Id in the slot as
        // a reference would.
        slots.emplace_back(record == Record::Reference ? Id{Int()} : ReadObject(record, depth + 1));
      }
    }
    return slots;
  }

  std::optional<std::int64_t> ReadNullCount(Record record) {
    if (record == Record::Null) return 1;
    if (record == Record::ShortNullRun) return Byte();
    if (record == Record::NullRun) return Int();
    return std::nullopt;
  }

  Slot ReadPrimitive(Primitive primitive) {
    if (primitive == Primitive::Boolean) return Byte() != 0;
    Require(primitive == Primitive::Int32, "a member has an unexpected type");
    return Int();
  }

  template <typename Kind, typename Variant>
  static const Kind& As(const Variant& value) {
    const Kind* held = std::get_if<Kind>(&value);
    if (!held) throw Error("a member has an unexpected type");
    return *held;
  }

  // A null slot fails in As, so callers that allow null test for it beforehand.
  template <typename Kind>
  const Kind& Resolve(const Slot& slot) const {
    const auto object = objects.find(As<Id>(slot).value);
    Require(object != objects.end(), "it refers to a missing object");
    return As<Kind>(object->second);
  }

  static void Extract(const Slot& slot, bool& flag) { flag = As<bool>(slot); }
  static void Extract(const Slot& slot, std::int32_t& number) { number = As<std::int32_t>(slot); }
  void Extract(const Slot& slot, std::string& text) {
    const auto found = std::holds_alternative<std::monostate>(slot) ? "" : Resolve<std::string_view>(slot);
    Require(found.size() <= textBytesLeft, "it holds too much text");
    textBytesLeft -= found.size();
    text = found;
  }
  void Extract(const Slot& slot, TextList& texts) {
    texts.clear();
    if (std::holds_alternative<std::monostate>(slot)) return;
    const auto& list = Resolve<Instance>(slot);
    const auto& items = Resolve<Array>(list.Get(kItems));
    // The array may be longer than the list, with spare slots at its end: a size of 3 over an
    // array of 4 reads three items and ignores the last.
    const auto size = As<std::int32_t>(list.Get(kSize));
    Require(size >= 0 && size <= std::ssize(items), "a list is longer than its array");
    for (int index = 0; index < size; ++index) Extract(items[index], texts.emplace_back());
  }

  std::string_view rest;
  const Layout& layout;
  std::map<int, Shape> shapes;
  std::map<int, Object> objects;
  std::size_t slotsLeft = kMostSlots;
  std::size_t textBytesLeft = kMostTextBytes;
};

}  // namespace

std::string Write(const Layout& layout) { return Writer().WriteStream(layout); }

void Read(std::string_view bytes, const Layout& layout) { Reader(bytes, layout).ReadStream(); }

}  // namespace Nrbf
