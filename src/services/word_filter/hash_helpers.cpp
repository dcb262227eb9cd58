#include "services/word_filter/hash_helpers.h"

#include <algorithm>
#include <array>

#include "platform/base/error.h"

namespace Kelbo::Util {
namespace {

// Each from 1103 on is the first prime not below 1.2 times the one before, so that a table grows by about that much.
constexpr std::array kPrimes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369,
};

}  // namespace

bool HashHelpers::IsPrime(int candidate) {
    if (candidate < 2) return false;
    if (candidate % 2 == 0) return candidate == 2;
    for (int divisor = 3; divisor <= candidate / divisor; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

int HashHelpers::GetPrime(int min) {
    if (min < 0) throw engine::Error("a hash table cannot have {0} buckets", min);
    if (const auto listed = std::ranges::lower_bound(kPrimes, min); listed != kPrimes.end()) return *listed;
    // The largest int, 2^31 - 1, is itself prime, so the search ends before it could overflow.
    for (int candidate = min | 1;; candidate += 2) {
        if (IsPrime(candidate)) return candidate;
    }
}

}  // namespace Kelbo::Util
