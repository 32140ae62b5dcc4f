#pragma once
#include <functional>

namespace qv {

// The advertising service's rewarded video, as the game asks for one. The platform layer supplies
// the implementation; until one is installed every request fails at once, as a video that cannot
// load does.
class RewardedVideo {
public:
    enum class Result { Completed, Skipped, Closed, Failed };
    using Done = std::function<void(Result)>;

    virtual ~RewardedVideo() = default;
    // Shows a video and reports how it ended through done, exactly once.
    virtual void Show(Done done) = 0;

    // The installed service, or the null one.
    static RewardedVideo& Get();
    // Installs video (null puts the null one back); the caller keeps it alive while installed.
    static void Install(RewardedVideo* video);
};

class NullRewardedVideo : public RewardedVideo {
public:
    void Show(Done done) override { done(Result::Failed); }
};

}  // namespace qv
