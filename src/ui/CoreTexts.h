// The core's shown texts as the translation knows them (context "Core"),
// patterns with %1, %2 ... in place of numbers, names and paths.
#pragma once

#include <span>

namespace quellion::ui {

std::span<const char* const> CoreTexts();

}  // namespace quellion::ui
