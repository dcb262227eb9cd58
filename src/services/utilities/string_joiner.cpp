/*
 * Edits one string in place and returns the joiner itself for chaining, while ToLower leaves it
 * unchanged and returns a new joiner.
 */
#include "services/utilities/string_joiner.h"

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/base/utf16.h"

using namespace engine;

StringJoiner& StringJoiner::operator+(const FormatArg& value) {
    Builder += value.ToString();
    return *this;
}

StringJoiner& StringJoiner::Replace(std::string_view from, std::string_view to) {
    Builder = ReplaceAll(Builder, from, to);
    return *this;
}

StringJoiner& StringJoiner::Replace(std::string_view from, std::string_view to, int start, int count) {
    // Subtracting avoids the overflow that start + count could have. A start past the end makes
    // the difference negative, so even a count of 0 is refused.
    if (start < 0 || count < 0 || count > Length() - start) {
        throw Error("{0} units from {1} do not lie in a text of {2}", count, start, Length());
    }
    const std::string middle = ReplaceAll(Utf16Substring(Builder, start, count), from, to);
    // Only the middle was searched, so text outside it stays: aab with a replaced by x, from 1 for
    // 2 units, gives axb.
    Builder = Utf16Substring(Builder, 0, start) + middle + Utf16Substring(Builder, start + count);
    return *this;
}

StringJoiner StringJoiner::ToLower() const {
    return StringJoiner(engine::ToLower(Builder));
}

int StringJoiner::Length() const {
    return Utf16Length(Builder);
}
