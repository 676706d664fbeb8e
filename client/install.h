// The thin-client installer: prepares a workstation to run an edition installed on a server share
// (its options directories and the global profile that marks it a thin client).
#pragma once

// What the installer names and makes for one edition.
struct ClientEdition {
    wchar_t letter;             // the edition word's initial, which starts the server home directory's name
    const wchar_t* homeVar;     // variable the user is told to set to the server home path
    const wchar_t* optionsVar;  // variable the edition reads its options directory from
    const wchar_t* shortcut;    // name the user gives the desktop shortcut, before the version
    const wchar_t* program;     // the edition's program file in the home path's Bin directory
    const wchar_t* word;        // the edition's directory under <drive>:\ProgramData\VYN80
};

// Runs the installer's dialogue on the console, from the banner to the closing instructions:
// derives the server home path and the edition from the program's own path, asks for the
// confirmation and the workstation's drive, makes the directories that are missing and writes the
// profile. Returns 0 after a complete installation, -1 after a failure or an abort (each one
// reported on the console).
int ClientInstallMain();
