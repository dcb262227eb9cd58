#pragma once

/// Joins the widgets to the panels below them and the world above them.
void WireWidgets();
