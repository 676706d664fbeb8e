// Folders registered for automatic encryption, with their path keys, kept encrypted in the
// registry file of the user options directory; and the keys given in this session.
#pragma once
#include "core/lists.h"

struct SessionContext;

// A registered folder, on the session's encryptPathList in registration order.
struct EncryptPathRec {
    SListNode link;
    char path[256];  // the folder as registered
    char key[52];    // its path key
};

// A folder or file whose key was given in this session; process-wide, never stored.
struct EncryptLogonRec {
    SListNode link;
    char path[256];
    char key[52];
};

// Loads the registry into the session's list (silently empty when it cannot be read).
void EncryptPathRegRead(SessionContext* s);
// Writes the list to the registry; an empty list removes the registry files. Silent.
void EncryptPathRegWrite(SessionContext* s);
// 0, or -1 for a refused folder (root, too long, a key that cannot be a key) after a message.
int EncryptPathRegister(SessionContext* s, const char* directory, const char* key);
// 0, or -1 when the folder is not registered, after a message.
int EncryptPathUnregister(SessionContext* s, const char* directory);
// The record of the folder (letter case and a trailing backslash do not count), or null.
EncryptPathRec* EncryptPathFind(SessionContext* s, const char* directory);
// The record of the file's own folder, or null (sub-folders are not covered).
EncryptPathRec* EncryptPathOfFile(SessionContext* s, const char* filePath);
// Wipes and frees the registered list.
void EncryptPathRegFree(SessionContext* s);

// 0; a path already logged on keeps its first key.
int EncryptLogonAdd(const char* path, const char* key);
// The record of the path (letter case does not count), or null.
EncryptLogonRec* EncryptLogonFind(const char* path);
// Wipes and frees the logged-on list.
void EncryptLogonListFree();

// The program ends: the keys given in this session and the registered folders with their keys are
// wiped and freed. Not before: a close that a task refuses keeps the program, and its edits still
// end encrypted.
void EncryptSessionEnd(SessionContext* s);

// The registry file names, in the user options directory.
extern const char* const kEncryptRegistryName;     // "VynEPlog.txt.vynenc4"
extern const char* const kEncryptRegistryNameOld;  // "VynEPlog.txt.vynenc3"
// The user's own registry key, protected for the user by the system (when no key is set).
extern const char* const kEncryptRegistryKeyName;  // "VynEPlog.key"
