#pragma once

#include <string_view>

namespace Game {

// The names the sound manager itself knows: the settings' saved switches it reads, the bus
// event it raises and the clips it treats apart (vibration, the cash clips' overlap). The game's
// constants (ConstConfig) name the same values.
struct SoundNames {
    // Saved switches, "True" or "False".
    static constexpr std::string_view Key_Sound = "Key_Sound";
    static constexpr std::string_view Key_Music = "Key_Music";
    static constexpr std::string_view Key_Haptic = "Key_Haptic";
    // Raised with the effects' volume whenever it is set.
    static constexpr std::string_view Event_EnvAuiod = "EnvAuiod";
    // Clip names, loaded from "Audios/" + name.
    static constexpr std::string_view Audio_com_btn = "com_btn";
    static constexpr std::string_view Audio_Cleaning = "cleaning_process";
    static constexpr std::string_view Audio_cash_hua = "cash_hua";
    static constexpr std::string_view Audio_cash_getall = "cash_getall";
    static constexpr std::string_view Audio_cash_getone = "cash_getone";
    static constexpr std::string_view Audio_room_build = "room_build";
    static constexpr std::string_view Audio_room_up = "room_up";
};

} // namespace Game
