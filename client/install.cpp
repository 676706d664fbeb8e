// The thin-client installer's dialogue, directories and profile (see install.h).
#include "client/install.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <cassert>
#include <string>
#include <vector>

#include "client/console.h"

namespace {

const wchar_t kVersion[] = L"8.0";
const wchar_t kRevision[] = L"4";
// The global profile's file name, the same for both editions (an edition renames it to its
// persistent-variables file at start).
const wchar_t kProfileName[] = L"VYNTE.PRF";
const char kProfileText[] = "ZCLIENT=TRUE\r\n";
// Stands for the user name in the profile path when USERNAME is unset or empty. It cannot be a
// directory name ('<' and '>' are not allowed in one), so the profile cannot be written there.
const wchar_t kNoUserName[] = L"<USERNAME not set>";

const ClientEdition kEditions[] = {
    {L'K', L"VYNKE80", L"VYNKEZELLRW", L"Kalver Client ", L"KalverEdition.exe", L"Kalver"},
    {L'T', L"VYNTE80", L"VYNTEZELLRW", L"Tobel Client ", L"TobelEdition.exe", L"Tobel"},
};

const ClientEdition* EditionFind(wchar_t letter) {
    for (const ClientEdition& e : kEditions)
        if (e.letter == letter) return &e;
    return nullptr;
}

// The full path of this program, however long.
std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, &path[0], (DWORD)path.size());
        if (n == 0) return std::wstring();
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The text in capitals (the server home path is shown so).
std::wstring Upper(const std::wstring& text) {
    if (text.empty()) return text;
    int n = LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, text.data(), (int)text.size(), nullptr, 0);
    if (n <= 0) return text;
    std::wstring upper((size_t)n, L'\0');
    LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, text.data(), (int)text.size(), &upper[0], n);
    return upper;
}

// The value of an environment variable; empty when it is not set.
std::wstring EnvValue(const wchar_t* name) {
    DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return std::wstring();
    std::wstring value(n, L'\0');
    n = GetEnvironmentVariableW(name, &value[0], n);
    if (n >= value.size()) return std::wstring();  // changed in between: taken as not set
    value.resize(n);
    return value;
}

// The server home path from the program's upper-cased path: the directory above the Bin
// directory that holds the program. False when the program does not lie in a Bin directory.
bool ServerHome(const std::wstring& programPath, std::wstring* home) {
    size_t slash = programPath.rfind(L'\\');
    if (slash == std::wstring::npos || slash < 4 || programPath.compare(slash - 4, 4, L"\\BIN") != 0) return false;
    *home = programPath.substr(0, slash - 4);
    return true;
}

// Whether a user name can stand as one directory name in the paths: it must not climb out of the
// client directory or name another place.
bool UserNameSafe(const std::wstring& user) {
    return user.find_first_of(L"\\/:") == std::wstring::npos && user.find(L"..") == std::wstring::npos;
}

// The running user's account (its SID in the buffer). False when the process token cannot be read.
bool UserSid(std::vector<BYTE>* buffer, PSID* sid) {
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    buffer->resize(size ? size : 1);
    bool ok = size && GetTokenInformation(token, TokenUser, buffer->data(), size, &size);
    CloseHandle(token);
    if (!ok) return false;
    *sid = reinterpret_cast<TOKEN_USER*>(buffer->data())->User.Sid;
    return true;
}

// Whether an existing directory may serve as the user's own: its owner is the user, the
// Administrators or the system. A file system that keeps no owners gives none, and is taken as it is.
bool DirOwnedBy(const std::wstring& dir, PSID user) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (GetNamedSecurityInfoW(dir.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                              nullptr, &sd) != ERROR_SUCCESS)
        return true;
    bool ok = !owner || EqualSid(owner, user) || IsWellKnownSid(owner, WinBuiltinAdministratorsSid) ||
              IsWellKnownSid(owner, WinLocalSystemSid);
    LocalFree(sd);
    return ok;
}

// Creates a directory that the user, the system and the Administrators alone may use: nothing is
// inherited from the shared folders above it, so no other user of the workstation can put files
// into it. False (with the system's error set) when it could not be made.
bool DirCreatePrivate(const std::wstring& dir, PSID user) {
    LPWSTR userText = nullptr;
    if (!ConvertSidToStringSidW(user, &userText)) return false;
    std::wstring sddl = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;" + std::wstring(userText) + L")";
    LocalFree(userText);
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, FALSE};
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &sa.lpSecurityDescriptor, nullptr))
        return false;
    BOOL made = CreateDirectoryW(dir.c_str(), &sa);
    DWORD error = GetLastError();
    LocalFree(sa.lpSecurityDescriptor);
    SetLastError(error);
    return made != FALSE;
}

// Makes a directory unless it exists; says which it made and which it could not make. With user
// given, the directory is the user's own: made for the user alone, and when it exists already it
// must belong to the user. Returns false only for one that belongs to someone else (said too).
bool DirMake(const std::wstring& dir, PSID user = nullptr) {
    if (user ? DirCreatePrivate(dir, user) : CreateDirectoryW(dir.c_str(), nullptr)) {
        ConsoleWrite(L"MKDIR:  " + dir + L"\n");
        return true;
    }
    DWORD attributes = GetFileAttributesW(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ConsoleWrite(L"Unable to create directory:  " + dir + L"\n");
        return true;
    }
    if (user && !DirOwnedBy(dir, user)) {
        ConsoleWrite(L"Directory belongs to another user:\n\n" + dir + L"\n\n");
        return false;
    }
    return true;
}

// Writes the profile afresh. False when it could not be written whole.
bool ProfileWrite(const std::wstring& path) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD size = (DWORD)(sizeof kProfileText - 1), written = 0;
    bool ok = WriteFile(f, kProfileText, size, &written, nullptr) && written == size;
    if (!CloseHandle(f)) ok = false;
    if (!ok) DeleteFileW(path.c_str());
    return ok;
}

// Reads one answer line; what it holds does not matter.
void EnterWait() {
    std::string line;
    ConsoleLineRead(&line);
}

}  // namespace

int ClientInstallMain() {
    ConsoleWrite(L"\n");
    ConsoleWrite(std::wstring(L"*** Vyn/TE ") + kVersion + L" Thin Client Install (Rev " + kRevision + L") ***\n\n");

    std::wstring home;
    if (!ServerHome(Upper(ProgramPath()), &home)) {
        ConsoleWrite(L"Execute CLIENT.EXE from server so we can derive Vyn/TE server path.\n");
        return -1;
    }
    size_t slash = home.rfind(L'\\');
    if (slash == std::wstring::npos) {
        ConsoleWrite(L"Unable to extract Edition from server path:\n\n" + home + L"\n\n");
        return -1;
    }
    wchar_t letter = slash + 1 < home.size() ? home[slash + 1] : L'\0';

    // The user name becomes a directory name in the paths: refused before anything is asked or made.
    const std::wstring user = EnvValue(L"USERNAME");
    const bool userSet = !user.empty();
    if (userSet && !UserNameSafe(user)) {
        ConsoleWrite(L"USERNAME must not hold '\\', '/', ':' or '..' to name a client directory:\n\n" + user +
                     L"\n\n");
        return -1;
    }

    ConsoleWrite(L"Vyn/TE home directory on server is\n\n" + home + L"\n\n");
    ConsoleWrite(L"Press 'Enter' to confirm or any other character to abort\n\n");
    std::string answer;
    if (ConsoleLineRead(&answer) && !answer.empty()) {
        ConsoleWrite(L"Install aborted\n\n");
        return -1;
    }

    const ClientEdition* edition = EditionFind(letter);
    if (!edition) {
        ConsoleWrite(L"Unable to extract Edition from server path:\n\n" + home + L"\n\n");
        return -1;
    }

    wchar_t drive = L'\0';
    while (!drive) {
        ConsoleWrite(L"Specify client drive letter for local VYN control files:\n");
        ConsoleWrite(L"\n");
        // At the end of input no answer can come: asking again would never end.
        if (!ConsoleLineRead(&answer)) {
            ConsoleWrite(L"Install aborted\n\n");
            return -1;
        }
        if (answer.empty()) continue;
        char c = answer[0];
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
        if (c < 'C' || c > 'Z') {
            ConsoleWrite(L"Client drive letter must be in set C through Z\n");
            continue;
        }
        drive = (wchar_t)c;
    }

    ConsoleWrite(L"\n");
    ConsoleWrite(L"Installing Vyn/TE client directories.\n");
    ConsoleWrite(L"Press 'Enter' to continue.\n");
    EnterWait();

    const std::wstring programData = std::wstring(1, drive) + L":\\ProgramData";
    const std::wstring vyn = programData + L"\\VYN80";
    const std::wstring clientDir = vyn + L"\\" + edition->word;
    const std::wstring system = clientDir + L"\\System";
    const std::wstring userDir = system + L"\\" + (userSet ? user : std::wstring(kNoUserName));
    const std::wstring temp = clientDir + L"\\Temp";
    // The user's own directories are made for the user alone; the others are shared by the
    // workstation's users.
    std::vector<BYTE> sidBuffer;
    PSID sid = nullptr;
    if (userSet && !UserSid(&sidBuffer, &sid)) {
        ConsoleWrite(L"Unable to read the account of the user:\n\n" + user + L"\n\n");
        return -1;
    }
    DirMake(programData);
    DirMake(vyn);
    DirMake(clientDir);
    DirMake(system);
    if (userSet && !DirMake(userDir, sid)) return -1;
    DirMake(system + L"\\AllUsers");
    DirMake(temp);
    if (userSet && !DirMake(temp + L"\\" + user, sid)) return -1;

    const std::wstring profile = userDir + L"\\" + kProfileName;
    ConsoleWrite(L"\n");
    ConsoleWrite(L"Creating Vyn/TE global profile on client machine:\n\n" + profile + L"\n\n");
    ConsoleWrite(L"Press 'Enter' to continue.\n");
    EnterWait();
    if (!ProfileWrite(profile)) {
        ConsoleWrite(L"Unable to open file for write:\n\n" + profile + L"\n\n");
        return -1;
    }
    assert(userSet);

    ConsoleClear();
    ConsoleWrite(L"*** Vyn/TE client install complete ***\n\n");
    ConsoleWrite(L"1) Invoke 'Start', 'Settings', 'Control Panel', 'System',\n");
    ConsoleWrite(L"   'Environment', 'User vars ...', set vars:\n\n");
    ConsoleWrite(std::wstring(L"   ") + edition->homeVar + L"=" + home + L"\n\n");
    // The edition reads its options, and the profile, from the user's directory.
    ConsoleWrite(std::wstring(L"   ") + edition->optionsVar + L"=" + userDir + L"\n\n");
    ConsoleWrite(L"2) Use Explorer to create shortcut for:\n\n   " + home + L"\\Bin\\" + edition->program + L"\n\n");
    ConsoleWrite(L"3) Drag shortcut to desktop\n\n");
    ConsoleWrite(std::wstring(L"4) Rename shortcut to:\n\n   ") + edition->shortcut + kVersion + L"\n\n");
    return 0;
}
