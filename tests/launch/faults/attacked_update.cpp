/*
 * Packs both releases at construction, because the helpers build on the results: one sets up an
 * installation of the first, the other reads files from the second's mirror.
 */
#include "launch/faults/attacked_update.h"

#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "support/http/own_network.h"

using namespace engine;

LoopbackHttpServer::Reply RedirectTo(const std::string& url) {
    return {.status = 302, .headers = {{"Location", url}}};
}

AttackedUpdate::AttackedUpdate() {
    guarded.Pack();
    latest.Pack();
}

std::unique_ptr<Installation> AttackedUpdate::WithFarMirror(const OwnNetwork& network) const {
    return network.MadeOnFarSide([&] {
        return std::make_unique<Installation>(guarded, LoopbackHttpServer::Scheme::Http, OwnNetwork::kFarAddress);
    });
}

// `path` has to start with a slash, since it is appended to the folder as plain text.
std::string AttackedUpdate::Served(const std::string& path) const {
    return ToText(Files::Read(latest.Mirror().string() + path));
}
