// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Built with the program's own compile flags, this copies a run-time number of
// bytes into a buffer of known size: with FORTIFY on, the compiler makes that a
// checked copy (__memcpy_chk), which hardening-check then finds.
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    char buffer[16] = {};
    std::memcpy(buffer, argv[0], static_cast<std::size_t>(argc));
    std::puts(buffer);
    return 0;
}
