#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// The activity in which the distribution channel's SDK runs. It answers most calls in a later frame, with a message
/// to the object "sdk_receiver".
class ChannelActivity {
public:
    using Argument = std::variant<std::string, bool>;
    using Arguments = std::vector<Argument>;

    virtual ~ChannelActivity() = default;

    /// Gives the method's text result, if it has one. Throws for a method that the activity lacks.
    virtual std::string Call(const std::string& method, const Arguments& arguments = {}) = 0;
};

}  // namespace engine
