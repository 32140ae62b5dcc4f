#pragma once
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"

namespace qv {

// The bird's health (or energy) as a row of units, one child each: as many are shown as the
// limit; the whole units in finalColor, the rest in darkColor, and the next unit part-filled
// between darkColor and lightColor.
class UnitRowShow : public Component {
public:
    glm::vec4 darkColor{0.2f, 0.2f, 0.25f, 0.8f};
    glm::vec4 lightColor{1, 1, 1, 1};
    glm::vec4 finalColor{1, 1, 1, 1};

    void OnEnable() override;
    void Update() override;

protected:
    struct Reading {
        int limit, whole;
        float part;
    };
    // False while there is no bird to read.
    virtual bool Read(Reading& out) const = 0;
};

class HealthUIShow : public UnitRowShow {
protected:
    bool Read(Reading& out) const override;
};

class EnegyUIShow : public UnitRowShow {
protected:
    bool Read(Reading& out) const override;
};

// A bar of the bird's health (or energy): as long as the limit's units when enabled, the current
// value against the limit every frame.
class UnitBarShow : public Component {
public:
    float pixelsPerUnit = 10;

    void OnEnable() override;
    void Update() override;

protected:
    virtual int Limit() const = 0;
    virtual int Current() const = 0;
};

class HealthShow : public UnitBarShow {
protected:
    int Limit() const override;
    int Current() const override;
};

class EnegyShow : public UnitBarShow {
protected:
    int Limit() const override;
    int Current() const override;
};

}  // namespace qv
