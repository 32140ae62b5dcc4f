#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace qv {

// A move-only callable kept inside the object itself, never on the heap: scheduling a lambda in a
// frame must not allocate, and std::function moves any capture over two pointers to the heap.
// A callable larger than Capacity does not compile (the static_assert names it); capture a
// handle or a pointer instead of the bulky value.
template <class Signature, size_t Capacity = 64>
class InlineFunction;

template <class R, class... Args, size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}  // NOLINT: null converts, as it does to std::function

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& f) {  // NOLINT: a lambda converts implicitly, as it does to std::function
        static_assert(sizeof(D) <= Capacity, "this callable's captures do not fit an InlineFunction");
        static_assert(alignof(D) <= alignof(std::max_align_t), "this callable is over-aligned for an InlineFunction");
        static_assert(std::is_nothrow_move_constructible_v<D>, "an InlineFunction's callable must move without throwing");
        using Given = std::remove_cvref_t<F>;  // a function named directly is never null
        if constexpr (std::is_pointer_v<Given> || std::is_member_pointer_v<Given> || IsStdFunction<Given>::value) {
            if (!f) return;  // an empty target stays empty
        }
        ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
        ops_ = &OpsFor<D>::table;
    }

    InlineFunction(InlineFunction&& o) noexcept { MoveFrom(o); }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }

    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->invoke(const_cast<std::byte*>(storage_), std::forward<Args>(args)...);
    }

private:
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* from, void* to) noexcept;  // move-constructs at `to` and destroys `from`
        void (*destroy)(void*) noexcept;
    };
    template <class D>
    struct OpsFor {
        static R Invoke(void* p, Args&&... args) { return std::invoke(*static_cast<D*>(p), std::forward<Args>(args)...); }
        static void Move(void* from, void* to) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        }
        static void Destroy(void* p) noexcept { static_cast<D*>(p)->~D(); }
        static constexpr Ops table{&Invoke, &Move, &Destroy};
    };

    void MoveFrom(InlineFunction& o) noexcept {
        if (!o.ops_) return;
        o.ops_->move(o.storage_, storage_);
        ops_ = std::exchange(o.ops_, nullptr);
    }
    void Reset() noexcept {
        // Cleared first: a callable whose destructor drops the last reference to this function's
        // owner must not see it half torn down.
        if (const Ops* ops = std::exchange(ops_, nullptr)) ops->destroy(storage_);
    }

    alignas(std::max_align_t) std::byte storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace qv
