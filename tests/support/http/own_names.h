#pragma once

#include <functional>
#include <string>

/// Runs `body` on a thread of its own that resolves names by these texts in place of /etc/hosts and, where it is not
/// empty, /etc/resolv.conf, and waits for it; the threads that it starts resolve alike. Gives why it could not, or an
/// empty text once `body` has run.
std::string WithOwnNames(const std::string& hosts, const std::string& nameServers, const std::function<void()>& body);
