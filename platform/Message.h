// A message: a code in `what` and named int32 and string fields. Messages are values; posting one
// copies it, and whoever made it keeps it.
#pragma once

#include <string>
#include <vector>

#include "platform/SupportDefs.h"

// Codes the platform itself sends and understands.
enum : uint32 {
    // Asks a window or the application to quit: its QuitRequested decides.
    B_QUIT_REQUESTED = 0x5F515251,  // '_QRQ'
    // Sent to the application once its loop runs; dispatched to ReadyToRun.
    B_READY_TO_RUN = 0x5F524452,  // '_RDR'
};

class BMessage {
public:
    uint32 what = 0;

    BMessage() = default;
    explicit BMessage(uint32 what) : what(what) {}
    BMessage(const BMessage&) = default;
    BMessage& operator=(const BMessage&) = default;
    virtual ~BMessage() = default;

    // Appends a value to the field `name`, making the field if it is new.
    [[nodiscard]] status_t AddInt32(const char* name, int32 value);
    // The first value of `name`, or the value at `index`. B_NAME_NOT_FOUND when the message
    // has no such field, B_BAD_INDEX when the field has fewer values; *value is untouched
    // then.
    [[nodiscard]] status_t FindInt32(const char* name, int32* value) const;
    [[nodiscard]] status_t FindInt32(const char* name, int32 index, int32* value) const;
    bool HasInt32(const char* name, int32 index = 0) const;
    // The same for texts, kept as bytes. FindString gives the first text of `name`.
    [[nodiscard]] status_t AddString(const char* name, const std::string& text);
    [[nodiscard]] status_t FindString(const char* name, std::string* text) const;
    // Removes every field; `what` stays.
    void MakeEmpty();
    bool IsEmpty() const;

private:
    struct Field {
        std::string name;
        std::vector<int32> values;
    };
    struct TextField {
        std::string name;
        std::vector<std::string> texts;
    };
    const Field* FindField(const char* name) const;

    std::vector<Field> fFields;
    std::vector<TextField> fTextFields;
};
