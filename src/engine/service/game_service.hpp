#pragma once
#include <string_view>

namespace qv {

// The platform's game service (leaderboards), as the game reports to it. The platform layer
// supplies the implementation and the program installs it; until then reports go nowhere.
class GameService {
public:
    virtual ~GameService() = default;
    virtual void ReportScore(std::string_view board, long long score) = 0;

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
