#pragma once
// Where counted allocations come from. With QV_ALLOC_STACKS=<file> in the environment, the call
// stack of every allocation made while recording is on is kept; at exit the distinct stacks are
// written to the file, most frequent first, each frame as "<module> <offset>", for
// scripts/alloc-stacks.py to turn into function names (build with debug information to get them).
#include <dlfcn.h>
#include <execinfo.h>

#include <climits>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace qv::bench {

class AllocationStacks {
public:
    static AllocationStacks& Instance() {
        static AllocationStacks stacks;
        return stacks;
    }

    // Recording is switched on around the stretch being examined (steady frames, say).
    void SetRecording(bool on) { recording_ = on && path_ != nullptr; }

    // Called by the allocator for every allocation, from the first one of the program on: it
    // reaches the instance only while recording, so never during the instance's own making.
    static void Record() {
        if (!recording_ || inside_) return;
        std::vector<Stack>& stacks = Instance().stacks_;
        if (stacks.size() == stacks.capacity()) return;
        inside_ = true;
        Stack stack{};
        stack.depth = backtrace(stack.frames.data(), int(stack.frames.size()));
        stacks.push_back(stack);
        inside_ = false;
    }

    AllocationStacks(const AllocationStacks&) = delete;
    AllocationStacks& operator=(const AllocationStacks&) = delete;

    ~AllocationStacks() {
        recording_ = false;
        if (path_ == nullptr) return;
        std::FILE* out = std::fopen(path_, "w");
        if (out == nullptr) {
            std::fprintf(stderr, "QV_ALLOC_STACKS: cannot write %s\n", path_);
            return;
        }
        std::map<std::vector<void*>, long> counts;
        for (const Stack& s : stacks_) ++counts[{s.frames.begin(), s.frames.begin() + s.depth}];
        std::vector<std::pair<long, const std::vector<void*>*>> order;
        for (const auto& [frames, count] : counts) order.emplace_back(count, &frames);
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::fprintf(out, "allocations %zu%s\n", stacks_.size(),
                     stacks_.size() == stacks_.capacity() ? " (capacity reached, later ones not kept)" : "");
        for (const auto& [count, frames] : order) {
            std::fprintf(out, "stack %ld\n", count);
            for (void* frame : *frames) {
                Dl_info info{};
                if (dladdr(frame, &info) == 0 || info.dli_fname == nullptr) continue;
                // The program's own name is as it was started: made absolute, so the stacks
                // can be named from any folder.
                char module[PATH_MAX];
                const char* name = realpath(info.dli_fname, module) ? module : info.dli_fname;
                std::fprintf(out, "%s %#lx\n", name,
                             static_cast<unsigned long>(static_cast<char*>(frame) -
                                                        static_cast<char*>(info.dli_fbase)));
            }
        }
        std::fclose(out);
    }

private:
    static constexpr std::size_t kCapacity = 1 << 20;
    struct Stack {
        std::array<void*, 48> frames;  // the allocator's own frames first; the script drops them
        int depth;
    };

    AllocationStacks() : path_(std::getenv("QV_ALLOC_STACKS")) {
        if (path_ == nullptr) return;
        stacks_.reserve(kCapacity);
        void* warm[1];
        backtrace(warm, 1);  // its first call loads the unwinder, which allocates
    }

    const char* path_;
    std::vector<Stack> stacks_;
    static inline constinit bool recording_ = false;
    static inline constinit bool inside_ = false;
};

}  // namespace qv::bench
