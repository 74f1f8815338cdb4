#pragma once

// Whether the device reaches the internet (the launch and the advert button ask).
class NetworkUtils {
public:
    // True through carrier data or a local network.
    static bool IsConnected();
};
