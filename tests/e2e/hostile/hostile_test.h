#pragma once

#include "e2e/hostile/attempt.h"
#include "support/client/client_test.h"

/// A test behind the fence, and skipped without it. Logged errors are what hostile input should end in, so they pass.
class HostileTest : public UnbootedClientTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Another engine with an empty data folder, on which the client has not booted yet.
    void StartAfresh();
    /// Runs the renderer over the scene as it stands.
    static void Draw();
    /// 1, or the variable HOSTILE_SEED, with which a developer explores further.
    static int Seed();
};
