#pragma once

#include <string>
#include <vector>

#include "services/content/IContentService.h"
#include "services/hud/HintUpdateHudMediator.h"

namespace Game::Testing {

// A content service the test drives: it keeps each request and lets the test answer it, one
// report at a time, as the real service does once per frame.
class ContentServiceDouble : public Content::IContentService {
public:
    void GetNeedLoadAsset(Content::ContentRequest request) override {
        sizeQueries.push_back(request.handle);
        if (answerSizeQueries)
            request.action({true, needsUpdate, "12.5MB", 0.0f});
        else
            unanswered.push_back(std::move(request));
    }
    void GetLoadAsset(Content::ContentRequest request) override { downloads.push_back(std::move(request)); }
    // The build's own scene of the key stands in for the delivered one.
    std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& key) override {
        sceneLoads.push_back(key);
        return UI::Hud::HintUpdateHudMediator::DefaultSceneLoader()(key);
    }

    void RemoveDownloaded(const std::string& key) override { removed.push_back(key); }

    // A report of the latest download while it runs.
    void Progress(const std::string& content, float percent) { downloads.back().action({false, true, content, percent}); }
    void Succeed() { downloads.back().action({true, true, "100/100", 1.0f}); }
    void Fail() { downloads.back().action({false, false, "40/100", 0.4f}); }

    bool answerSizeQueries = true;
    bool needsUpdate = true;
    std::vector<std::vector<std::string>> sizeQueries;
    std::vector<Content::ContentRequest> downloads;
    std::vector<std::string> sceneLoads;
    std::vector<std::string> removed; // keys whose delivered content was forgotten
    std::vector<Content::ContentRequest> unanswered; // size queries kept while answerSizeQueries is off
};

} // namespace Game::Testing
