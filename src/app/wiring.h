#pragma once

/// Fills the hooks through which the host reaches the parts that are built on it.
void WireClient();
