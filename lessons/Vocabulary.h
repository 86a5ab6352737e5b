#pragma once
// Words of the lesson texts that a general English dictionary lacks: the program's and its maker's names, a
// band's abbreviation, a unit and a plural. The text areas' spelling underline leaves them alone.

#include <string>
#include <vector>

namespace lessons {

inline const std::vector<std::string> kLessonWords = {"sableform", "Brightnook", "Brightnook's",
                                                      "NIR",       "nm",         "albedos"};

}  // namespace lessons
