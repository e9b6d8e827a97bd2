/*
 * Words a failure as one line of text: the kind picks the sentence, and the names put into it pass
 * through quoted_for_message first.
 */
#include "ui/window_failure.h"

#include "core/common/message_quoting.h"

std::string describe(const WindowFailure& failure) {
    using sysdeck::quoted_for_message;
    switch (failure.kind) {
        case WindowFailure::Kind::system_not_stored:
            return "cannot show system " + quoted_for_message(failure.system) +
                   ": it is not stored";
        // The reason after the colon comes from the listing failure's own describe, so listing
        // must be filled in for this kind; entry is not read.
        case WindowFailure::Kind::files_not_listed:
            return "cannot show the files of system " + quoted_for_message(failure.system) + ": " +
                   sysdeck::describe(failure.listing);
        case WindowFailure::Kind::launched_system_gone:
            return "cannot launch " + quoted_for_message(failure.entry) + ": system " +
                   quoted_for_message(failure.system) + " is no longer stored";
    }
    // Reached only when kind holds none of the three enumerators, since each case returns; it
    // keeps the function from ending without a value.
    return "cannot go on with system " + quoted_for_message(failure.system);
}
