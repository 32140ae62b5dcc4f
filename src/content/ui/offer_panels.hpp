#pragma once

namespace qv {

class ButtonManager;
class Engine;
class Transform;

// The rewarded videos' offer buttons in the panels' pages; the videos' manager binds them.
// The shop's video page: the more-gems button and the crystal ball.
void BuildVideoRewardsPage(Engine& engine, Transform* page, ButtonManager& buttons);
// The pause panel's Journey page: call a fellow, more difficult.
void BuildJourneyOffers(Engine& engine, Transform* page, ButtonManager& buttons);

}  // namespace qv
