/*
 * Times the parsing of a large JSON table and the search of a text for listed words, each beside a
 * baseline on the same input. The table pair sets JsonManager::Parse2Table against plain
 * Json::parse, and the word pair sets FastFilter against one string search per word. Input and
 * filter are built before the timed loops, so their cost stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "platform/base/utf16.h"
#include "services/tables/json_manager.h"
#include "services/word_filter/fast_filter.h"

using namespace engine;

namespace {

std::string MakeTableText() {
    constexpr int kRows = 20'000;
    constexpr int kColumns = 20;
    Json table = Json::array();
    for (int row = 0; row <= kRows; ++row) {
        Json& cells = table.emplace_back(Json::array());
        for (int column = 0; column < kColumns; ++column) {
            const std::string title = column == 0 ? "id" : "column" + std::to_string(column);
            // Even columns hold numbers and odd ones text: row 3 has 3 * 2 + 3 = 9 in column 2 and
            // "text 3" in column 3.
            const Json cell = column % 2 == 0 ? Json(row * column + row) : Json("text " + std::to_string(row));
            cells.push_back(row == 0 ? Json(title) : cell);
        }
    }
    return ToJsonText(table);
}

void table_parse(benchmark::State& state) {
    const std::string text = MakeTableText();
    for (auto _ : state) benchmark::DoNotOptimize(JsonManager::Parse2Table(text));
}
BENCHMARK(table_parse);

void table_parse_baseline(benchmark::State& state) {
    const std::string text = MakeTableText();
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}
BENCHMARK(table_parse_baseline);

/// Words and a clean text, all drawn from the same 3,000 ideographs.
struct FilterCase {
    FilterCase() {
        while (words.size() < 20'000) {
            // Lengths cycle through 2, 3, 4 and 5 characters; a rejected word leaves the size as
            // it was, so the same length is drawn again.
            const std::string word = RandomText(2 + words.size() % 4);
            // Words that occur in the text are dropped, so no search can end early on a hit.
            if (text.find(word) == std::string::npos) words.push_back(word);
        }
    }

    std::string RandomText(size_t length) {
        std::u16string units;
        while (units.size() < length) units += static_cast<char16_t>(0x4E00 + random() % 3000);
        return ToUtf8(units);
    }

    // The order of these members matters: `text` draws from `random`, and the constructor's body
    // then checks words against `text`. The fixed seed gives both benchmarks the same case.
    std::mt19937 random{1};
    std::string text = RandomText(200);
    std::vector<std::string> words;
};

void word_filter(benchmark::State& state) {
    const FilterCase sample;
    Kelbo::Util::FastFilter filter;
    for (const std::string& word : sample.words) filter.AddKey(word);
    for (auto _ : state) benchmark::DoNotOptimize(filter.HasBadWord(sample.text));
}
BENCHMARK(word_filter);

void word_filter_baseline(benchmark::State& state) {
    const FilterCase sample;
    for (auto _ : state) {
        for (const std::string& word : sample.words) benchmark::DoNotOptimize(sample.text.find(word));
    }
}
BENCHMARK(word_filter_baseline);

}  // namespace
