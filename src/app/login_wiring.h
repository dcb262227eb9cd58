#pragma once

/// Lets the host and the launch reach the login, the link and the channel SDK.
void WireLogin();
