// Systems as people name them, for the benchmarks: names of 20 to 30 bytes, commands and
// folders of 30 to 40, a few options and extensions. About one text in twenty holds
// quotes, a backslash, a TAB and UTF-8 bytes, which the file escapes.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/system_map.h"

namespace bench {

class RealisticTexts {
public:
    // `base` cut or padded with letters to a length from `low` to `high`.
    std::string text(std::string base, std::size_t low, std::size_t high) {
        if (next() % 20 == 0) base += " it's \"x\"\t\\ caf\xC3\xA9";
        const std::size_t length = low + next() % (high - low + 1);
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
        while (base.size() < length) base += kLetters[next() % 26];
        base.resize(length);
        return base;
    }

private:
    std::uint64_t next() {
        seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed_ >> 33;
    }
    std::uint64_t seed_ = 42;
};

inline sysdeck::SystemMap realistic_systems(std::size_t count) {
    sysdeck::SystemMap systems;
    RealisticTexts texts;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string name = texts.text("System " + n + " ", 20, 30);
        systems.store(name,
                      sysdeck::SystemRecord{
                          name, texts.text("/usr/local/bin/emulator-" + n + "-", 30, 40),
                          texts.text("-f --fullscreen ", 10, 20), static_cast<std::int64_t>(i % 2),
                          texts.text("/home/player/games/roms/" + n + "/", 30, 40),
                          texts.text(".rom,.zip,.7z", 8, 12)});
    }
    return systems;
}

}  // namespace bench
