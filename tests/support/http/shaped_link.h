#pragma once

#include <string>

/// The loopback interface of a network that a test made for itself (`OwnNetwork`), narrowed to a slow link: a token
/// bucket of that rate and an MTU of 1500 bytes, as on an ordinary line, for both directions. Call it from inside the
/// network; it needs the `tc` and `ip` programs and the right to change the interface.
class ShapedLink {
public:
    /// Gives why the link could not be shaped, or an empty text once it is.
    static std::string ShapeLoopback(int kilobitsPerSecond);
    /// Lets the loopback interface run at its own speed again.
    static std::string Unshape();
};
