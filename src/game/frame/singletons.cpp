/*
 * Turns a type_info into a short class name and uses it to log and throw when a manager is not
 * found.
 */
#include "game/frame/singletons.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.hpp"

namespace qv::detail {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (name.rfind("qv::", 0) == 0) name.erase(0, 4);
    return name;
}

void FailNotMono(const std::type_info& type) {
    Log::Error(ReadableTypeName(type) + " Not mono");
    throw NotMonoError();
}

}  // namespace qv::detail
