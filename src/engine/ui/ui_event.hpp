#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/signal.hpp"

namespace qv {

// A list of functions a widget calls when something happens (a button's onClick, a slider's
// onValueChanged), over the engine's signal: listeners run in the order they were added; one
// added while the event runs waits for the next call, one removed is not called again. A listener
// that throws is logged and the others still run, so one faulty reaction cannot swallow a click.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        Subscription subscription = signal_.Add([fn = std::move(listener)](Args... args) {
            try {
                fn(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("UI event listener: ") + ex.what());
            }
        });
        subscriptions_.push_back({nextId_, std::move(subscription)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(subscriptions_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { subscriptions_.clear(); }
    size_t listenerCount() const { return signal_.size(); }

    void Invoke(Args... args) const { signal_.Invoke(args...); }

private:
    struct Entry {
        int id;
        Subscription subscription;
    };
    Signal<Args...> signal_;
    std::vector<Entry> subscriptions_;
    int nextId_ = 1;
};

}  // namespace qv
