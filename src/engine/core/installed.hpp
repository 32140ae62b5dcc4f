#pragma once

namespace qv {

// The one installed implementation of a seam's interface, falling back to its null one; the
// installer keeps its implementation alive while it is installed.
template <class Interface, class Null>
struct Installed {
    static Interface& Get() { return installed ? *installed : null; }
    static void Install(Interface* implementation) { installed = implementation; }

private:
    static inline Interface* installed = nullptr;
    static inline Null null;
};

}  // namespace qv
