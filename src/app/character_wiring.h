#pragma once

/// Lets the bundle layer spawn actors, and the UI root show the characters' bubbles.
void WireCharacters();
