#pragma once
#include <atomic>
#include <cstdint>

namespace qv {

// A process-wide unique number for a render resource, so a backend can cache its GPU copy by it
// without fearing that a freed object's address is reused by a new one. Copies get a new number.
class UniqueSerial {
public:
    UniqueSerial() : value_(Next()) {}
    UniqueSerial(const UniqueSerial&) : value_(Next()) {}
    UniqueSerial& operator=(const UniqueSerial&) { return *this; }
    uint64_t value() const { return value_; }

private:
    static uint64_t Next() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }
    uint64_t value_;
};

}  // namespace qv
