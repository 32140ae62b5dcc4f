#pragma once

namespace qv {

// A part of a pooled object that holds per-use state. CleanSelf drops it so the object can be
// handed out again; it may run more than once per use and must be harmless when repeated.
class ICleanable {
public:
    virtual ~ICleanable() = default;
    virtual void CleanSelf() = 0;
};

}  // namespace qv
