#pragma once

#include <random>
#include <span>

#include "platform/base/bytes.h"
#include "platform/base/json.h"

/// Damages well-formed input, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(int seed) : m_Random(seed) {}

    /// From 0 to below `count`.
    size_t Below(size_t count) { return m_Random() % count; }
    template <class Range>
    const auto& Pick(const Range& choices) {
        return choices[Below(std::size(choices))];
    }

    /// Overwrites, cuts or repeats a few stretches.
    engine::Bytes MutateBytes(engine::Bytes bytes);
    /// JSON, also inside a binary model, mostly stays JSON, so that the damage gets past the parser.
    engine::Bytes MutateFile(const engine::Bytes& content);

private:
    void DamageBytes(engine::Bytes& bytes);
    engine::Bytes MutateModel(const engine::Bytes& model);
    void DamageJson(engine::Json& document);

    std::mt19937 m_Random;
};
