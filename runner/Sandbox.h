// The kernel's two fences of a run's child, set just before the program's main, each holding on its own:
//
// - Landlock with every right that the running kernel's ABI knows (asked at run time; the constants that older
//   headers lack are defined here): reading, writing, executing, truncating, making, removing and linking files,
//   reading folders, ioctl on devices, TCP bind and connect, and the scopes of abstract unix sockets and of signals.
//   Beneath the run's folder everything is allowed; nothing outside it, not even reading.
// - A filter of system calls (seccomp-bpf) that kills the process at any call but those the C library of the
//   papers needs: read, write, close, fstat (of an open descriptor), lseek, the heap (brk, mmap and mprotect without
//   execution, munmap, mremap, madvise with harmless advice alone), its end (exit, exit_group, a signal to itself
//   for abort), the opening of a file by openat (truncating only a file it may make, as fopen's "w" does; Landlock
//   keeps both inside the folder; never O_PATH, which Landlock does not fence), its removal and renaming, a
//   descriptor's flags and copies, and the clock. No process, thread, socket, exec, ptrace, signal to another
//   process, change of a file's mode, owner, times or attributes, and no truncation by path. The state of a file
//   by its path (newfstatat, which the C library also calls for an open descriptor) fails with EACCES, so that it
//   tells nothing of a path outside the folder.
//
// Before either, a child that runs as root drops to an unprivileged user (nobody), its groups and every capability
// with them; where the user cannot change (a user namespace that maps root alone), it keeps no capability. A child
// left with any capability runs nothing.
#pragma once

namespace sandbox {

// Asks the kernel which rights its Landlock knows and which user an unprivileged run is; called once before any
// child (fence asks itself otherwise).
void prepare();

// In a child about to run a program in the folder open at `folder` (an O_PATH descriptor, its working folder): as
// root, the folder and its files become the unprivileged user's and the child that user, without groups; in every
// case it drops every capability. False when a capability is left.
bool dropRights(int folder);

// Sets the Landlock fence of the calling process around the folder open at `folder`. False when the kernel has no
// Landlock or the fence could not be set.
bool fence(int folder);

// Installs the filter of system calls in the calling process. False when it could not be installed.
bool filter();

// Whether both can be set in a child around `folder`: where they cannot, the runner runs nothing.
bool available(const char* folder);

}  // namespace sandbox
