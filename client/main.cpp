// Entry of client.exe: runs the installer and keeps its console open until Enter is pressed.
#include <string>

#include "client/console.h"
#include "client/install.h"

int main() {
    int result = ClientInstallMain();
    ConsoleWrite(L"Press 'Enter' to exit\n");
    std::string line;
    ConsoleLineRead(&line);
    return result;
}
