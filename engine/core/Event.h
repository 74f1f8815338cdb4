#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {

// A multicast event with the semantics of a multicast delegate:
// - the same handler may be added several times and is then called that many times;
// - Remove takes out the last entry equal to the handler (nothing when there is none);
// - a raise calls the handlers present when it started, in the order they were added:
//   handlers added or removed by a handler take effect from the next raise;
// - raising an event without handlers does nothing.
// The handler list is immutable and shared: adding or removing builds a new one, so a raise
// takes its snapshot without allocating. An exception thrown by a handler ends the raise.
template <class... Args> class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (!handler) return;
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    void Remove(const Handler& handler) {
        if (!handlers_) return;
        const auto last = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (last == handlers_->rend()) return;
        auto next = std::make_shared<List>(*handlers_);
        next->erase(next->begin() + (std::distance(last, handlers_->rend()) - 1));
        handlers_ = next->empty() ? nullptr : std::move(next);
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot)
            handler(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool Contains(const Handler& handler) const {
        return handlers_ && std::find(handlers_->begin(), handlers_->end(), handler) != handlers_->end();
    }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { handlers_.reset(); }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> handlers_;
};

} // namespace Engine
