#pragma once

// Starts the machine's system information program for the About box's System Info button.
class SystemInfoLauncher
{
public:
    virtual ~SystemInfoLauncher() = default;

    // Starts the program without waiting for it, or tells the user there is none to start.
    virtual void launch() = 0;
};
