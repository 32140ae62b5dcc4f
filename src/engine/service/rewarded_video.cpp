/*
 * Passes the static Get and Install on to an Installed slot that pairs RewardedVideo with
 * NullRewardedVideo.
 */
#include "engine/service/rewarded_video.hpp"

#include "engine/core/installed.hpp"

namespace qv {

using InstalledVideo = Installed<RewardedVideo, NullRewardedVideo>;

RewardedVideo& RewardedVideo::Get() { return InstalledVideo::Get(); }
void RewardedVideo::Install(RewardedVideo* video) { InstalledVideo::Install(video); }

}  // namespace qv
