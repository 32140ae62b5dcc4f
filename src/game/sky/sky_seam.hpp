#pragma once

namespace qv {

// What the rest of the game (and the music) sees of the sky.
struct SkyNow {
    float hour = 8;
    int weather = 0;       // 0 clear, 1 rain, 2 snow
    bool thunder = false;  // thunder clouds are out
    bool lightning = false;
};

// The sky as it is now; with no sky managers, a dry, calm eight o'clock.
SkyNow CurrentSky();

// Installs the sky managers as the game's sky; the cloud manager does it when it wakes and undoes
// it when it goes.
void ConnectSky();
void DisconnectSky();

}  // namespace qv
