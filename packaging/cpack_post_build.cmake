# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Run by cpack once it has built the package. cpack writes the package's
# members (debian-binary, control.tar.*, data.tar.*) with the modes the umask
# of its run gives them; they are written again here in ar's deterministic
# form (owner root, mode 0644, time 0), in the same order, so that the
# package's bytes do not depend on the umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(members_dir "${package}.members")
    file(REMOVE_RECURSE "${members_dir}")
    file(MAKE_DIRECTORY "${members_dir}")
    execute_process(COMMAND "${CPACK_SLANTOR_AR}" t "${package}"
                    OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" members "${members}")
    execute_process(COMMAND "${CPACK_SLANTOR_AR}" x "${package}"
                    WORKING_DIRECTORY "${members_dir}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    execute_process(COMMAND "${CPACK_SLANTOR_AR}" rcD "${package}" ${members}
                    WORKING_DIRECTORY "${members_dir}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${members_dir}")
endforeach()
