// Rewarded adverts and shares through the channel SDK.
#include "services/LoadResourceController.h"

#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "framework/core/NetworkUtils.h"
#include "flow/GameManager.h"
#include "platform/analytics/TapDBUtil.h"
#include "data/config/AppConfig.h"
#include "platform/config/ShareContentConfig.h"
#include "platform/sdk/U8SDKInterface.h"

namespace Game {

namespace {

// Sent with the show, complete and close reports; the click report carries only the placement.
constexpr const char* kAdsKind = "Incentives";
constexpr const char* kNoNetwork = "无网络连接！";
constexpr const char* kAdvertInvalid = "视频播放无效！";

} // namespace

// --- Adverts --------------------------------------------------------------------------------

void LoadResourceController::SubscribeAds() {
    // The handlers stay registered for one advert only: PlayAdvClick adds them, and a close or a
    // failure takes them off.
    U8SDKInterface& sdk = U8SDKInterface::Instance();
    sdk.OnAdsComplete += {this, &LoadResourceController::AdsComplete};
    sdk.OnAdsClose += {this, &LoadResourceController::AdsClose};
    sdk.OnAdsFailed += {this, &LoadResourceController::AdsFailed};
    sdk.OnAdsClicked += {this, &LoadResourceController::AdsClick};
    _adsSubscribed = true;
}

void LoadResourceController::UnsubscribeAds() {
    // The flag makes repeated calls harmless, so callers may unsubscribe without knowing whether
    // an advert is pending.
    if (!_adsSubscribed) return;
    _adsSubscribed = false;
    U8SDKInterface& sdk = U8SDKInterface::Instance();
    sdk.OnAdsComplete -= {this, &LoadResourceController::AdsComplete};
    sdk.OnAdsClose -= {this, &LoadResourceController::AdsClose};
    sdk.OnAdsFailed -= {this, &LoadResourceController::AdsFailed};
    sdk.OnAdsClicked -= {this, &LoadResourceController::AdsClick};
}

// The outcome depends on the path taken. With real adverts off, the callback gets true at once;
// offline, the player sees a toast and the callback is not called; otherwise the answer comes
// later through AdsClose or AdsFailed.
void LoadResourceController::PlayAdvClick(BoolAction action, const std::string& placement) {
    if (mGameManager != nullptr) mGameManager->SetShareProbability(false);
    _adsAction = std::move(action);
    // A reward reported for an earlier advert never carries over to this one.
    IsRewardArrived = false;
    if (!IsCloseAds) {
        // A copy is run, so a callback that starts another advert and replaces the member does not
        // destroy the function being executed.
        BoolAction granted = _adsAction;
        if (granted) granted(true);
        return;
    }
    if (!NetworkUtils::IsConnected()) {
        OnCommonHintClick(kNoNetwork);
        return;
    }
    _adsType = placement;
    // One advert in flight: a call made while one is pending replaces it.
    UnsubscribeAds();
    // Subscribing comes before the show call, so a result reported during that call still reaches
    // the handlers.
    SubscribeAds();
    U8SDKInterface::Instance().ShowRewardAd();
    TapDBUtil::AdsShow(kAdsKind, _adsType);
}

void LoadResourceController::AdsComplete() {
    // Only notes the reward. The callback waits for AdsClose, so the completion must be reported
    // before the close for the reward to be granted.
    IsRewardArrived = true;
    TapDBUtil::AdsComplete(kAdsKind, _adsType);
}

void LoadResourceController::AdsClose() {
    // Unsubscribing first matters because the callback may start a new advert, whose fresh
    // subscription would otherwise be removed.
    UnsubscribeAds();
    // Closed before completion: the player gets a toast and the callback is not called, unlike
    // AdsFailed, which passes false.
    if (!IsRewardArrived) {
        TapDBUtil::AdsClose(kAdsKind, _adsType);
        OnCommonHintClick(kAdvertInvalid);
        return;
    }
    IsRewardArrived = false;
    // The member is emptied before the call so that a callback may store a new action. The
    // explicit null is needed because a moved-from std::function has an unspecified value.
    BoolAction action = std::move(_adsAction);
    _adsAction = nullptr;
    if (action) action(true);
}

void LoadResourceController::AdsFailed() {
    UnsubscribeAds();
    // A failure cancels a completion already noted, so the callback gets false even then.
    IsRewardArrived = false;
    BoolAction action = std::move(_adsAction);
    _adsAction = nullptr;
    if (action) action(false);
}

void LoadResourceController::AdsClick() {
    TapDBUtil::AdsClick(_adsType);
}

// --- Shares ---------------------------------------------------------------------------------

void LoadResourceController::SubscribeShare() {
    U8SDKInterface& sdk = U8SDKInterface::Instance();
    sdk.OnShareSuc += {this, &LoadResourceController::OnSharSuc};
    sdk.OnShareFailed += {this, &LoadResourceController::OnShareFailed};
    sdk.OnShareCancel += {this, &LoadResourceController::OnShareCancel};
    // Shares have their own flag and action, apart from the advert ones, so one of each can be
    // pending together.
    _shareSubscribed = true;
}

void LoadResourceController::UnsubscribeShare() {
    if (!_shareSubscribed) return;
    _shareSubscribed = false;
    U8SDKInterface& sdk = U8SDKInterface::Instance();
    sdk.OnShareSuc -= {this, &LoadResourceController::OnSharSuc};
    sdk.OnShareFailed -= {this, &LoadResourceController::OnShareFailed};
    sdk.OnShareCancel -= {this, &LoadResourceController::OnShareCancel};
}

void LoadResourceController::ShareClick(BoolAction action, int shareType, int sceneType, std::string title,
                                        std::string content, std::string picture) {
    if (mGameManager != nullptr) mGameManager->SetShareProbability(true);
    // One index serves all three texts, so defaults used together belong to the same entry. Each
    // empty field is filled on its own, so a caller's title can go with a default picture.
    const int index = Engine::Random::Range(0, ShareContentConfig::Count);
    if (title.empty()) title = ShareContentConfig::Titles()[static_cast<std::size_t>(index)];
    if (content.empty()) content = ShareContentConfig::Contents()[static_cast<std::size_t>(index)];
    if (picture.empty()) picture = ShareContentConfig::Images()[static_cast<std::size_t>(index)];
    _shareAction = std::move(action);

    // The picture name becomes a file name: only a plain name is taken.
    const std::filesystem::path file = Engine::Application::persistentDataPath() / picture;
    // The share parameters need a file path, so the built-in picture is copied to the data folder
    // on first use; "a.png" comes from "Share/a.png". Later shares find the file and skip the
    // copy.
    if (Engine::Files::IsSafePathSegment(picture) && !Engine::Files::IsFile(file)) {
        if (std::optional<Engine::Bytes> png = LoadRes<Engine::Bytes>("Share/" + picture))
            Engine::Files::WriteBytes(file, *png); // atomic: a crash never leaves half a picture
    }
    // Catches a name that is not plain, a missing resource and a failed write alike. The name is
    // tested again because such a name skips the copy above yet could still point at an existing
    // file.
    if (!Engine::Files::IsSafePathSegment(picture) || !Engine::Files::IsFile(file)) {
        Engine::Log::Error("图片不存在");
        // This path ends before any subscription for this share, so the callback is answered with
        // false here.
        BoolAction failed = std::move(_shareAction);
        _shareAction = nullptr;
        if (failed) failed(false);
        return;
    }

    U8ShareParams params;
    params.title = title;
    params.titleUrl = "";
    params.sourceName = "";
    params.sourceUrl = "";
    params.content = content;
    params.url = AppConfig::APP_WED();
    params.imgUrl = file.string();
    params.dialogMode = false;
    params.notifyIcon = 0;
    params.notifyIconText = "";
    params.comment = "";
    params.shareType = shareType;
    params.sceneType = sceneType;
    // One share in flight: a new one replaces the pending one.
    UnsubscribeShare();
    // As with adverts, the handlers are in place before the SDK is called.
    SubscribeShare();
    U8SDKInterface::Instance().Share(params);
}

void LoadResourceController::OnSharSuc() {
    // The same order as in AdsClose: unsubscribe, empty the member, then call, so the callback may
    // start another share.
    UnsubscribeShare();
    BoolAction action = std::move(_shareAction);
    _shareAction = nullptr;
    if (action) action(true);
}

void LoadResourceController::OnShareFailed() {
    UnsubscribeShare();
    BoolAction action = std::move(_shareAction);
    _shareAction = nullptr;
    if (action) action(false);
}

void LoadResourceController::OnShareCancel() {
    // A cancelled share counts as a failed one, and the callback gets false.
    OnShareFailed();
}

} // namespace Game
