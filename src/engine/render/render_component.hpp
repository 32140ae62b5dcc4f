#pragma once
#include <vector>

#include "engine/core/component.hpp"

namespace qv {

class RenderScene;

// A component the render scene keeps a list of while it is enabled, so a frame never searches the
// scene for what to draw. Subclasses that override OnEnable or OnDisable call these first.
class RenderComponent : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    friend class RenderList;
    friend class RenderScene;
    RenderScene* scene_ = nullptr;  // the scene that lists it, or null
    int listIndex_ = -1;
};

// The enabled components of one kind, removed in constant time.
template <class T>
class RenderList {
public:
    void Add(T* item) {
        if (item->listIndex_ >= 0) return;
        item->listIndex_ = int(items_.size());
        items_.push_back(item);
    }
    void Remove(T* item) {
        const int i = item->listIndex_;
        if (i < 0) return;
        items_[size_t(i)] = items_.back();
        items_[size_t(i)]->listIndex_ = i;
        items_.pop_back();
        item->listIndex_ = -1;
    }
    const std::vector<T*>& items() const { return items_; }
    void Reserve(size_t n) { items_.reserve(n); }

private:
    std::vector<T*> items_;
};

}  // namespace qv
