// The defences of the runner's sandbox, by name, for the build of the runner that its tests make: there each one can
// be taken away (EXAM_RUNNER_TEST_DEFENCES_OFF, names joined by commas), so that a test shows what a defence alone
// stops. The runner that the program starts has every defence, always: `off` is false there whatever its
// environment holds.
//
//   source       the refusal of asm, attributes, pragmas, token pasting and other headers
//   names        the allow-list of library names and the error of an undeclared function
//   folder       the file functions' refusal of names outside the run's folder or through a symbolic link
//   files        the cap on the number of files that a run makes
//   code         the program's code made read-only before its main
//   filter       the filter of system calls
//   fence        the Landlock fence
//   memory, processor, filesize, openfiles   the limits of memory, processor time, file size and open files
//   privileges   the drop of root's rights (user, groups, capabilities)
//   descriptors  the closing of the runner's descriptors in the child
//   environment  the wiping of the runner's environment from its memory at its start
//   childenvironment  the clearing of the environment in each run's child
//   group        the kill of the child's process group at its end
//   folders      the removal of each run's folder at its end
//
// In every build, a test can make a fence fail as on a kernel without it (EXAM_RUNNER_TEST_FAIL, "fence" or
// "filter"): the runner then runs nothing, which is only ever stricter.
#pragma once

namespace defences {

// Reads the switches; called once at the start, before any child.
void read();
// Whether a test asks that this fence (fence, filter) cannot be set.
bool failing(const char* fence);

#ifdef EXAM_RUNNER_TEST_DEFENCES
bool off(const char* defence);
#else
constexpr bool off(const char*)
{
    return false;
}
#endif

}  // namespace defences
