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

// Listeners called in the order they registered. During an invocation, a listener removed is not
// called again and one added waits for the next invocation.
template <class... Args>
class CallbackList {
public:
    [[nodiscard]] Subscription Add(std::function<void(Args...)> fn) {
        const uint64_t id = state_->nextId++;
        state_->entries.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(fn))});
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
        });
    }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = state_->entries;
        for (const Entry& e : snapshot) {
            if (Contains(e.id)) (*e.fn)(args...);
        }
    }

    size_t size() const { return state_->entries.size(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> fn;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 1;
    };
    bool Contains(uint64_t id) const {
        for (const Entry& e : state_->entries) {
            if (e.id == id) return true;
        }
        return false;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qv
