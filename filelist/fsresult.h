// The last file service request and its outcome, as the File Services result dialog shows them,
// and the word a one-letter verb of a request stands for.
#pragma once

struct SessionContext;

// The word of a verb (word holds 16 bytes): a one-letter verb is its line command's word ("COPY"
// and "MOVE" without the dots of the dialog's word); S, '/' and any other text are the verb itself.
const char* FileServVerbWord(const char* verb, char* word);
// Keeps the request (the verb's word and the path) and its outcome (the service's result rc, 0
// for success) in FsResult.Verb, FsResult.Path and FsResult.Result; the verbs that go on in a
// dialog are told as their dialog shown.
void FileServResultKeep(SessionContext* s, const char* path, const char* word, int rc);
