#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Protects what must be remembered but not stored in the clear, with a random key in a file that only this user can
/// read. A copy of the preferences alone then gives nothing away.
namespace engine::UserSecret {

/// Base64 text. Makes the key on first use.
std::string Protect(std::string_view text);
/// None when the text was changed or was protected with another key.
std::optional<std::string> Unprotect(std::string_view protectedText);

}  // namespace engine::UserSecret
