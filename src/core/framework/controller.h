#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "core/framework/command.h"
#include "core/framework/message.h"

/// Sends each message to the command of its name or, when there is none, to the views that listen for it.
class IController {
public:
    virtual ~IController() = default;

    virtual void RegisterCommand(const std::string& commandName, CommandType commandType) = 0;
    virtual void RegisterViewCommand(IView& view, const std::vector<std::string>& commandNames) = 0;
    virtual void ExecuteCommand(IMessage& note) = 0;
    virtual void RemoveCommand(const std::string& commandName) = 0;
    virtual void RemoveViewCommand(IView& view, const std::vector<std::string>& commandNames) = 0;
    virtual bool HasCommand(const std::string& commandName) const = 0;
};

/// Commands and views run outside its lock, so they may register and send. A view that is a component is forgotten
/// when it is destroyed; any other must remove its names first.
class Controller : public IController {
public:
    static IController& Instance();

    void RegisterCommand(const std::string& commandName, CommandType commandType) override;
    void RegisterViewCommand(IView& view, const std::vector<std::string>& commandNames) override;
    void ExecuteCommand(IMessage& note) override;
    void RemoveCommand(const std::string& commandName) override;
    void RemoveViewCommand(IView& view, const std::vector<std::string>& commandNames) override;
    bool HasCommand(const std::string& commandName) const override;

private:
    struct ViewEntry {
        bool IsGone() const { return object && !*object; }

        IView* view;
        std::optional<engine::Ref<engine::Object>> object;
        std::vector<std::string> names;
    };

    ViewEntry* FindView(const IView& view);
    CommandType FindCommand(const std::string& commandName) const;
    std::vector<ViewEntry> ViewsOf(const std::string& commandName) const;

    mutable std::mutex m_syncRoot;
    std::map<std::string, CommandType> m_commandMap;
    std::vector<ViewEntry> m_viewCmdMap;  // in the order they registered
};
