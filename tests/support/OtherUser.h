#pragma once
// A second user for the tests of the list's files: root acts as it to meet
// the permission bits a player meets (root itself ignores them).
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The second user that the tests act as, to have a list of another owner
// (scripts/setup.sh makes it). Only root may act as another user.
struct TOtherUser {
    uid_t uid;
    gid_t gid;
};

inline std::optional<TOtherUser> OtherUser(std::string& why) {
    if (::geteuid() != 0) {
        why = "needs root to act as a second user";
        return std::nullopt;
    }
    const passwd* pw = ::getpwnam("pentolo-test");
    if (!pw) {
        why = "no user pentolo-test: run scripts/setup.sh";
        return std::nullopt;
    }
    return TOtherUser{pw->pw_uid, pw->pw_gid};
}

// Runs body in a child process, as user if one is given; its exit code, or
// -1 when it did not end by itself.
template <class Body> int RunChild(std::optional<TOtherUser> user, Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20); // never outlive a broken test
        if (user &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0))
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
