#pragma once
// The modal Yes/No box of an error message, drawn over the grid in the box's own colors.
#include <string>
#include <vector>

#include "window/render.h"

namespace win {

void draw_error_box(Frame& frame, const std::vector<std::string>& lines);

}  // namespace win
