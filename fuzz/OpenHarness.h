#pragma once

#include "MainWindowFixture.h"

#include "scenario/ScenarioInputs.h"

#include <QApplication>
#include <QByteArrayView>

class QAction;

// The main window over a fixed data file in which every list offers two items, kept for the
// whole run, and File › Open worked through it with the scripted dialogs.
class OpenHarness
{
public:
    OpenHarness();

    // Opens a scenario file of these bytes and checks that the file was either refused,
    // leaving the scenario as it was, or applied so that the scenario rebuilds its last line.
    void open(QByteArrayView content);

private:
    void checkRefused(const ScenarioInputs &inputsBefore);

    int m_argc = 1;
    char m_program[7] = "fuzzer";
    char *m_argv[2] = {m_program, nullptr};
    QApplication m_application;
    MainWindowFixture m_fixture;
    QAction *m_open;
};
