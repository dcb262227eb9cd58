#include "support/client/sample_game.h"

#include "platform/os/roots.h"

std::filesystem::path SampleGame::Package() {
    return engine::Roots::Program().parent_path() / "package";
}

std::filesystem::path SampleGame::Mirror() {
    return engine::Roots::Program().parent_path() / "mirror";
}

std::string SampleGame::MirrorUrl() {
    return "file://" + Mirror().string() + "/";
}
