#pragma once

namespace Kelbo::Util {

/// Prime sizes for hash tables, so that a hash taken modulo the size spreads well.
class HashHelpers {
public:
    /// Tries odd divisors up to the square root.
    static bool IsPrime(int candidate);
    /// The first prime of a fixed table that is not below `min`; past the table, the first prime from `min` on.
    static int GetPrime(int min);
};

}  // namespace Kelbo::Util
