#pragma once

// The object tags compared by the trigger volumes.
struct Tags {
    static constexpr const char* Player = "Player";
    static constexpr const char* Customer = "Customer";
    static constexpr const char* Horse = "Horse";
    static constexpr const char* Cleaner = "Cleaner";
    static constexpr const char* VIP = "VIP";
    static constexpr const char* Need = "Need";
};
