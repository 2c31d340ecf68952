// One flat record as an MS-NRBF stream, the byte form of save files.
//
// A record is described by a table that points at its members; the same table serves for writing and for reading.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Nrbf {

struct Member {
  std::string_view name;
  std::variant<std::string*, bool*, std::int32_t*, std::vector<std::string>*> value;
};

struct Layout {
  std::string_view className;
  std::vector<Member> members;
};

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Write(const Layout& layout);

/// Fills the layout's members. The stream is not trusted: names in it are only compared, and its sizes are bounded.
/// Throws Error, possibly after filling some members, when it is not a whole record of that class.
void Read(std::string_view bytes, const Layout& layout);

}  // namespace Nrbf
