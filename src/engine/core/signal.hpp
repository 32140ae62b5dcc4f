#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qv {

// Ends a registration when it goes out of scope (or on Cancel), so a consumer that is destroyed
// can never be called again. Safe to outlive the list it registered with.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Cancel();
            cancel_ = std::exchange(o.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (auto cancel = std::exchange(cancel_, {})) cancel();
    }
    bool active() const { return bool(cancel_); }

private:
    std::function<void()> cancel_;
};

// The one listener list of the program: listeners called in the order they subscribed, each
// ended by its Subscription (the handle). During an invocation, a listener removed is not called
// again and one added waits for the next invocation. Invoking allocates nothing, so signals can
// be raised every frame.
template <class... Args>
class Signal {
public:
    [[nodiscard]] Subscription Add(std::function<void(Args...)> fn) {
        const uint64_t id = state_->nextId++;
        state_->entries.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(fn)), false});
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Invoke(Args... args) const {
        // Held for the call: a listener may destroy the signal's owner (no allocation, a count).
        const std::shared_ptr<State> keep = state_;
        State& state = *keep;
        const Invoking scope(state);
        // By index and up to the count at the start: a listener may add or remove listeners.
        for (size_t i = 0, n = state.entries.size(); i < n; ++i) {
            if (state.entries[i].removed) continue;
            const auto fn = state.entries[i].fn;  // kept alive while it runs
            (*fn)(args...);
        }
    }

    size_t size() const {
        size_t live = 0;
        for (const Entry& e : state_->entries) live += e.removed ? 0 : 1;
        return live;
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> fn;
        bool removed;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 1;
        int invoking = 0;

        void Remove(uint64_t id) {
            for (Entry& e : entries) {
                if (e.id == id) e.removed = true;
            }
            if (invoking == 0) Compact();
        }
        void Compact() { std::erase_if(entries, [](const Entry& e) { return e.removed; }); }
    };
    // Removals wait while any invocation runs, even one a listener left by throwing.
    struct Invoking {
        State& state;
        explicit Invoking(State& s) : state(s) { ++state.invoking; }
        ~Invoking() {
            if (--state.invoking == 0) state.Compact();
        }
        Invoking(const Invoking&) = delete;
        Invoking& operator=(const Invoking&) = delete;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qv
