#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

// Reusable storage for walks that nest (a clean-up that recurses, a return that sets off another
// return): each call opens a Span on top of the stack for its own entries and gives it back when
// it ends, so once the storage has grown to the deepest walk seen, nothing more is allocated.
// A nested call may grow the storage and move it: read a span's entries by index, never keep a
// reference or iterator to one across a call that may nest. A span adds entries only while no
// span opened after it is still open (scoping guarantees that for spans held as locals).
template <class T>
class ScratchStack {
public:
    // Room for `expected` entries from the start, so that ordinary walks never grow it.
    explicit ScratchStack(size_t expected) { items_.reserve(expected); }

    class Span {
    public:
        explicit Span(ScratchStack& stack) : items_(stack.items_), begin_(items_.size()) {}
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;
        ~Span() { items_.erase(items_.begin() + std::ptrdiff_t(begin_), items_.end()); }

        void push_back(T item) { items_.push_back(std::move(item)); }
        template <class Range>
        void append(const Range& range) {
            items_.insert(items_.end(), range.begin(), range.end());
        }
        // For a filler that appends to a vector (GetComponents(out) and the like).
        std::vector<T>& tail() { return items_; }

        size_t size() const { return items_.size() - begin_; }
        T& operator[](size_t i) { return items_[begin_ + i]; }

    private:
        std::vector<T>& items_;
        size_t begin_;
    };

private:
    std::vector<T> items_;
};

}  // namespace qv
