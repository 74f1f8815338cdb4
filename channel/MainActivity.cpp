/*
 * Keeps the clipboard text and the shown toasts in one process-wide record, and answers permission
 * and API-level queries without a real phone. ShowToast records the text, logs it and passes it on
 * to the device's own toast display.
 */
#include "channel/MainActivity.h"

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemToast.h"

namespace Channel {
namespace {

struct Records {
    std::string clipboard;
    std::vector<std::string> toasts;
};

Records& State() {
    static Records records;
    return records;
}

} // namespace

void MainActivity::SetClipboard(const std::string& text) {
    State().clipboard = text;
}

const std::string& MainActivity::Clipboard() {
    return State().clipboard;
}

// Nothing is asked or reported back; CheckPermission grants whatever it is given.
void MainActivity::RequestPermission(const std::vector<std::string>&, int) {}

bool MainActivity::CheckPermission(const std::vector<std::string>&, int) {
    return true;
}

int MainActivity::SdkInt() {
    return Engine::Settings::GetInt("androidSdkInt", 30);
}

void MainActivity::ShowToast(const std::string& text) {
    State().toasts.push_back(text);
    Engine::Log::Info("toast: " + text);
    Engine::SystemToast::Show(text);
}

const std::vector<std::string>& MainActivity::Toasts() {
    return State().toasts;
}

// Empties the clipboard as well as the toast list, so references handed out earlier by Clipboard()
// and Toasts() show the cleared contents.
void MainActivity::ClearRecords() {
    State() = {};
    Engine::SystemToast::Clear();
}

} // namespace Channel
