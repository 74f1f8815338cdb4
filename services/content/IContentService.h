#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/AsyncOperation.h"

namespace Game::Content {

// One report of the content service about a request.
struct ContentProgress {
    bool isrequest = false; // the request finished successfully
    bool isupdate = false;  // the keys' content must be downloaded (size query) / a download runs
    std::string content;    // size text, or downloaded "/" total bytes while downloading
    float percent = 0.0f;   // 0..1
};

// A request for the content of some keys (a hotel's key is its number in decimal).
struct ContentRequest {
    std::vector<std::string> handle;
    std::function<void(const ContentProgress&)> action;
};

// The service that delivers downloadable hotel scenes. Requests are queued and run one at a
// time; every report arrives on the main thread. Installed in the root context under this type
// when the build downloads its hotels.
class IContentService : public Engine::Object {
public:
    // Calls back once: isrequest when the size query succeeded, isupdate when the size is above 0.
    virtual void GetNeedLoadAsset(ContentRequest request) = 0;
    // Reports once per frame while downloading (isupdate true, isrequest false), then once more
    // at the end: isrequest true exactly when the download succeeded; a failed download ends
    // with isrequest and isupdate both false.
    virtual void GetLoadAsset(ContentRequest request) = 0;
    // Loads the key's scene (additively) from the delivered content; a scene not delivered is
    // never loaded from anywhere else: the operation fails.
    virtual std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& key) = 0;
    // Forgets the delivered content of the key (it arrived whole but does not load), so the
    // next size query asks for its download again.
    virtual void RemoveDownloaded(const std::string& key) = 0;
};

} // namespace Game::Content
