#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/ScreenSize.h"
#include "platform/SdlEventSource.h"

#include <cstdio>
#include <exception>

int main()
{
    try {
        auto display = Display::Open("Vizizide 5");
        SdlEventSource events(*display);
        Application& app = Application::Instance();
        app.SetEventSource(&events);
        ScreenSize screen = GetScreenSize();
        app.SetDesktopSize(screen.width, screen.height);

        // The background window: the whole desktop, black, under every screen.
        Form background("Fbackground", screen.width, screen.height);
        background.SetCaption("Vizizide 5");
        background.SetPosition(0, 0);
        app.SetMainForm(&background);
        app.Run();
        app.SetEventSource(nullptr);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Vizizide 5: %s\n", e.what());
        return 1;
    }
}
