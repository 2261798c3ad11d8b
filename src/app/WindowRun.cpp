#include <iostream>

#include "app/GameApp.h"

namespace app {

int RunWindowed(const AppOptions&) {
    std::cerr << "rerad: this build has no window yet; run with --headless --script FILE\n";
    return 2;
}

}  // namespace app
