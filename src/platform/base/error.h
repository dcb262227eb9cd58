#pragma once

#include <stdexcept>

#include "platform/base/format.h"

namespace engine {

/// The base of our exceptions. The message names what was wrong: `throw Error("no bundle {0}", name)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(std::string_view text, const Args&... args)
        : std::runtime_error(FormatLeniently(text, {FormatArg(args)...})) {}
};

/// A handle was used whose target is destroyed or was never set.
class MissingReferenceError : public Error {
    using Error::Error;
};

/// A text that is not what its reader expects: a format text, JSON, a number.
class FormatError : public Error {
    using Error::Error;
};

/// A content file is wrong. The message names the file and the place in it.
class ContentError : public Error {
    using Error::Error;
};

}  // namespace engine
