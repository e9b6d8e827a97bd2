// Running a part of a test as a user whom permissions and process limits bind: the tests
// may run as the superuser, who passes every permission check.
#pragma once

#include <functional>
#include <string>

namespace sysdeck::test {

// Runs `body` in a child process, as the unprivileged user and group 65534 when the test
// runs as the superuser (as itself otherwise), and gives back the text `body` returned,
// or a line saying why it could not run. The child ends without running exit handlers.
// A $TMPDIR that this user may not write to is /tmp in the child.
std::string run_as_unprivileged_user(const std::function<std::string()>& body);

}  // namespace sysdeck::test
