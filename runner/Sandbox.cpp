#include "Sandbox.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <initializer_list>
#include <linux/landlock.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sandbox {

namespace {

// Landlock's rights by the ABI that brought them (linux/landlock.h of an older kernel lacks the later ones).
constexpr uint64_t FsAbi1 = (1ull << 13) - 1;  // execute … make symlink
constexpr uint64_t FsRefer = 1ull << 13;       // ABI 2
constexpr uint64_t FsTruncate = 1ull << 14;    // ABI 3
constexpr uint64_t FsIoctlDev = 1ull << 15;    // ABI 5
constexpr uint64_t NetBindTcp = 1ull << 0;     // ABI 4
constexpr uint64_t NetConnectTcp = 1ull << 1;  // ABI 4
constexpr uint64_t ScopeAbstractUnixSocket = 1ull << 0;  // ABI 6
constexpr uint64_t ScopeSignal = 1ull << 1;              // ABI 6

// struct landlock_ruleset_attr as ABI 6 has it; an older kernel takes its first fields.
struct Ruleset {
    uint64_t handledAccessFs;
    uint64_t handledAccessNet;
    uint64_t scoped;
};

}  // namespace

bool fence(int folder)
{
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1)
        return false;
    Ruleset ruleset{FsAbi1, 0, 0};
    size_t size = sizeof ruleset.handledAccessFs;
    if (abi >= 2)
        ruleset.handledAccessFs |= FsRefer;
    if (abi >= 3)
        ruleset.handledAccessFs |= FsTruncate;
    if (abi >= 4) {
        ruleset.handledAccessNet = NetBindTcp | NetConnectTcp;
        size = 2 * sizeof(uint64_t);
    }
    if (abi >= 5)
        ruleset.handledAccessFs |= FsIoctlDev;
    if (abi >= 6) {
        ruleset.scoped = ScopeAbstractUnixSocket | ScopeSignal;
        size = sizeof ruleset;
    }
    const int rules = int(syscall(SYS_landlock_create_ruleset, &ruleset, size, 0));
    if (rules < 0)
        return false;
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = ruleset.handledAccessFs;
    beneath.parent_fd = folder;
    const bool fenced = syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0 &&
                        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return fenced;
}

bool filter()
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
    if (!filter)
        return false;
    bool added = true;
    const auto allow = [&](int call, unsigned count = 0, scmp_arg_cmp first = {}) {
        added = added && (count == 0 ? seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0)
                                     : seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1, first)) == 0;
    };
    for (const int call : {SCMP_SYS(read), SCMP_SYS(write), SCMP_SYS(readv), SCMP_SYS(writev), SCMP_SYS(close),
                           SCMP_SYS(fstat), SCMP_SYS(lseek), SCMP_SYS(brk), SCMP_SYS(munmap), SCMP_SYS(mremap),
                           SCMP_SYS(madvise), SCMP_SYS(exit), SCMP_SYS(exit_group), SCMP_SYS(unlink),
                           SCMP_SYS(unlinkat), SCMP_SYS(rename), SCMP_SYS(renameat), SCMP_SYS(renameat2),
                           SCMP_SYS(clock_gettime), SCMP_SYS(gettimeofday), SCMP_SYS(time), SCMP_SYS(rt_sigreturn),
                           SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigaction), SCMP_SYS(getpid), SCMP_SYS(gettid),
                           SCMP_SYS(dup), SCMP_SYS(dup2), SCMP_SYS(dup3)})
        allow(call);
    // Memory, never executable.
    allow(SCMP_SYS(mmap), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
    allow(SCMP_SYS(mprotect), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
    // A file opens without truncation, or truncated where it may also be made (fopen's "w"); a truncation by path
    // of a file that the program may not make is refused here, and Landlock fences both to the folder.
    allow(SCMP_SYS(openat), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, O_TRUNC, 0));
    allow(SCMP_SYS(openat), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, O_TRUNC | O_CREAT, O_TRUNC | O_CREAT));
    // The state of an open descriptor (glibc's fstat).
    allow(SCMP_SYS(newfstatat), 1, SCMP_A3(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH));
    for (const int command : {F_GETFD, F_SETFD, F_GETFL, F_SETFL})
        allow(SCMP_SYS(fcntl), 1, SCMP_A1(SCMP_CMP_EQ, scmp_datum_t(command)));
    // abort() signals its own process.
    allow(SCMP_SYS(tgkill), 1, SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(getpid())));
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer's run-time, which reports and ends through these.
    for (const int call : {SCMP_SYS(sigaltstack), SCMP_SYS(prctl), SCMP_SYS(getrlimit), SCMP_SYS(prlimit64),
                           SCMP_SYS(sched_yield), SCMP_SYS(futex), SCMP_SYS(readlink), SCMP_SYS(getppid)})
        allow(call);
#endif
    const bool installed = added && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return installed;
}

}  // namespace sandbox
