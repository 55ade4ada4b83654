// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Slantor: Newton's second law for two blocks on two inclined planes.
#include "app/program.h"

int main(int argc, char* argv[])
{
    return slantor::app::runSlantor(argc, argv);
}
