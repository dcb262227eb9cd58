#pragma once

#include <sys/types.h>

#include <string_view>

/// The hostile input that is being tried, and what it has spent. Both are kept in memory that the supervising process
/// shares, which ends a run that overspends and names the input when the run dies.
namespace Attempt {

/// Before the fork.
void SetUp();
/// In the run: what follows is the next input, with a budget of its own.
void Begin(std::string_view description);
const char* Last();

/// In the supervising process: waits for the run to end and gives its status from `waitpid`. It ends the run first, so
/// that the stack shows where, when one input spends 20 s of processor time or 5 min, or the run holds 3 GiB.
int Supervise(pid_t run);

}  // namespace Attempt
