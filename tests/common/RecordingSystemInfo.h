#pragma once

#include "about/SystemInfoLauncher.h"

// A system information launcher that only counts the times it was asked to start the program.
class RecordingSystemInfo final : public SystemInfoLauncher
{
public:
    int launches = 0;

    void launch() override { ++launches; }
};
