#pragma once

#include <string_view>

/// The hostile input that is being tried. It is kept in memory that the supervising process shares, which names it
/// when the run dies.
namespace Attempt {

/// Before the fork.
void SetUp();
/// The run aborts when it spends too much processor time before the next attempt.
void Begin(std::string_view description);
const char* Last();

}  // namespace Attempt
