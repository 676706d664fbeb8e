// Where a test or benchmark program finds an edition's install tree: the build lays the trees out in
// its install folder (build/install/<edition>) and links these programs in folders of their own
// beside it, so the tree is looked for in the folders above the program's.
#pragma once
#include <windows.h>

#include <string>

// The install tree of the edition (the folder holding its Bin and shipped data) in the build that
// made the running program; "" when no folder above the program's holds one.
inline std::string InstallTreeDir(const char* edition = "KalverEdition") {
    char exe[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
    if (n == 0 || n >= sizeof exe) return "";
    std::string dir = exe;
    for (size_t cut = dir.rfind('\\'); cut != std::string::npos; cut = dir.rfind('\\')) {
        dir.resize(cut);
        const std::string tree = dir + "\\install\\" + edition;
        const DWORD bin = GetFileAttributesA((tree + "\\Bin").c_str());
        if (bin != INVALID_FILE_ATTRIBUTES && (bin & FILE_ATTRIBUTE_DIRECTORY)) return tree;
    }
    return "";
}

// The path the edition's program has in that tree ("" when there is no tree): a session started
// with it as its program takes the tree as its install directory.
inline std::string InstallTreeProgram(const char* edition = "KalverEdition") {
    const std::string tree = InstallTreeDir(edition);
    return tree.empty() ? "" : tree + "\\Bin\\" + edition + ".exe";
}
