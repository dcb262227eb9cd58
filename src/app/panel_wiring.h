#pragma once

/// Fills the hooks through which start-up, the reset and the bundle layer reach the panels and overlays.
void WirePanels();
