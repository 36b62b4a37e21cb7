#pragma once

#include "table/ProgressIndicator.h"

#include <QList>

class RecordingProgress final : public ProgressIndicator
{
public:
    bool visible = false;
    QList<float> values;

    void makeVisible() override { visible = true; }
    void setValue(float percent) override { values.append(percent); }
};
