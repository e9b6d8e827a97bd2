/*
 * Stores fields as two lists, one for int32 values and one for texts, searched in order by name.
 * Adding to a known name extends that field, so names stay unique within a list, though both lists
 * may hold the same name.
 */
#include "platform/Message.h"

// The pointer refers into fFields, so it holds only until that vector changes.
const BMessage::Field* BMessage::FindField(const char* name) const {
    if (name == nullptr) return nullptr;
    for (const Field& field : fFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

status_t BMessage::AddInt32(const char* name, int32 value) {
    if (name == nullptr) return B_BAD_VALUE;
    if (const Field* field = FindField(name)) {
        // The cast is sound because this method is not const and the field belongs to this
        // message.
        const_cast<Field*>(field)->values.push_back(value);
        return B_OK;
    }
    fFields.push_back(Field{name, {value}});
    return B_OK;
}

status_t BMessage::FindInt32(const char* name, int32* value) const {
    return FindInt32(name, 0, value);
}

status_t BMessage::FindInt32(const char* name, int32 index, int32* value) const {
    const Field* field = FindField(name);
    if (field == nullptr) return B_NAME_NOT_FOUND;
    // After adding 3 and 7 under one name, index 1 gives 7 and index 2 gives B_BAD_INDEX.
    if (index < 0 || static_cast<size_t>(index) >= field->values.size()) return B_BAD_INDEX;
    // HasInt32 passes null here to test for a value without reading it.
    if (value != nullptr) *value = field->values[static_cast<size_t>(index)];
    return B_OK;
}

bool BMessage::HasInt32(const char* name, int32 index) const {
    return FindInt32(name, index, nullptr) == B_OK;
}

status_t BMessage::AddString(const char* name, const std::string& text) {
    if (name == nullptr) return B_BAD_VALUE;
    for (TextField& field : fTextFields) {
        if (field.name == name) {
            field.texts.push_back(text);
            return B_OK;
        }
    }
    fTextFields.push_back(TextField{name, {text}});
    return B_OK;
}

status_t BMessage::FindString(const char* name, std::string* text) const {
    if (name == nullptr) return B_NAME_NOT_FOUND;
    for (const TextField& field : fTextFields) {
        if (field.name != name) continue;
        // A text field is created with its first text, so front() always has one.
        if (text != nullptr) *text = field.texts.front();
        return B_OK;
    }
    return B_NAME_NOT_FOUND;
}

void BMessage::MakeEmpty() {
    fFields.clear();
    fTextFields.clear();
}

bool BMessage::IsEmpty() const { return fFields.empty() && fTextFields.empty(); }
