#pragma once

#include <string>

/// The texts that the launch shows before any text table can be read from a bundle.
class StringConst {
public:
    /// In the current language; empty for an unknown id.
    static std::string GetText(int id);
};
