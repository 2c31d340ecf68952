/*
 * Turns JSON values into the plain field types and back, for the codecs declared in the header.
 * Vectors, colours and rectangles share one pair of helpers: ReadNumbers takes a list or a record
 * with one-letter keys, and WriteNumbers makes that record, so what is written can be read again.
 * Anything that does not fit ends in Refuse or a ContentError. Targets are written one number at a
 * time, so a refusal part-way can leave some of them changed.
 */
#include "engine/assets/codec.h"

#include <charconv>

#include "engine/core/scene_object.h"

namespace {

/// From a list of at least `fewest` numbers or, as stored JSON has it, a record with one-letter keys.
void ReadNumbers(std::span<float* const> targets, std::string_view letters, size_t fewest, const Value& value) {
  // Keys that are absent leave their targets as they were, so {"y": 2} changes only y.
  if (value.IsRecord()) {
    for (const std::string& key : value.Keys()) {
      const size_t index = key.size() == 1 ? letters.find(key[0]) : std::string_view::npos;
      if (index == std::string_view::npos) value.Refuse("keys out of " + std::string(letters));
      *targets[index] = value.At(key).Float();
    }
    return;
  }
  // A list between the two limits is taken too, and the targets past its end keep their values. A
  // Color given [1, 0, 0] keeps its alpha.
  if (!value.IsList() || value.AsList().size() < fewest || value.AsList().size() > targets.size()) {
    value.Refuse("a list of " + std::to_string(targets.size()) + " numbers");
  }
  for (size_t i = 0; i < value.AsList().size(); ++i) *targets[i] = value.AsList()[i].Float();
}

Value WriteNumbers(std::initializer_list<float> numbers, std::string_view letters) {
  Value record = Value::Record();
  // The number of keys set so far is the index of the next letter, so the letters must all differ
  // and be at least as many as the numbers.
  for (const float number : numbers) record.Set(letters.substr(record.Keys().size(), 1), number);
  return record;
}

Color ColorFromHex(const Value& value) {
  const std::string& text = value.String();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // The length is tested first, so text[0] is there to look at and eight digits at most go into
  // the 32 bits. Comparing the end pointer refuses a text such as "#ffcc6g", where the parsing
  // stops early.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    value.Refuse("a colour such as \"#ffcc66\"");
  }
  // Six digits are moved up to make room for a full alpha. "#ffcc66" becomes 0xffcc66ff, which
  // gives 1, 0.8, 0.4 and 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void ReadPlain(bool& target, const Value& value) { target = value.Bool(); }
void ReadPlain(int& target, const Value& value) { target = value.Int(); }
void ReadPlain(int64_t& target, const Value& value) { target = value.Int64(); }
void ReadPlain(float& target, const Value& value) { target = value.Float(); }
void ReadPlain(double& target, const Value& value) { target = value.Double(); }
void ReadPlain(std::string& target, const Value& value) { target = value.String(); }
void ReadPlain(Value& target, const Value& value) { target = value; }

void ReadPlain(Vec2& target, const Value& value) {
  if (!value.IsNumber()) return ReadNumbers(std::array{&target.x, &target.y}, "xy", 2, value);
  target = Vec2(value.Float());
}

void ReadPlain(Vec3& target, const Value& value) {
  if (!value.IsNumber()) return ReadNumbers(std::array{&target.x, &target.y, &target.z}, "xyz", 2, value);
  target = Vec3(value.Float());
}

void ReadPlain(Vec4& target, const Value& value) {
  if (!value.IsNumber()) return ReadNumbers(std::array{&target.x, &target.y, &target.z, &target.w}, "xyzw", 4, value);
  target = Vec4(value.Float());
}

void ReadPlain(Color& target, const Value& value) {
  if (!value.IsString()) return ReadNumbers(std::array{&target.r, &target.g, &target.b, &target.a}, "rgba", 3, value);
  target = ColorFromHex(value);
}

void ReadPlain(Rect& target, const Value& value) {
  // There is no short form here: a single number is neither record nor list and is refused.
  ReadNumbers(std::array{&target.x, &target.y, &target.width, &target.height}, "xywh", 4, value);
}

Value WritePlain(Vec2 vector) { return WriteNumbers({vector.x, vector.y}, "xy"); }
Value WritePlain(Vec3 vector) { return WriteNumbers({vector.x, vector.y, vector.z}, "xyz"); }
Value WritePlain(Vec4 vector) { return WriteNumbers({vector.x, vector.y, vector.z, vector.w}, "xyzw"); }
Value WritePlain(Color color) { return WriteNumbers({color.r, color.g, color.b, color.a}, "rgba"); }
Value WritePlain(Rect rect) { return WriteNumbers({rect.x, rect.y, rect.width, rect.height}, "xywh"); }

// Takes a number or a name. In content a number must belong to one of the entries, while elsewhere
// it is passed on as it is.
int ReadEnum(std::span<const EnumEntry> entries, const Value& value, const ReadContext& context) {
  if (value.IsNumber()) {
    // Stored and remote records may hold a number that has no name; their reader decides what that means.
    if (context.isContent && std::ranges::count(entries, value.Int(), &EnumEntry::value) == 0)
      value.Refuse("a known choice");
    return value.Int();
  }
  if (const auto found = ValueAmong(entries, value.String())) return *found;
  std::vector<std::string> known;
  for (const EnumEntry& entry : entries) known.push_back(entry.name);
  throw ContentError::Unknown("there is no choice", value.String(), known);
}

// Each of these answers an extern declaration in the header, which keeps other files from
// instantiating the function themselves. A type listed there but not here would fail to link.
template const TypeOps& OpsOf<bool>();
template const TypeOps& OpsOf<int>();
template const TypeOps& OpsOf<float>();
template const TypeOps& OpsOf<std::string>();
template const TypeOps& OpsOf<Vec2>();
template const TypeOps& OpsOf<Vec3>();
template const TypeOps& OpsOf<Color>();
// Codec<Ref<T>> asserts that T is complete, which is why scene_object.h is included above.
template const TypeOps& OpsOf<Ref<SceneObject>>();
template const TypeOps& OpsOf<std::vector<int>>();
template const TypeOps& OpsOf<std::vector<float>>();
template const TypeOps& OpsOf<std::vector<std::string>>();
template const TypeOps& OpsOf<std::vector<Ref<SceneObject>>>();
