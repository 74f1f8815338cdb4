#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

// The crash-report agent, attached to the channel SDK's message receiver. When made it turns
// the service's debug logging on and starts it with the Android application identifier
// (setting "crashReportAppIdAndroid"); the iOS identifier is defined for iOS builds only.
class CrashReportAgent : public Engine::MonoBehaviour {
public:
    static std::string AndroidAppId();
    static std::string IosAppId();
    void Awake() override;
};
