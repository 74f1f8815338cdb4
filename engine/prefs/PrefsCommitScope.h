#pragma once

namespace Engine {

// Joins the preference writes of one game step into one commit. While a scope is open,
// PlayerPrefs::Save() only marks the store for saving; the outermost scope's end saves once,
// so values that belong together (a purse and the price still to pay) reach the disk together
// or not at all. Scopes nest: an inner scope joins the outer one. Main thread only.
//
//     {
//         Engine::PrefsCommitScope commit;
//         model.SaveCash();        // both saves ...
//         model.SaveResidue(rest); // ... are one transaction, written here:
//     }
class PrefsCommitScope {
public:
    PrefsCommitScope();
    ~PrefsCommitScope();
    PrefsCommitScope(const PrefsCommitScope&) = delete;
    PrefsCommitScope& operator=(const PrefsCommitScope&) = delete;

    // Whether a scope is open on this thread's store right now.
    static bool IsOpen();
};

} // namespace Engine
