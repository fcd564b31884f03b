#pragma once
// The one error type of the kit: failures carry only a message text, shown to
// the user as it stands (the UI adds a full stop where needed).

#include <stdexcept>
#include <string>

namespace tessel {

using ByteString = std::string;  // any byte value, NUL included; length is its own

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tessel
