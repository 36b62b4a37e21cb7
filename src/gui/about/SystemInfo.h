#pragma once

class Dialogs;
class RegistryReader;

namespace SystemInfo {

// Starts the system information tool the registry names, without waiting for it: the path in
// MSINFO's PATH value, or else MSINFO32.EXE in the folder its shared-tools location names.
// Tells the user when there is none or it does not start.
void start(Dialogs &dialogs, const RegistryReader &registry);

} // namespace SystemInfo
