#include "core/lists.h"

void DListAppend(DList* list, DListNode* node) {
    if (!list || !node) return;
    node->prev = list->tail;
    node->next = nullptr;
    if (list->tail) list->tail->next = node;
    else list->head = node;
    list->tail = node;
    list->count++;
}

void DListInsertBefore(DList* list, DListNode* given, DListNode* node) {
    if (!list || !node) return;
    if (!list->head) {
        DListAppend(list, node);
        return;
    }
    if (given == list->head) {
        node->prev = nullptr;
        node->next = given;
        given->prev = node;
        list->head = node;
        list->count++;
        return;
    }
    if (!given) return;
    node->prev = given->prev;
    node->next = given;
    given->prev->next = node;
    given->prev = node;
    list->count++;
}

void DListRemove(DList* list, DListNode* node) {
    if (!list || !node) return;
    if (node->prev) node->prev->next = node->next;
    else list->head = node->next;
    if (node->next) node->next->prev = node->prev;
    else list->tail = node->prev;
    node->prev = nullptr;
    node->next = nullptr;
    list->count--;
}

void DListPush(DList* list, DListNode* node) {
    if (!list || !node) return;
    node->prev = nullptr;
    node->next = list->head;
    if (list->head) list->head->prev = node;
    else list->tail = node;
    list->head = node;
    list->count++;
}

int SListPush(SList* list, SListNode* node) {
    if (!list) return 2;
    if (!node) return 1;
    bool wasEmpty = list->head == nullptr;
    node->next = list->head;
    list->head = node;
    if (wasEmpty) list->tail = node;
    return 0;
}

int SListAppend(SList* list, SListNode* node) {
    if (!list) return 4;
    if (!node) return 3;
    node->next = nullptr;
    if (list->head) list->tail->next = node;
    else list->head = node;
    list->tail = node;
    return 0;
}

int SListInsertBefore(SListNode** headWord, SListNode* given, SListNode* node) {
    if (!headWord || !node) return 0;
    if (*headWord == given) {
        node->next = given;
        *headWord = node;
        return 0;
    }
    for (SListNode* p = *headWord; p; p = p->next) {
        if (p->next == given) {
            node->next = given;
            p->next = node;
            return 0;
        }
    }
    return 0;
}

int SListRemove(SList* list, SListNode* node) {
    if (!list) return 8;
    if (!node) return 7;
    if (!list->head) return 6;
    if (list->head == node) {
        list->head = node->next;
        return 0;
    }
    for (SListNode* p = list->head; p; p = p->next) {
        if (p->next == node) {
            p->next = node->next;
            if (!p->next) list->tail = p;
            return 0;
        }
    }
    return 5;
}
