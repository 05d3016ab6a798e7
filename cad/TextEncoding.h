// Code page 1251 for DXF texts: every reader decodes it; characters outside it go as \U+XXXX.
#pragma once

#include <string>
#include <string_view>

namespace tarnelo::cad {

std::string Utf8ToDxf1251(std::string_view utf8);
std::string Dxf1251ToUtf8(std::string_view bytes);  // decodes \U+XXXX as well

}  // namespace tarnelo::cad
