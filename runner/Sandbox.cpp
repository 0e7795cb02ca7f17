#include "Sandbox.h"

#include "Defences.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <initializer_list>
#include <linux/capability.h>
#include <linux/landlock.h>
#include <pwd.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sandbox {

namespace {

// Landlock's rights by the ABI that brought them (linux/landlock.h of an older kernel lacks the later ones).
constexpr uint64_t FsAbi1 = (1ull << 13) - 1;            // execute … make symlink
constexpr uint64_t FsRefer = 1ull << 13;                 // ABI 2
constexpr uint64_t FsTruncate = 1ull << 14;              // ABI 3
constexpr uint64_t FsIoctlDev = 1ull << 15;              // ABI 5
constexpr uint64_t NetBindTcp = 1ull << 0;               // ABI 4
constexpr uint64_t NetConnectTcp = 1ull << 1;            // ABI 4
constexpr uint64_t ScopeAbstractUnixSocket = 1ull << 0;  // ABI 6
constexpr uint64_t ScopeSignal = 1ull << 1;              // ABI 6

// struct landlock_ruleset_attr as ABI 6 has it; an older kernel takes its first fields.
struct Ruleset {
    uint64_t handledAccessFs;
    uint64_t handledAccessNet;
    uint64_t scoped;
};

}  // namespace

namespace {

constexpr size_t RulesetSize[] = {0, 8, 8, 8, 16, 16, 24};

// The rights of one kind that the running kernel takes: each bit that a ruleset of it alone is accepted with.
uint64_t knownBits(int kind, size_t size)
{
    uint64_t known = 0;
    for (int bit = 0; bit < 64; ++bit) {
        Ruleset probe{0, 0, 0};
        (kind == 0 ? probe.handledAccessFs : kind == 1 ? probe.handledAccessNet : probe.scoped) = 1ull << bit;
        const long rules = syscall(SYS_landlock_create_ruleset, &probe, size, 0);
        if (rules >= 0) {
            known |= 1ull << bit;
            close(int(rules));
        }
    }
    return known;
}

// What the fence handles, asked of the kernel once, before any child.
struct Rights {
    bool asked = false;
    long abi = 0;
    size_t size = 0;
    Ruleset ruleset{0, 0, 0};
} rights;

// The unprivileged user that a run as root becomes.
uid_t unprivilegedUser = 65534;
gid_t unprivilegedGroup = 65534;

bool noCapabilityLeft()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const __user_cap_data_struct& word : data) {
        if (word.effective || word.permitted || word.inheritable)
            return false;
    }
    return true;
}

}  // namespace

bool dropRights(int folder)
{
    if (geteuid() == 0) {
        // Where the user cannot change, these fail and the child stays root without capabilities.
        fchownat(folder, "", unprivilegedUser, unprivilegedGroup, AT_EMPTY_PATH);
        if (DIR* files = opendir(".")) {
            while (const dirent* file = readdir(files)) {
                if (strcmp(file->d_name, ".") != 0 && strcmp(file->d_name, "..") != 0)
                    fchownat(dirfd(files), file->d_name, unprivilegedUser, unprivilegedGroup, AT_SYMLINK_NOFOLLOW);
            }
            closedir(files);
        }
        setgroups(0, nullptr);
        if (setresgid(unprivilegedGroup, unprivilegedGroup, unprivilegedGroup) == 0)
            setresuid(unprivilegedUser, unprivilegedUser, unprivilegedUser);
    }
    // Every capability: the bounding set while it may still be changed, the ambient set, then the rest.
    for (int capability = 0; capability < 64; ++capability)
        prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    syscall(SYS_capset, &header, none);
    return noCapabilityLeft();
}

void prepare()
{
    if (const passwd* nobody = getpwnam("nobody")) {
        unprivilegedUser = nobody->pw_uid;
        unprivilegedGroup = nobody->pw_gid;
    }
    rights.asked = true;
    rights.abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (rights.abi < 1)
        return;
    rights.size = RulesetSize[qMin(rights.abi, 6L)];
    // Every right of the kernel's ABI: those this build names, and any that a later kernel has beyond them.
    uint64_t fs = FsAbi1;
    if (rights.abi >= 2)
        fs |= FsRefer;
    if (rights.abi >= 3)
        fs |= FsTruncate;
    if (rights.abi >= 5)
        fs |= FsIoctlDev;
    const uint64_t net = rights.abi >= 4 ? NetBindTcp | NetConnectTcp : 0;
    const uint64_t scoped = rights.abi >= 6 ? ScopeAbstractUnixSocket | ScopeSignal : 0;
    rights.ruleset.handledAccessFs = fs | knownBits(0, rights.size);
    rights.ruleset.handledAccessNet = rights.abi >= 4 ? net | knownBits(1, rights.size) : 0;
    rights.ruleset.scoped = rights.abi >= 6 ? scoped | knownBits(2, rights.size) : 0;
}

bool fence(int folder)
{
    if (!rights.asked)
        prepare();
    if (rights.abi < 1 || defences::failing("fence"))
        return false;
    const int rules = int(syscall(SYS_landlock_create_ruleset, &rights.ruleset, rights.size, 0));
    if (rules < 0)
        return false;
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = rights.ruleset.handledAccessFs;
    beneath.parent_fd = folder;
    const bool fenced = syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0 &&
                        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                        syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return fenced;
}

bool filter()
{
    if (defences::failing("filter"))
        return false;
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
    if (!filter)
        return false;
    bool added = true;
    const auto allow = [&](int call, unsigned count = 0, scmp_arg_cmp first = {}) {
        added = added && (count == 0 ? seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0)
                                     : seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1, first)) == 0;
    };
    for (const int call : {SCMP_SYS(read),         SCMP_SYS(write),
                           SCMP_SYS(readv),        SCMP_SYS(writev),
                           SCMP_SYS(close),        SCMP_SYS(fstat),
                           SCMP_SYS(lseek),        SCMP_SYS(brk),
                           SCMP_SYS(munmap),       SCMP_SYS(mremap),
                           SCMP_SYS(exit),         SCMP_SYS(exit_group),
                           SCMP_SYS(unlink),       SCMP_SYS(unlinkat),
                           SCMP_SYS(rename),       SCMP_SYS(renameat),
                           SCMP_SYS(renameat2),    SCMP_SYS(clock_gettime),
                           SCMP_SYS(gettimeofday), SCMP_SYS(time),
                           SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigprocmask),
                           SCMP_SYS(rt_sigaction), SCMP_SYS(getpid),
                           SCMP_SYS(gettid),       SCMP_SYS(dup),
                           SCMP_SYS(dup2),         SCMP_SYS(dup3)})
        allow(call);
    // Memory, never executable.
    allow(SCMP_SYS(mmap), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
    allow(SCMP_SYS(mprotect), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
    // Advice on its own memory that changes nothing but how the kernel pages it (free's trimming among them).
    for (const int advice : {MADV_NORMAL, MADV_RANDOM, MADV_SEQUENTIAL, MADV_WILLNEED, MADV_DONTNEED, MADV_FREE})
        allow(SCMP_SYS(madvise), 1, SCMP_A2(SCMP_CMP_EQ, scmp_datum_t(advice)));
    // A file opens without truncation, or truncated where it may also be made (fopen's "w"); a truncation by path
    // of a file that the program may not make is refused here, and Landlock fences both to the folder. An O_PATH
    // opening, which Landlock lets through anywhere, is refused.
    allow(SCMP_SYS(openat), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, O_TRUNC | O_PATH, 0));
    allow(SCMP_SYS(openat), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, O_TRUNC | O_CREAT | O_PATH, O_TRUNC | O_CREAT));
    // The state of a file by its path tells whether a path outside the folder exists: it fails. glibc's fstat calls
    // it with an empty path, and stdio does without (a buffer of BUFSIZ, a seek to the end by lseek).
    added = added && seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), SCMP_SYS(newfstatat), 0) == 0;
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

bool available(const char* folder)
{
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
        _exit(fd >= 0 && (defences::off("fence") || fence(fd)) && (defences::off("filter") || filter()) ? 0 : 1);
    }
    int status = 0;
    if (child < 0)
        return false;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace sandbox
