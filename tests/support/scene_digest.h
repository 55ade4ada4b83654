// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// A digest of what a run showed: every value box's text and every force
// arrow's end points and visibility, folded in after each state the run
// visits. Two builds of the simulation (Linux and the web) that show the same
// in every state of the same run print the same digest; a single differing
// character or coordinate bit changes it. 64-bit FNV-1a over the bytes.
#pragma once

#include "fake_window.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace slantor::testing {

class SceneDigest {
public:
    /// Folds in what the window shows now.
    void add(const FakeWindow& w)
    {
        for (const auto& [caption, text] : w.captions) {
            addValue(static_cast<int>(caption));
            addValue(static_cast<std::uint32_t>(text.size()));
            addBytes(text.data(), text.size());
        }
        for (auto line : scene::kForceArrowLines) {
            const scene::LineElement& arrow = w.scene.*line;
            for (float v : {arrow.x1, arrow.y1, arrow.x2, arrow.y2}) {
                std::uint32_t bits = 0;
                std::memcpy(&bits, &v, sizeof bits);
                addValue(bits);
            }
            addValue(static_cast<int>(arrow.visible));
        }
        ++states_;
    }

    std::uint64_t value() const { return hash_; }
    long states() const { return states_; }

    /// The line the digest check between builds reads: "scene digest <what>: <16 hex digits> over <n> states".
    void print(const char* what) const
    {
        std::printf("scene digest %s: %016" PRIx64 " over %ld states\n", what, hash_, states_);
        std::fflush(stdout);
    }

private:
    template <typename T>
    void addValue(T v)
    {
        // Little-endian on every build the digests are compared between.
        for (std::size_t i = 0; i < sizeof v; ++i)
            addByte(static_cast<unsigned char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xff));
    }
    void addBytes(const char* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            addByte(static_cast<unsigned char>(data[i]));
    }
    void addByte(unsigned char byte)
    {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
    long states_ = 0;
};

} // namespace slantor::testing
