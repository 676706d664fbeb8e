// The two list shapes: doubly linked lists with a count, and singly linked ones with a tail.
#include "core/lists.h"

#include <cassert>

// Cheap checks of a doubly linked list's ends: both set or both null, with the count, and nothing
// before the head or after the tail.
static void DListEndsCheck(const DList* list) {
    assert((list->head == nullptr) == (list->tail == nullptr));
    assert((list->head == nullptr) == (list->count == 0));
    assert(!list->head || list->head->prev == nullptr);
    assert(!list->tail || list->tail->next == nullptr);
}

// A node of the list: its neighbours point back at it, or the list's ends do.
static void DListNodeCheck(const DList* list, const DListNode* node) {
    assert(node->prev ? node->prev->next == node : list->head == node);
    assert(node->next ? node->next->prev == node : list->tail == node);
}

void DListCheck(const DList* list) {
#ifndef NDEBUG
    DListEndsCheck(list);
    uint32_t n = 0;
    for (const DListNode* node = list->head; node; node = node->next, ++n) {
        DListNodeCheck(list, node);
        assert(n < list->count);
    }
    assert(n == list->count);
#else
    (void)list;
#endif
}

void DListAppend(DList* list, DListNode* node) {
    if (!list || !node) return;
    DListEndsCheck(list);
    assert(node != list->tail);
    node->prev = list->tail;
    node->next = nullptr;
    if (list->tail) list->tail->next = node;
    else list->head = node;
    list->tail = node;
    list->count++;
    DListEndsCheck(list);
}

void DListInsertBefore(DList* list, DListNode* given, DListNode* node) {
    if (!list || !node) return;
    if (!list->head) {
        DListAppend(list, node);
        return;
    }
    DListEndsCheck(list);
    if (given) DListNodeCheck(list, given);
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
    DListNodeCheck(list, node);
}

void DListRemove(DList* list, DListNode* node) {
    if (!list || !node) return;
    DListEndsCheck(list);
    DListNodeCheck(list, node);
    if (node->prev) node->prev->next = node->next;
    else list->head = node->next;
    if (node->next) node->next->prev = node->prev;
    else list->tail = node->prev;
    node->prev = nullptr;
    node->next = nullptr;
    list->count--;
    DListEndsCheck(list);
}

void DListPush(DList* list, DListNode* node) {
    if (!list || !node) return;
    DListEndsCheck(list);
    assert(node != list->head);
    node->prev = nullptr;
    node->next = list->head;
    if (list->head) list->head->prev = node;
    else list->tail = node;
    list->head = node;
    list->count++;
    DListEndsCheck(list);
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
    // The tail counts only while there is a head; then it is the last node.
    assert(!list->head || (list->tail && list->tail->next == nullptr));
    assert(!list->head || node != list->tail);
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
        if (!list->head) list->tail = nullptr;  // an empty list points at nothing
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
