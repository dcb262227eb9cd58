/*
 * Loads a table of words and a table of character ranges, then checks texts against them.
 * Initialize reads the ranges only if the words went in without a fault. Word searches and masking
 * go to the FastFilter, which exists from LoadWords until Release, while HasNontext needs the
 * ranges alone.
 */
#include "services/word_filter/word_filter.h"

#include <algorithm>
#include <charconv>

#include "core/bundles/resource_manager.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/base/utf16.h"
#include "services/tables/json_manager.h"

using namespace engine;

namespace {

constexpr const char* kBadWordsConfigPath = "normal/BadWords";
constexpr const char* kCodeRangesConfigPath = "normal/CodeRanges";

ConfigRows LoadTable(const char* path) {
    const std::optional<Bytes> bytes = OrvoFramework::ResourceManager::LoadMultiVersionConfigBytes(path);
    if (!bytes) throw Error("the table is missing");
    return JsonManager::ParseConfigRows(*bytes, path);
}

// Takes hexadecimal with or without a prefix: "0x4E00" and "4e00" both give 19968. A missing
// column counts as 0.
std::uint32_t ReadBound(const ConfigRow& row, std::string_view column) {
    const std::string text = ToLower(row.GetString(column).value_or("0"));
    const char* first = text.data() + (text.starts_with("0x") ? 2 : 0);
    const char* end = text.data() + text.size();
    std::uint32_t bound = 0;
    const auto result = std::from_chars(first, end, bound, 16);
    // from_chars stops quietly at the first foreign character, so "4e0g" would pass as 4e0 without
    // the check of `ptr`. An empty text fails as well.
    if (result.ec != std::errc() || result.ptr != end) throw FormatError("\"{0}\" is not hexadecimal", text);
    return bound;
}

}  // namespace

WordFilter& WordFilter::Instance() {
    return Single<WordFilter>();
}

bool WordFilter::Initialize() {
    return RunGuarded(kBadWordsConfigPath, [this] { LoadWords(); }) &&
           RunGuarded(kCodeRangesConfigPath, [this] { LoadRanges(); });
}

void WordFilter::LoadWords() {
    // Starts a new filter before reading, so the former words are gone even if the table cannot be
    // loaded. A row without a word makes AddKey throw, which ends the loading there.
    _fastFilter.emplace();
    for (const ConfigRow& row : LoadTable(kBadWordsConfigPath))
        _fastFilter->AddKey(row.GetString("string").value_or(""));
}

void WordFilter::LoadRanges() {
    _coderanges.clear();
    for (const ConfigRow& row : LoadTable(kCodeRangesConfigPath)) {
        _coderanges.push_back({ReadBound(row, "from"), ReadBound(row, "to")});
    }
}

// An empty text passes. Without ranges any other text is reported. A character beyond U+FFFF is
// judged as its two surrogate units, so the ranges must cover those, not its code point.
bool WordFilter::HasNontext(std::string_view text) const {
    const auto isAllowed = [this](std::uint32_t unit) {
        return std::ranges::any_of(_coderanges, [unit](Range range) { return range.from <= unit && unit <= range.to; });
    };
    return !std::ranges::all_of(ToUtf16(text), isAllowed);
}

bool WordFilter::HasFilterWord(std::string_view text) const {
    return _fastFilter && _fastFilter->HasBadWord(text);
}

std::string WordFilter::Filter(std::string_view text, char16_t mask) const {
    return _fastFilter ? _fastFilter->Replace(text, mask) : std::string(text);
}
