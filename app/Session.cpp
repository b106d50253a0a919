#include "Session.h"

#include "Unit2.h"

using namespace curves::platform;

Session::Session()
    : mainWindow_(createForm<TForm1>(menuWindows())),
      // Reads "1.txt"; a failure is reported here, before the main window is on screen.
      rulesWindow_(createForm<TForm6>())
{
}

MenuWindows Session::menuWindows()
{
    MenuWindows windows;
    windows.reference = [](TForm1 &main) { return createForm<TForm2>(main.referenceCurve); };
    windows.rules = [this]() -> Form & { return *rulesWindow_; };
    return windows;
}
