#pragma once

#include <QDialog>

class SystemInfoLauncher;

// The About box: the program's name, version and purpose, its team, and a button that starts
// the system information program.
class AboutDialog final : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(QWidget *owner, SystemInfoLauncher &systemInfo);

    // Opens a new About box, centred on the screen, modal over owner, and deletes it when it
    // has been closed.
    static void showCentred(QWidget *owner, SystemInfoLauncher &systemInfo);

private:
    void createTexts();
    void createSeparator();
    void createButtons();

    SystemInfoLauncher &m_systemInfo;
};
