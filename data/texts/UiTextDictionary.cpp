/*
 * Looks up one id; the pointer refers into texts_, so Reset or a successful Rebuild invalidates
 * it.
 */
#include "data/texts/UiTextDictionary.h"

namespace Game::Config {

const std::string* UiTextDictionary::Find(int id) const {
    if (!texts_) return nullptr;
    const auto found = texts_->find(id);
    return found == texts_->end() ? nullptr : &found->second;
}

} // namespace Game::Config
