#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

/// The difference of two of a server's numbers, which may lie anywhere in their range.
inline std::int64_t WrappingDifference(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

/// Numbers that the server keeps up to date, and whose changes are reported. A missing one reads 0.
class SyncedValues {
public:
    using Report = std::function<void(std::uint32_t key, std::int64_t change, int source)>;

    explicit SyncedValues(Report report) : m_Report(std::move(report)) {}

    void Init() { _values.clear(); }
    std::int64_t GetValue(std::uint32_t key) const { return _values.contains(key) ? _values.at(key) : 0; }

    /// A negative source reports nothing.
    template <class Message>
    void OnValuesSync(const Message& message) {
        for (const auto& entry : message.values()) {
            const std::int64_t change = WrappingDifference(entry.value(), GetValue(entry.key()));
            _values[entry.key()] = entry.value();
            if (message.source() >= 0 && change != 0) m_Report(entry.key(), change, message.source());
        }
    }

private:
    Report m_Report;
    std::unordered_map<std::uint32_t, std::int64_t> _values;
};

/// Numbers by group and id that the server keeps up to date silently. A missing one reads 0.
class SyncedVars {
public:
    void Init() { _vars.clear(); }
    void OnSync(std::uint64_t key, std::int64_t value) { _vars[key] = value; }

    std::int64_t GetVar(std::uint32_t group, std::uint32_t id) const {
        const std::uint64_t key = std::uint64_t{group} << 32 | id;
        return _vars.contains(key) ? _vars.at(key) : 0;
    }

private:
    std::unordered_map<std::uint64_t, std::int64_t> _vars;
};
