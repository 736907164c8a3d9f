// Two texts printed in two columns, the lines that differ marked, so a
// failing golden test shows its expected and actual boards next to each other.
#pragma once

#include <string>

namespace quellion::play {

std::string SideBySide(const std::string& expected, const std::string& actual);

}  // namespace quellion::play
