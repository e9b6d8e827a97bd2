// The old name of two helpers of tests/support, kept until the tests that still include
// this header include tests/support/temp_folder.h and tests/support/files.h themselves.
#pragma once

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck::testing {

using test::read_file;
using test::TempFolder;
using test::write_file;

}  // namespace sysdeck::testing
