/*
 * Ties the commit scope depth in PlayerPrefs to an object's lifetime: construction raises it,
 * destruction lowers it and may commit.
 */
#include "engine/prefs/PrefsCommitScope.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Engine {

PrefsCommitScope::PrefsCommitScope() {
    PlayerPrefs::BeginCommitScope();
}

PrefsCommitScope::~PrefsCommitScope() {
    PlayerPrefs::EndCommitScope();
}

bool PrefsCommitScope::IsOpen() {
    return PlayerPrefs::CommitScopeDepth() > 0;
}

} // namespace Engine
