// Process entry: make the application, start it, run the loop, and end with
// exit code 0 whatever happened at start-up (failures were shown in boxes).
#include "QuilletApp.h"
#include "core/GameRandom.h"

#include <chrono>
#include <memory>

int main(int, char**) {
    // A new deal every time the game starts; tests seed their own.
    const auto now =
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    GameRandom::Seed(now);
    EffectRandom::Seed(now ^ 0x9E3779B9u);
    auto app = std::make_unique<QuilletApp>();
    app->Init();
    app->Run();
    return 0;
}
