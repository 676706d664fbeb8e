// Environment variables set for one test and put back as they were when the scope ends.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class EnvScope {
public:
    void Set(const char* name, const char* value) {
        char old[1024];
        DWORD n = GetEnvironmentVariableA(name, old, sizeof old);
        saved_.push_back({name, n ? std::string(old) : std::string(), n != 0});
        SetEnvironmentVariableA(name, value);
    }
    ~EnvScope() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            SetEnvironmentVariableA(it->name.c_str(), it->had ? it->value.c_str() : nullptr);
    }

private:
    struct Saved {
        std::string name, value;
        bool had;
    };
    std::vector<Saved> saved_;
};
