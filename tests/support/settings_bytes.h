// The bytes of a settings file as Sysdeck writes it, made here independently of the
// program's writer, so that a test can compare the file with what it must hold.
#pragma once

#include <string>
#include <vector>

#include "core/model/system_record.h"

namespace sysdeck::test {

// `text` as the settings file quotes it, following the quoting rules one byte at a time,
// as plainly as they can be said: the oracle for the writer, which looks at sixteen bytes
// at once. The double quote when the text holds a single quote and no double quote, else
// the single quote; the quote and the backslash escaped; TAB, LF and CR as \t \n \r;
// every other byte outside 0x20..0x7E as \x and two lowercase hexadecimal digits.
std::string quoted_byte_by_byte(const std::string& text);

// A whole settings file holding `systems` in this order.
std::string settings_file_of(const std::vector<SystemRecord>& systems);

}  // namespace sysdeck::test
