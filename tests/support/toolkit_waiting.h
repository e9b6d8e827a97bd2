// Waiting in the tests that run the toolkit (they link Qt; the rest of tests/support does
// not): the toolkit's events are handled between two looks, so that what is waited for
// can happen on the GUI thread.
#pragma once

#include <QCoreApplication>
#include <functional>

#include "waiting.h"

namespace sysdeck::test {

inline bool wait_handling_events(const std::function<bool()>& done) {
    return wait_until(done, [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
    });
}

}  // namespace sysdeck::test
