// The settings format: a small stack-based text serialisation of the map of systems.
// write_settings and read_settings are pure functions from a map to bytes and back.
//
// Error contract: read_settings either gives the whole map or one ReadError that names
// the kind of failure and the byte offset (from the start of the data) where it was
// found. There is never a partial result. Time and memory are linear in the input's size,
// also for hostile data: back-references share values instead of copying them, nesting
// uses no recursion, and a sequence that contains itself is never walked. Besides the data
// itself (which read_settings_from never holds whole), the reading holds at most three
// times the data's size and 12 MiB, the decoded texts and the map among it, counted with
// what the lists themselves take from the heap, and counted before a step builds what it
// adds (a sequence or map of millions of values, while they are still on the stack too):
// data that would need more fails as too_large at the offset where it ran out of room,
// and so does
// data whose systems would share a few big texts so often that their writing would run
// far beyond the data's size. Data of 512 MiB or more fails as too_large at once.
//
// Beyond the stack machine itself, the reader demands what a map of systems needs: the
// result is a map from texts to sequences, each sequence five texts with an integer at
// position 3 (else malformed_record, naming the key and the position), integers fit in
// signed 64 bits (else integer_out_of_range). Equal keys: the later record wins, in the
// earlier one's place.
//
// How the reading is built: the bytes come through a window (file_bytes.h), which one
// scanner turns into tokens (settings_tokens.h). A file in the one shape that
// write_settings writes is read straight into the map by a match of its tokens
// (written_shape.cpp), when the stack machine would read it within the memory limit too.
// Every other file, and every file that this gives up on, is read from its start by the
// stack machine (settings_reader.cpp, its values in settings_values.h), whose result
// settings_records.cpp checks and turns into the map. Both fill the map through
// SystemMap::Loader (system_map_loader.h). The memory limit counts the same things
// however the bytes are read, so that the same bytes give the same map or the same
// failure from memory, from a file in chunks of any size, and by either reader. Texts
// are quoted by settings_quoting.cpp and decoded by settings_unquoting.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/result.h"
#include "core/common/wording.h"
#include "core/model/system_map.h"

namespace sysdeck {

enum class ReadErrorKind {
    early_end,             // the data ended before an opcode or before an argument's LF
    unknown_opcode,        // a byte that is no opcode
    unsafe_quoted_text,    // an "S" argument without proper quotes, or printable bytes after it
    bad_escape,            // a backslash-x without two hexadecimal digits
    bad_integer,           // an "I" or "L" argument that is no decimal integer
    unknown_memo,          // a "g" naming no earlier "p"
    stack_empty,           // a pop, "p" or "." on an empty stack
    no_mark,               // a "d" or "l" without a mark below
    odd_map,               // a "d" over an odd number of values
    wrong_type,            // "a" without a sequence, "s" without a map below
    not_map_of_sequences,  // the result is not a map from texts to sequences
    malformed_record,      // a sequence that is not five texts with an integer at position 3
    integer_out_of_range,  // an integer outside the signed 64-bit range
    too_large,             // 512 MiB of data or more, data whose reading would pass the
                           // memory limit, or back-references that would copy far more bytes
                           // than the data holds (a map that outgrows its file)
};

struct ReadError {
    ReadErrorKind kind;
    std::size_t offset;  // byte offset in the data where the failure was found
    std::string detail;  // extra context that follows the kind's phrase, e.g. "'Z'" after
                         // "unknown opcode", or the record's key and the wrong position
    // The detail in words that the window tells in the user's language, the bytes of the
    // file quoted in it as they are; none when the detail is told as it is.
    std::optional<Sentence> wording = std::nullopt;
    friend bool operator==(const ReadError& a, const ReadError& b) {
        return a.kind == b.kind && a.offset == b.offset && a.detail == b.detail;
    }
};

// A failure of `kind` at byte `offset` whose detail says `detail`.
ReadError read_error(ReadErrorKind kind, std::size_t offset, Sentence detail);

// A short phrase for the kind, e.g. "unknown opcode".
std::string_view describe(ReadErrorKind kind);
// One line: "at byte OFFSET: KIND[ DETAIL]", e.g. "at byte 17: unknown opcode 'Z'".
std::string describe(const ReadError& error);
// The same in words that the window tells in the user's language; the bytes of the file
// quoted in the detail stay as they are.
Sentence sentence_for(const ReadError& error);

// The bytes of a settings file holding `systems`, in entries() order.
std::string write_settings(const SystemMap& systems);

// The same bytes in pieces of some 64 KiB, each given to `take` as soon as it is made, so
// that the whole file is never held: false as soon as `take` gives false for a piece.
using PieceTaker = std::function<bool(std::string_view piece)>;
bool write_settings(const SystemMap& systems, const PieceTaker& take);

// The map that `bytes` hold, or the failure that stopped the reading.
Result<SystemMap, ReadError> read_settings(std::string_view bytes);

// A read of a settings file that failed, with its errno.
struct UnreadableFile {
    int error;
    friend bool operator==(const UnreadableFile&, const UnreadableFile&) = default;
};

// Why reading a settings file from a descriptor failed: the file could not be read, or
// its bytes did not read as a map of systems.
using ReadFailure = std::variant<UnreadableFile, ReadError>;

// The map that the bytes of `fd`, from where it stands, hold. They are read in chunks of
// a few pages, which the reader decodes as they come, so the file is never held whole.
// A descriptor that cannot go back to where it stood (a pipe) fails with its errno.
// Tests read `chunk` bytes at a time instead of 64 KiB, which puts the ends of the chunks
// anywhere in the lines.
Result<SystemMap, ReadFailure> read_settings_from(int fd, std::size_t chunk = 64 << 10);

}  // namespace sysdeck
