#pragma once

#include <fstream>
#include <string>

// Whether a shared library whose file name holds `library` is mapped into this process.
inline bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos) return true;
    return false;
}
