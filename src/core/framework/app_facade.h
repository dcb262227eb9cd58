#pragma once

#include "core/framework/facade.h"
#include "core/framework/manager_name.h"

/// The client's one facade.
class AppFacade final : public Facade {
public:
    static AppFacade& Instance() { return Single<AppFacade>(); }

    AppFacade() { InitFramework(); }

    /// Registers the managers. Only the first call does anything.
    void StartUp();

private:
    void InitFramework() override;
};
