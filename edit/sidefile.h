// Side files of an edited file: its annotations and labels, kept in the folder ".VynSideFiles"
// beside the file, from one edit to the next.
//
// Annotations: "<folder>\.VynSideFiles\<name>.Annotation", one "%06d=%s" line per annotated data
// line (its 1-based position among the data lines, then the text). Labels:
// "<folder>\.VynSideFiles\<name>.Labels" (the edition's labelsSideSuffix after the name), one
// "%s = %d" line per labelled data line. A file name
// without '\' has no side files: the functions then do nothing.
#pragma once
#include <cstddef>

struct SessionContext;
struct EditRecord;

const char SIDE_FOLDER[] = ".VynSideFiles";
const int SIDE_RECORD_MAX = 255;  // characters of an annotation text

// The side-file folder of a file: its directory, ".VynSideFiles" and '\'. 0, or -1 (empty) for a
// name without '\' or a path too long.
int SideFolderPath(const char* fileName, char* out, size_t size);
// Makes the side-file folder of a file when it is missing: 0, or -1.
int SideFolderMake(const char* fileName);
// The annotation side file of a file; empty for a name without '\' or a path too long. 0, or -1
// when there is no path.
int AnnotFilePath(const char* fileName, char* out, size_t size);
// The labels side file of a file, as AnnotFilePath.
int LabelsFilePath(const char* fileName, char* out, size_t size);

// Gives the data lines of the edit the annotations of its side file (a file loaded in parts is read
// on as far as the records reach). A faulty record is reported with the side file's path and
// skipped.
void AnnotFileRead(EditRecord* e);
// Writes the annotations of an edit that has any (has-annotations flag); when no line holds one
// any more, the side file is deleted so that removed annotations do not come back.
void AnnotFileWrite(EditRecord* e);
// Copies the annotation side file of source to the side-file place of target (File List copy and
// move): 0 (also when source has none), or the copy's failure code after a message.
int AnnotFileCopy(SessionContext* s, const char* source, const char* target);
// Renames the annotation side file along with a renamed file: 0, or -1 after a message.
int AnnotFileRename(SessionContext* s, const char* oldName, const char* newName);
// Deletes the annotation side file of the file when there is one: 0, or -1 after a message.
int AnnotFileDelete(SessionContext* s, const char* fileName);

// Writes the labels of the edit when they changed (labels-changed flag, which is cleared); when no
// line carries a label any more, the side file is deleted.
void LabelsFileSave(EditRecord* e);
// Sets the labels kept in the side file straight into the label fields of their data lines; a
// label is never run as a command. Sets the labels-changed flag when a label was set. A record that
// is not valid, or names a line past the file's end, is told unless the edition passes over it
// quietly (EditionRecord::labelsRestoreQuiet).
void LabelsFileRestore(EditRecord* e);
// Deletes the labels side file of the edit's file when there is one.
void LabelsFileDelete(EditRecord* e);
