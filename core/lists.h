// The two list shapes every record is threaded on.
#pragma once
#include <cstdint>

struct DListNode {
    DListNode* prev;
    DListNode* next;
};

struct DList {
    DListNode* head;
    DListNode* tail;
    uint32_t count;
};

struct SListNode {
    SListNode* next;
};

struct SList {
    SListNode* head;
    SListNode* tail;  // meaningful only while head is set
};

// Walks the list in debug builds and asserts that every link points back and that the count is
// the number of nodes; nothing in other builds.
void DListCheck(const DList* list);
void DListAppend(DList* list, DListNode* node);
void DListInsertBefore(DList* list, DListNode* given, DListNode* node);
void DListRemove(DList* list, DListNode* node);
void DListPush(DList* list, DListNode* node);

int SListPush(SList* list, SListNode* node);
int SListAppend(SList* list, SListNode* node);
int SListInsertBefore(SListNode** headWord, SListNode* given, SListNode* node);
int SListRemove(SList* list, SListNode* node);
