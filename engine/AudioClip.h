#pragma once
#include <string>

namespace dl {

struct AudioClip {
    std::string name;
    float length = 1;  // seconds
};

}  // namespace dl
