#pragma once

#include <functional>
#include <string>

/// The login's texts in the hint table.
enum class LoginHint {
    WrongPassword = 1,
    TokenRefused = 9,
    NetworkFailure = 10,
    SignedInElsewhere = 11,
    ConfirmSwitchAccount = 12,
    ConfirmExit = 13,
    KickedOut = 15,
    ServerClosed = 32,
    UnknownError = 38,
    PlaceInQueue = 39,
    Overloaded = 40,
    BadRoleName = 42,
    RoleNotCreated = 43,
    ForcedLogout = 45,
};

/// Message boxes without a title, whose buttons close them and then act.
namespace LoginBoxes {

using Choice = std::function<void()>;

void ShowOk(std::string text, Choice onOk = nullptr);
void ShowOk(LoginHint hint, Choice onOk = nullptr);
void ShowOkCancel(LoginHint hint, Choice onOk, Choice onCancel = nullptr);

}  // namespace LoginBoxes
