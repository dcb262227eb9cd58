/*
 * Gives one thread its own view of the resolver's files by bind-mounting temporary files over them
 * in a private mount namespace, then runs the caller's work there and waits for it.
 */
#include "support/http/own_names.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/base/format.h"
#include "support/engine/temp_folder.h"

std::string WithOwnNames(const std::string& hosts, const std::string& nameServers, const std::function<void()>& body) {
    const TempFolder folder;
    const std::string hostsFile = folder.Write("hosts", hosts).string();
    const std::string serversFile = folder.Write("resolv.conf", nameServers).string();
    std::string failure;
    std::thread inside([&] {
        // The mounts that a thread sees are its own once it leaves its process's namespace of them.
        const bool isApart =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        // Tried in order and stopped at the first failure, so errno still belongs to the failing
        // call when the text below is made. An empty `nameServers` counts as done and leaves
        // /etc/resolv.conf as it was.
        const bool hasHosts = isApart && mount(hostsFile.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) == 0;
        const bool hasServers = nameServers.empty() || (hasHosts && mount(serversFile.c_str(), "/etc/resolv.conf",
                                                                          nullptr, MS_BIND, nullptr) == 0);
        if (!hasHosts || !hasServers) {
            failure = engine::Format("cannot give a thread names of its own: {0}", std::strerror(errno));
            return;
        }
        body();
    });
    inside.join();
    return failure;
}
