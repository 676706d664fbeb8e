// A small DLL for the macros' DLL calls: C entry points taking 0 to 8 texts. Each answers the
// texts it was given joined with '+' (or "none"); LONGTEXT answers 2000 characters.
#include <cstring>

// All entry points that build a text share this buffer, so an answer holds only until the next
// such call and a caller must copy it first. The fullest answer fits: 8 texts of 400 characters, 7
// plus signs and the terminator make 3208 of the 4096 bytes.
static char g_answer[4096];

static const char* Join(int n, const char* const* texts) {
    // Returns before texts is touched, which is why Args0 may pass a null array.
    if (n == 0) return "none";
    g_answer[0] = 0;
    for (int i = 0; i < n; i++) {
        if (i) strcat(g_answer, "+");
        // Takes at most 400 characters of a text and always ends the result with a terminator;
        // raising the limit or the number of texts means checking the buffer size again.
        strncat(g_answer, texts[i], 400);
    }
    return g_answer;
}

extern "C" {
__declspec(dllexport) const char* __cdecl Args0() { return Join(0, nullptr); }
// The address of the single parameter serves as an array of one.
__declspec(dllexport) const char* __cdecl Args1(const char* a) { return Join(1, &a); }
__declspec(dllexport) const char* __cdecl Args2(const char* a, const char* b) {
    const char* t[] = {a, b};
    return Join(2, t);
}
__declspec(dllexport) const char* __cdecl Args3(const char* a, const char* b, const char* c) {
    const char* t[] = {a, b, c};
    return Join(3, t);
}
__declspec(dllexport) const char* __cdecl Args4(const char* a, const char* b, const char* c, const char* d) {
    const char* t[] = {a, b, c, d};
    return Join(4, t);
}
__declspec(dllexport) const char* __cdecl Args5(const char* a, const char* b, const char* c, const char* d,
                                                const char* e) {
    const char* t[] = {a, b, c, d, e};
    return Join(5, t);
}
__declspec(dllexport) const char* __cdecl Args6(const char* a, const char* b, const char* c, const char* d,
                                                const char* e, const char* f) {
    const char* t[] = {a, b, c, d, e, f};
    return Join(6, t);
}
__declspec(dllexport) const char* __cdecl Args7(const char* a, const char* b, const char* c, const char* d,
                                                const char* e, const char* f, const char* g) {
    const char* t[] = {a, b, c, d, e, f, g};
    return Join(7, t);
}
__declspec(dllexport) const char* __cdecl Args8(const char* a, const char* b, const char* c, const char* d,
                                                const char* e, const char* f, const char* g, const char* h) {
    const char* t[] = {a, b, c, d, e, f, g, h};
    return Join(8, t);
}
__declspec(dllexport) const char* __cdecl LongText() {
    memset(g_answer, 'L', 2000);
    // memset writes no terminator, so it is put after the 2000th character.
    g_answer[2000] = 0;
    return g_answer;
}
__declspec(dllexport) const char* __cdecl Nothing() { return nullptr; }
}
