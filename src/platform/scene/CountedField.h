#pragma once
// A plain field that counts its changes. Every counted field of the process adds to one tally, so
// code that must notice a change in any of thousands of such fields (the physics world before
// each ray cast looks at every collider's enabled flag, layer and rotation) compares one number
// instead: while the tally stands still, no counted field has changed. The tally may move for a
// change that concerns the reader not at all (another object, another scene); it only costs a look.

#include <cstdint>

namespace engine {

/// How many times any counted field (or other plain state that says so, like a tile edit) changed.
inline uint64_t& CountedFieldEdits() {
    static uint64_t edits = 0;
    return edits;
}

/// Notes a change of plain state that readers of CountedFieldEdits must look at again.
inline void NoteCountedFieldEdit() { ++CountedFieldEdits(); }

/// A value that reads and writes like T and counts each write that changes it.
template <class T>
class CountedField {
public:
    CountedField(T value = T{}) : value_(value) {}  // NOLINT: reads like the plain field it replaces
    CountedField(const CountedField&) = default;
    CountedField& operator=(const CountedField& other) { return *this = other.value_; }
    CountedField& operator=(T value) {
        if (!(value == value_)) {
            value_ = value;
            NoteCountedFieldEdit();
        }
        return *this;
    }
    CountedField& operator+=(T delta) { return *this = value_ + delta; }
    CountedField& operator-=(T delta) { return *this = value_ - delta; }

    operator T() const { return value_; }  // NOLINT: reads like the plain field it replaces
    /// The value itself, where a conversion would be ambiguous (templates, formatting).
    T Get() const { return value_; }

private:
    T value_;
};

}  // namespace engine
