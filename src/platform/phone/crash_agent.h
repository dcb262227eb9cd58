#pragma once

#include <string>

namespace engine {

/// The service that reports crashes, with what the game has told it about this run.
class CrashAgent {
public:
    struct Settings {
        std::string applicationId;
        std::string channel;
        std::string version;
        std::string user;
        int delay = 0;  // in milliseconds, before the first upload
        bool isDebugMode = false;
    };

    virtual ~CrashAgent() = default;

    virtual void Start(const Settings& settings) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual void SetUserId(const std::string& user) = 0;
    virtual void SetScene(int number) = 0;
};

/// Keeps what a report would carry, and sends none.
class DesktopCrashAgent : public CrashAgent {
public:
    void Start(const Settings& given) override { settings = given; }
    void EnableExceptionHandler() override { handlesExceptions = true; }
    void SetUserId(const std::string& user) override { settings.user = user; }
    void SetScene(int number) override { scene = number; }

    Settings settings;
    bool handlesExceptions = false;
    int scene = 0;
};

}  // namespace engine
