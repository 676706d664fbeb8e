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

void DListAppend(DList* list, DListNode* node);
void DListInsertBefore(DList* list, DListNode* given, DListNode* node);
void DListRemove(DList* list, DListNode* node);
void DListPush(DList* list, DListNode* node);

int SListPush(SList* list, SListNode* node);
int SListAppend(SList* list, SListNode* node);
int SListInsertBefore(SListNode** headWord, SListNode* given, SListNode* node);
int SListRemove(SList* list, SListNode* node);
