// Process entry: make the application, start it, run the loop, and end with
// exit code 0 whatever happened at start-up (failures were shown in boxes).
#include "QuilletApp.h"

int main(int, char**) {
    gApp = new QuilletApp();
    gApp->Init();
    gApp->Run();
    delete gApp;
    gApp = nullptr;
    return 0;
}
