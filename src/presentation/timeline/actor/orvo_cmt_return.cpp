#include "presentation/timeline/actor/move_command.h"

namespace {

/// Brings a character back to where it stood as the run started.
class OrvoCmtReturn : public MoveCommand {
    void OnPlay() override { StartFromHere(); }
};

const RegisterComponent<OrvoCmtReturn> kType("OrvoCmtReturn");

}  // namespace
