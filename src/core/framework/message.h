/*
 * Defines the envelope that travels from a sender through the dispatcher to a command or to views.
 * The name is fixed when the message is made, because it decides the route, while body and type
 * can be replaced on the way. Views receive the same object one after another, so a later view
 * sees what an earlier one has set.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/script/lua_value.h"

/// What the dispatcher hands to a command or to views.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual const std::string& GetName() const = 0;
    virtual const engine::LuaValue& GetBody() const = 0;
    virtual void SetBody(engine::LuaValue body) = 0;
    virtual const std::optional<std::string>& GetType() const = 0;
    virtual void SetType(std::optional<std::string> type) = 0;
    virtual std::string ToString() const = 0;
};

class Message : public IMessage {
public:
    explicit Message(std::string name, engine::LuaValue body = {}, std::optional<std::string> type = {})
        : m_name(std::move(name)), m_body(std::move(body)), m_type(std::move(type)) {}

    const std::string& GetName() const override { return m_name; }
    const engine::LuaValue& GetBody() const override { return m_body; }
    void SetBody(engine::LuaValue body) override { m_body = std::move(body); }
    const std::optional<std::string>& GetType() const override { return m_type; }
    void SetType(std::optional<std::string> type) override { m_type = std::move(type); }

    std::string ToString() const override {
        // A nil body and an absent type both print as "null": a bare `StartUp` message gives the
        // lines "Notification Name: StartUp", "Body:null" and "Type:null".
        return engine::Format("Notification Name: {0}\nBody:{1}\nType:{2}", m_name,
                              m_body.IsNil() ? "null" : m_body.ToString(), m_type.value_or("null"));
    }

private:
    std::string m_name;
    engine::LuaValue m_body;
    std::optional<std::string> m_type;
};

/// Hears the messages it has registered for.
class IView {
public:
    virtual ~IView() = default;
    virtual void OnMessage(IMessage& message) = 0;
};
