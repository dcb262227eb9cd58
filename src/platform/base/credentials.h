#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the text to be shown is: one that may name web addresses ("http://...", "sftp://...") anywhere, as a log line
/// or an error does, or a proxy's address alone, which has no path.
enum class AddressForm { InText, ProxyAlone };

/// The text as a log or an error may show it: each address in it without the user and password that may come before
/// its host ("see https://user:secret@host/x" gives "see https://host/x"), also as JSON writes it ("https:\/\/...").
/// They end at the last '@' before the address's path, or before the space, quote, '>' or '\' that ends it, so that a
/// password may hold any other character. The log shows every message so.
/// A proxy's address, which has no path, loses all up to its last '@' ("http://user:s/cr#t@proxy:3128" gives
/// "http://proxy:3128"), also where the rest cannot be read.
std::string WithoutCredentials(std::string_view text, AddressForm form = AddressForm::InText);

}  // namespace engine
