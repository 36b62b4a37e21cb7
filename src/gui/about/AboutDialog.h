#pragma once

#include <QDialog>

class Dialogs;
class RegistryReader;

// The About box: the program's name, version and purpose, its team, and a button that starts
// the system information tool.
class AboutDialog final : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(QWidget *owner, Dialogs &dialogs, const RegistryReader &registry);

    // Opens a new About box, centred on the screen, modal over owner, and deletes it when it
    // has been closed.
    static void showCentred(QWidget *owner, Dialogs &dialogs, const RegistryReader &registry);

private:
    void createTexts();
    void createSeparator();
    void createButtons();

    Dialogs &m_dialogs;
    const RegistryReader &m_registry;
};
