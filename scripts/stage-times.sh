# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=sh
# The times of a script's stages, as windows.sh and web.sh print them.
# Sourced, not run: sourcing it starts the clock.

started=$(date +%s)
stage_start=$started
# stage <name>: prints how long the work since the previous stage took.
stage() {
    now=$(date +%s)
    echo "== $1: $((now - stage_start)) s"
    stage_start=$now
}
