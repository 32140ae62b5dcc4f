#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// A settings switch's look: its on object while the setting is on, else its off object; at start
// and every frame.
class OnOffBtnShow : public Component {
public:
    ObjectRef onBtn;
    ObjectRef offBtn;

    void Start() override { Update(); }
    void Update() override;

protected:
    virtual bool On() const = 0;
};

class HealthBarBtnShow : public OnOffBtnShow {
protected:
    bool On() const override;
};

class ComboListBtnShow : public OnOffBtnShow {
protected:
    bool On() const override;
};

// Also shows its description while performance saving is on.
class PerformListBtnShow : public OnOffBtnShow {
public:
    ObjectRef desc;

    void Update() override;

protected:
    bool On() const override;
};

// One of three objects for a setting of 0, 1 or 2; any other value changes nothing.
class ChoiceOfThreeShow : public Component {
public:
    std::array<ObjectRef, 3> choices;

    void Start() override { Update(); }
    void Update() override;

protected:
    virtual int Choice() const = 0;
};

// The camera view as it is used (rotating in Galaxy whatever is stored).
class ShowViewTypeController : public ChoiceOfThreeShow {
protected:
    int Choice() const override;
};

class ShowControlSize : public ChoiceOfThreeShow {
protected:
    int Choice() const override;
};

}  // namespace qv
