#pragma once

#include <functional>
#include <memory>

class IMessage;

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(IMessage& message) = 0;
};

/// The base of commands. Each message gets a fresh one.
class ControllerCommand : public ICommand {
public:
    void Execute(IMessage&) override {}
};

/// Makes the commands of one class: `CommandType type = std::make_unique<StartUpCommand>;`
using CommandType = std::function<std::unique_ptr<ICommand>()>;
