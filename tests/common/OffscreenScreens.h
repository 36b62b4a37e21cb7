#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>

#include <functional>

// A desktop of the test's making for the offscreen platform: screens of given areas, the first
// of them primary, without window frames, at 96 dpi.
namespace OffscreenScreens {

struct Screen
{
    QByteArray name;
    QRect area;
};

// Starts an application on those screens and runs the test in it; the exit code of main.
int run(const QList<Screen> &screens, int argc, char *argv[], const std::function<int(int, char **)> &test);

} // namespace OffscreenScreens
