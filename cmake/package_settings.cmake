# What a packager sets for the package they make and for the software centres that show
# it: the package's Maintainer (who also signs the change notes), the project's homepage
# and the address of a screenshot. No address that does not exist is shipped: until they
# are set, the Maintainer is a placeholder in the reserved ".invalid" domain, and the
# AppStream metadata has no homepage and no screenshot.
#
#   cmake -S . -B build-package -DSYSDECK_MAINTAINER="A Packager <packager@example.org>" \
#         -DSYSDECK_HOMEPAGE=https://... -DSYSDECK_SCREENSHOT_URL=https://.../sysdeck.png
set(SYSDECK_MAINTAINER "Placeholder until a packager sets SYSDECK_MAINTAINER <packager@unset.invalid>"
    CACHE STRING "The package's Maintainer, as \"Name <address>\"")
set(SYSDECK_HOMEPAGE "" CACHE STRING "The project's homepage (none when empty)")
set(SYSDECK_SCREENSHOT_URL "" CACHE STRING "The address of the software centres' screenshot (none when empty)")
