#pragma once
#include <string_view>

namespace qv {

// The platform's game service (leaderboards), as the game reports to it. The platform layer
// supplies the implementation and the program installs it; until then reports go nowhere.
class GameService {
public:
    virtual ~GameService() = default;
    // Asks the platform to sign the local player in; the answer comes later or never.
    virtual void Authenticate() {}
    virtual bool IsAuthenticated() const { return false; }
    virtual void ReportScore(std::string_view board, long long score) = 0;
    // Opens the platform's leaderboard screen.
    virtual void ShowLeaderboard() {}

    // The installed service, or the null one.
    static GameService& Get();
    // Installs service (null puts the null one back); the caller keeps it alive while installed.
    static void Install(GameService* service);
};

class NullGameService : public GameService {
public:
    void ReportScore(std::string_view, long long) override {}
};

}  // namespace qv
