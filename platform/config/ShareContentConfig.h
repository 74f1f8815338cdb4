#pragma once

#include <array>
#include <string>

// The prepared share texts: entry i of each list belongs with entry i of the others.
// An image names a picture of the built-in resources folder "Share/".
class ShareContentConfig {
public:
    static constexpr int Count = 10;
    static const std::array<std::string, Count>& Titles();
    static const std::array<std::string, Count>& Contents();
    static const std::array<std::string, Count>& Images();
};
