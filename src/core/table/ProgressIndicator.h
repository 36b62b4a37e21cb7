#pragma once

// What the results table needs of a progress bar while it reads the data file.
class ProgressIndicator
{
public:
    virtual ~ProgressIndicator() = default;
    virtual void makeVisible() = 0;
    // 0 to 100, not rounded.
    virtual void setValue(float percent) = 0;
};
